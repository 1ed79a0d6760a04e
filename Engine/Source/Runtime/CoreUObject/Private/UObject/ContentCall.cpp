#include "UObject/ContentCall.h"

#include "UObject/BlueprintAccess.h"
#include "UObject/Class.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UnrealType.h"

FContentCall FContentCall::Function(const UClass* CallingClass, UObject* Target, const TCHAR* FunctionName)
{
	FString Why;
	UFunction* Callee = FBlueprintAccess::FindCallableFunction(CallingClass, Target, FName(FunctionName), Why);
	FBlueprintAccess::Finish(CallingClass, FBlueprintAccess::DescribeMember(TEXT("call"), Target, FunctionName), Why,
	                         &Why);
	return FContentCall(Target, Callee, nullptr, Why);
}

FContentCall FContentCall::Static(const UClass* CallingClass, UClass* LibraryClass, const TCHAR* FunctionName)
{
	UObject* Defaults = LibraryClass ? LibraryClass->GetDefaultObject() : nullptr;
	FString Why;
	UFunction* Callee = FBlueprintAccess::FindCallableFunction(CallingClass, Defaults, FName(FunctionName), Why);
	if (Callee && !Callee->HasAnyFunctionFlags(FUNC_Static))
	{
		Why = TEXT("it is not static: it needs a target object");
		Callee = nullptr;
	}
	FBlueprintAccess::Finish(CallingClass, FBlueprintAccess::DescribeMember(TEXT("call"), Defaults, FunctionName), Why,
	                         &Why);
	return FContentCall(Defaults, Callee, nullptr, Why);
}

FContentCall FContentCall::Broadcast(const UClass* CallingClass, UObject* Target, const TCHAR* DelegateName)
{
	FString Why;
	const UProperty* Property = FBlueprintAccess::FindCallableDelegate(CallingClass, Target, FName(DelegateName), Why);
	FBlueprintAccess::Finish(CallingClass, FBlueprintAccess::DescribeMember(TEXT("broadcast"), Target, DelegateName),
	                         Why, &Why);
	if (!Property)
	{
		return FContentCall(Target, nullptr, nullptr, Why);
	}
	return FContentCall(Target, Property->GetSignatureFunction(),
	                    Property->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Target), FString());
}

FContentCall::FContentCall(UObject* InTarget, UFunction* InCallee, FMulticastScriptDelegate* InDelegate,
                           FString InError)
    : Target(InTarget), Callee(InCallee), Delegate(InDelegate), Error(MoveTemp(InError))
{
	if (Callee && Callee->ParmsSize > 0)
	{
		Record = FMemory::Malloc(SIZE_T(Callee->ParmsSize), uint32(Callee->GetMinAlignment()));
		Callee->InitializeParms(Record);
	}
}

FContentCall::FContentCall(FContentCall&& Other)
    : Target(Other.Target), Callee(Other.Callee), Delegate(Other.Delegate), Record(Other.Record),
      Error(MoveTemp(Other.Error))
{
	Other.Callee = nullptr;
	Other.Record = nullptr;
}

FContentCall::~FContentCall()
{
	if (Record)
	{
		Callee->DestroyParms(Record);
		FMemory::Free(Record);
	}
}

FContentParms FContentCall::MakeParms() const
{
	return FContentParms(Target, Callee, Record);
}

bool FContentCall::Invoke(FString* OutError)
{
	if (!IsAllowed())
	{
		if (OutError)
		{
			*OutError = Error;
		}
		return false;
	}
	if (Delegate)
	{
		Delegate->ProcessMulticastDelegate<UObject>(Record);
	}
	else
	{
		Target->ProcessEvent(Callee, Record);
	}
	return true;
}
