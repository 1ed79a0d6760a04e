#pragma once

// Content reaching native objects as a Blueprint graph would, on behalf of a calling class (the
// content class whose script runs; null for content outside any class, such as a level):
//
//   const UClass* Caller = Self->GetClass();
//   float Health = 0.f;
//   if (FBlueprintAccess::GetProperty(Caller, Target, TEXT("Health"), Health)) { ... }   // BlueprintVisible
//   FBlueprintAccess::SetProperty(Caller, Target, TEXT("PunchMaxDistance"), 900.f);       // not BlueprintReadOnly
//   FBlueprintAccess::BindDelegate(Target, TEXT("OnStunnedEvent"), Self, TEXT("HandleStun"));  // BlueprintAssignable
//   UObject* Made = FBlueprintAccess::CreateObject(Caller, SomeClass, Outer);              // not abstract
//   FContentCall::Function(Caller, Target, TEXT("Stun")).Set(TEXT("Duration"), 2.f).Invoke();  // ContentCall.h
//
// Protected members are reached only from subclasses of the class that declares them; private ones
// never. A refused access changes nothing, returns false (or null) and is logged as
// "LogScript: Error: <why>", naming the calling class, the member and the rule; OutError gets the
// same text.

#include "CoreMinimal.h"
#include "UObject/ContentValue.h"

class UClass;
class UFunction;
class UObject;
class UProperty;

DECLARE_LOG_CATEGORY_EXTERN(LogScript, Log, All);

struct COREUOBJECT_API FBlueprintAccess
{
	// The rules, each answering the reflected member when it may be used that way, else null with
	// OutWhy set (nothing is logged).
	static UFunction* FindCallableFunction(const UClass* CallingClass, const UObject* Target, FName FunctionName,
	                                       FString& OutWhy);
	static UProperty* FindReadableProperty(const UClass* CallingClass, const UObject* Target, FName PropertyName,
	                                       FString& OutWhy);
	static UProperty* FindWritableProperty(const UClass* CallingClass, const UObject* Target, FName PropertyName,
	                                       FString& OutWhy);
	static UProperty* FindAssignableDelegate(const UClass* CallingClass, const UObject* Target, FName DelegateName,
	                                         FString& OutWhy);
	static UProperty* FindCallableDelegate(const UClass* CallingClass, const UObject* Target, FName DelegateName,
	                                       FString& OutWhy);
	// Empty when content may make instances of Class, else why not.
	static FString WhyNotInstantiable(const UClass* Class);

	template <typename T>
	static bool GetProperty(const UClass* CallingClass, const UObject* Target, const TCHAR* PropertyName, T& OutValue,
	                        FString* OutError = nullptr)
	{
		FString Why;
		if (const UProperty* Property = FindReadableProperty(CallingClass, Target, FName(PropertyName), Why))
		{
			Why = UE4ContentValue_Private::LoadInto(Property, PropertyValuePtr(Property, Target), OutValue);
		}
		return Finish(CallingClass, DescribeMember(TEXT("read"), Target, PropertyName), Why, OutError);
	}

	template <typename T>
	static bool SetProperty(const UClass* CallingClass, UObject* Target, const TCHAR* PropertyName, const T& Value,
	                        FString* OutError = nullptr)
	{
		FString Why;
		if (const UProperty* Property = FindWritableProperty(CallingClass, Target, FName(PropertyName), Why))
		{
			Why = UE4ContentValue_Private::Store(Property, PropertyValuePtr(Property, Target),
			                                     UE4ContentValue_Private::MakeSource(Value));
		}
		return Finish(CallingClass, DescribeMember(TEXT("write"), Target, PropertyName), Why, OutError);
	}

	// Binds Listener's function to Target's delegate, once (as AddUniqueDynamic); the listener is the
	// binding object and so the calling class. The function must take the delegate's parameters.
	static bool BindDelegate(UObject* Target, const TCHAR* DelegateName, UObject* Listener, const TCHAR* FunctionName,
	                         FString* OutError = nullptr);
	static bool UnbindDelegate(UObject* Target, const TCHAR* DelegateName, UObject* Listener, const TCHAR* FunctionName,
	                           FString* OutError = nullptr);

	// A new object of Class in Outer (the transient package when null).
	static UObject* CreateObject(const UClass* CallingClass, UClass* Class, UObject* Outer = nullptr,
	                             FString* OutError = nullptr);

	// "read BP_Fighter.Health", for messages.
	static FString DescribeMember(const TCHAR* Action, const UObject* Target, const TCHAR* MemberName);
	// True when Why is empty; else logs "<calling class> cannot <What>: <Why>", hands it to OutError
	// and returns false.
	static bool Finish(const UClass* CallingClass, const FString& What, const FString& Why, FString* OutError);

private:
	static void* PropertyValuePtr(const UProperty* Property, const UObject* Target);
};
