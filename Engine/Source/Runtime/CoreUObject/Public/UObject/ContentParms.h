#pragma once

// The typed view of a parameter record that a content script body gets, with the object it runs on:
//
//   Builder.OverrideNativeEvent(TEXT("GotPunched"), [](UObject* Self, FContentParms& Parms)
//   {
//   	const float Distance = Parms.Get<float>(TEXT("DistanceLeft"));
//   	const FHitResult Hit = Parms.Get<FHitResult>(TEXT("Hit"));
//   	AActor* Puncher = Parms.Get<AActor*>(TEXT("CharacterPunching"));   // a base class reads fine
//   	Parms.CallParent();                                                 // the native body
//   	Parms.SetReturn(Distance > 100.f && Parms.Get<bool>(TEXT("ReturnValue")));
//   });
//
// Parameters are named as reflected and typed as declared (an FString or text for FName; an object
// pointer of a fitting class for references). A wrong name or type is a programming error of the
// script: fatal, naming the function, the parameter and both types.

#include "CoreMinimal.h"
#include "UObject/ContentValue.h"

class UFunction;
class UObject;
class UProperty;
class FContentParms;

// A script body of a content class: the object the function runs on and its parameters.
using FContentScriptBody = TFunction<void(UObject* Self, FContentParms& Parms)>;

class COREUOBJECT_API FContentParms
{
public:
	FContentParms(UObject* InSelf, UFunction* InFunction, void* InRecord);

	UObject* GetSelf() const { return Self; }
	UFunction* GetFunction() const { return Function; }
	void* GetRecord() const { return Record; }

	template <typename T>
	T Get(const TCHAR* Name) const
	{
		T Value{};
		const UProperty* Parameter = FindParameterChecked(Name);
		CheckAccess(UE4ContentValue_Private::LoadInto(Parameter, ValuePtr(Parameter), Value), Parameter, false);
		return Value;
	}

	template <typename T>
	void Set(const TCHAR* Name, const T& Value)
	{
		const UProperty* Parameter = FindParameterChecked(Name);
		CheckAccess(
		    UE4ContentValue_Private::Store(Parameter, ValuePtr(Parameter), UE4ContentValue_Private::MakeSource(Value)),
		    Parameter, true);
	}

	// The function's ReturnValue; fatal for a function without one.
	template <typename T>
	void SetReturn(const T& Value)
	{
		Set(TEXT("ReturnValue"), Value);
	}

	// Runs what this function overrides with the same record: the parent content class's body, or the
	// native body (not an interface's native entry when the interface is implemented in content: it
	// has none). An event without either does nothing.
	void CallParent();

private:
	const UProperty* FindParameterChecked(const TCHAR* Name) const;
	void* ValuePtr(const UProperty* Parameter) const;
	void CheckAccess(const FString& Why, const UProperty* Parameter, bool bWrite) const;

	UObject* Self;
	UFunction* Function;
	void* Record;
};

// A script body as the UFunction of a content class runs it.
COREUOBJECT_API FFunctionScriptBody MakeFunctionScriptBody(FContentScriptBody Body);
