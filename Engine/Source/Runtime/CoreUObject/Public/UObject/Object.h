#pragma once

// The base class of every reflected object.
//
//   UCLASS()
//   class MYGAME_API UMyThing : public UObject
//   {
//   	GENERATED_BODY()
//   public:
//   	UMyThing();                                  // or UMyThing(const FObjectInitializer&)
//   	UPROPERTY(EditAnywhere) float Speed;
//   };
//
//   UMyThing* Thing = NewObject<UMyThing>(Outer);   // never new or a stack object
//
// Objects are made only by NewObject (UObjectGlobals.h): their memory is zero-filled before the
// constructor runs, so members a constructor leaves alone read zero.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"

class UFunction;
class UWorld;

class COREUOBJECT_API UObject : public UObjectBaseUtility
{
public:
	typedef UObject ThisClass;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UObject>(X); }

	UObject() {}
	UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject() override {}

	// After the constructor and the class defaults of content, before NewObject returns.
	virtual void PostInitProperties() {}
	// First step of freeing; runs once (see ConditionalBeginDestroy).
	virtual void BeginDestroy();
	// Last step before the destructor; runs once.
	virtual void FinishDestroy();
	// The world this object lives in: the outer's by default, null at the top of the chain.
	virtual UWorld* GetWorld() const;

	// Runs Function on this object with a parameter record laid out as Function's parameters: its
	// script body when it has one (content), else its native entry; an event with neither does
	// nothing and leaves the record as it was (zero-initialised by the caller).
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// The reflected function of that name for this object's class: the class's own functions, then
	// those of the interfaces it implements, then its super classes'. Null when there is none.
	UFunction* FindFunction(FName InName) const;
	// As FindFunction; a missing function is fatal, naming the class and the function.
	UFunction* FindFunctionChecked(FName InName) const;

	// The native part of an interface inside this object; null unless the class implements it
	// natively (content implementations have no native part).
	void* GetNativeInterfaceAddress(UClass* InterfaceClass);
	const void* GetNativeInterfaceAddress(UClass* InterfaceClass) const
	{
		return const_cast<UObject*>(this)->GetNativeInterfaceAddress(InterfaceClass);
	}
	void* GetInterfaceAddress(UClass* InterfaceClass) { return GetNativeInterfaceAddress(InterfaceClass); }

	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();

	// Creates a default subobject of this object; only inside this object's constructor.
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobjectInternal(SubobjectName, TReturnType::StaticClass(),
		                                                                TReturnType::StaticClass(), true, bTransient));
	}
	// As CreateDefaultSubobject, but a derived class may refuse it (DoNotCreateDefaultSubobject): then null.
	template <class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobjectInternal(SubobjectName, TReturnType::StaticClass(),
		                                                                TReturnType::StaticClass(), false, bTransient));
	}

private:
	UObject* CreateDefaultSubobjectInternal(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
	                                        bool bIsRequired, bool bTransient);
};

// True for a live object that is not pending kill.
inline bool IsValid(const UObject* Test)
{
	return Test && !Test->IsPendingKill();
}

// Users of UObject get the reflection types and the object pointer templates with it.
#include "UObject/Class.h"
