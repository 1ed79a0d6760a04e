#pragma once

// A call that content makes into reflected code, checked against the Blueprint rules when it is
// made (FBlueprintAccess): a BlueprintCallable function of an object or of a library class, or the
// broadcast of a BlueprintCallable delegate. Arguments and results go by parameter name, typed as
// in FContentParms.
//
//   FContentCall Call = FContentCall::Function(Self->GetClass(), Target, TEXT("GotPunched"));
//   Call.Set(TEXT("DistanceLeft"), 120.f).Set(TEXT("PunchDir"), FVector(1.f, 0.f, 0.f));
//   if (Call.Invoke())
//   {
//   	const bool bTaken = Call.GetReturn<bool>();
//   }
//   FContentCall::Static(Caller, UKismetMathLibrary::StaticClass(), TEXT("FInterpTo_Constant")).Set(...)...
//   FContentCall::Broadcast(Caller, Target, TEXT("OnStunnedEvent")).Set(TEXT("Duration"), 1.f).Invoke();
//
// A refused call is logged once, when it is made (LogScript: Error); its Set and Get do nothing
// and Invoke returns false. A wrong parameter name or type is a script error: fatal.

#include "CoreMinimal.h"
#include "UObject/ContentParms.h"

class FMulticastScriptDelegate;
class UClass;
class UFunction;
class UObject;

class COREUOBJECT_API FContentCall
{
public:
	static FContentCall Function(const UClass* CallingClass, UObject* Target, const TCHAR* FunctionName);
	// A static function of a library class, run on its default object.
	static FContentCall Static(const UClass* CallingClass, UClass* LibraryClass, const TCHAR* FunctionName);
	static FContentCall Broadcast(const UClass* CallingClass, UObject* Target, const TCHAR* DelegateName);

	FContentCall(FContentCall&& Other);
	FContentCall& operator=(FContentCall&& Other) = delete;
	FContentCall(const FContentCall&) = delete;
	FContentCall& operator=(const FContentCall&) = delete;
	~FContentCall();

	bool IsAllowed() const { return Callee != nullptr; }
	// Why the call was refused; empty when it is allowed.
	const FString& GetError() const { return Error; }

	template <typename T>
	FContentCall& Set(const TCHAR* Name, const T& Value)
	{
		if (IsAllowed())
		{
			MakeParms().Set(Name, Value);
		}
		return *this;
	}

	// A parameter after Invoke (out parameters), or the value set.
	template <typename T>
	T Get(const TCHAR* Name) const
	{
		return IsAllowed() ? MakeParms().template Get<T>(Name) : T{};
	}

	template <typename T>
	T GetReturn() const
	{
		return Get<T>(TEXT("ReturnValue"));
	}

	// Runs the call (again, with the same record, when called twice); false for a refused call.
	bool Invoke(FString* OutError = nullptr);

private:
	FContentCall(UObject* InTarget, UFunction* InCallee, FMulticastScriptDelegate* InDelegate, FString InError);
	FContentParms MakeParms() const;

	UObject* Target;
	// The function called, or the delegate's signature.
	UFunction* Callee;
	FMulticastScriptDelegate* Delegate;
	void* Record = nullptr;
	FString Error;
};
