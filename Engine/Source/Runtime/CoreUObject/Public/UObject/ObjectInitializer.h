#pragma once

// The context of one object's construction. NewObject makes one per object and keeps it current for
// the constructor's duration (nested constructions stack), so constructors reach it without an
// argument through FObjectInitializer::Get(). A derived class changes its base's default
// subobjects before the base constructor runs:
//
//   AMyCharacter::AMyCharacter(const FObjectInitializer& ObjectInitializer)
//   	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMyMovement>(TEXT("CharMoveComp"))
//   			  .DoNotCreateDefaultSubobject(TEXT("Sprite")))
//   {
//   	Arrow = ObjectInitializer.CreateDefaultSubobject<UArrowComponent>(this, TEXT("Arrow"));
//   }

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

class COREUOBJECT_API FObjectInitializer
{
public:
	// Makes this the current initializer until it is destroyed.
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	// The initializer of the innermost construction in progress; fatal outside a constructor.
	static FObjectInitializer& Get();
	// As Get, null outside a constructor.
	static FObjectInitializer* GetCurrent();

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;
	// The object new values are copied from (NewObject's Template), or null.
	UObject* GetArchetype() const { return ObjectArchetype; }

	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(
		    CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	template <class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(),
		                                                        TClassToConstructByDefault::StaticClass(), true,
		                                                        bTransient));
	}
	// As CreateDefaultSubobject, but a derived class may refuse it (DoNotCreateDefaultSubobject):
	// then the result is null.
	template <class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(
		    CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, false, bTransient));
	}
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType,
	                                UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient) const;

	// The optional subobject of that name is not made for this object.
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;
	// The subobject of that name is made of Class, which must derive from the class its creator asks for.
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	template <class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}

private:
	struct FSubobjectOverride
	{
		FName Name;
		UClass* Class; // null: do not create
	};
	const FSubobjectOverride* FindOverride(FName SubobjectName) const;

	UObject* Obj;
	UObject* ObjectArchetype;
	FObjectInitializer* Previous;
	mutable TArray<FSubobjectOverride> Overrides;
};
