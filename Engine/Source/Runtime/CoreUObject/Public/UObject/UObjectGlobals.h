#pragma once

// Making, finding and freeing objects, and the start-up of the reflection data.
//
//   UMyThing* A = NewObject<UMyThing>(Outer);                          // name "MyThing_0", ...
//   UMyThing* B = NewObject<UMyThing>(Outer, TEXT("Named"));
//   UMyThing* C = NewObject<UMyThing>(Outer, SomeSubclass, NAME_None, RF_Transient);
//   const UMyThing* Defaults = GetDefault<UMyThing>();
//   UClass* Found = FindObject<UClass>(ANY_PACKAGE, TEXT("MyThing"));  // by registered name
//   UMyThing* D = FindObject<UMyThing>(nullptr, TEXT("/Script/MyGame.Named"));

#include <new>
#include <type_traits>

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectInitializer.h"

class UObject;
class UClass;
class UPackage;

// Outer for FindObject: any package, by name only.
#define ANY_PACKAGE ((UObject*)-1)

// The package of objects that belong to no asset; the default outer of NewObject.
COREUOBJECT_API UPackage* GetTransientPackage();
COREUOBJECT_API UObject* GetTransientPackageAsObject();
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

// Allocates (zero-filled), constructs through the class's constructor entry, applies the class
// defaults of content (or copies Template), then PostInitProperties. Native misuse (an abstract
// class, an outer missing for a non-package, a name taken in that outer) is fatal; content-facing
// callers check first.
COREUOBJECT_API UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name = NAME_None,
                                                        EObjectFlags SetFlags = RF_NoFlags,
                                                        UObject* Template = nullptr);

// "<BaseName or class name>_<N>", unused in Outer.
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName = NAME_None);

// Name is an object name inside InOuter, any package's top level object with ANY_PACKAGE, or a
// path ("/Script/Engine.Actor", "/Game/Map.Map:PersistentLevel.Cube") with a null outer.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false,
                                              bool bAnyPackage = false);

// Frees an object now: BeginDestroy and FinishDestroy where they have not run, the destructor, the
// memory. The slot's serial number moves on, so weak pointers to it read null. The caller makes
// sure nothing else still points at it; subobjects are freed by their own calls.
COREUOBJECT_API void FreeObjectImmediately(UObject* Object);

// Builds what the static registrants queued: packages, classes, structs, enums, then the classes'
// default objects (/Script/CoreUObject, then /Script/Engine, then the rest in queue order). Called by
// the engine's pre-initialisation; later calls process only what was queued since.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

COREUOBJECT_API UObject* GetClassDefaultObject(UClass* Class);
COREUOBJECT_API void CheckNewObjectClass(UClass* Class, UClass* Expected);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags,
             UObject* Template = nullptr)
{
	CheckNewObjectClass(Class, T::StaticClass());
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags, Template));
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, Name, Flags, Template));
}

template <class T>
T* NewObject(UObject* Outer)
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer));
}

// In the transient package.
template <class T>
T* NewObject()
{
	return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), GetTransientPackageAsObject()));
}

template <class T>
const T* GetDefault()
{
	return static_cast<const T*>(GetClassDefaultObject(T::StaticClass()));
}

template <class T>
T* GetMutableDefault()
{
	return static_cast<T*>(GetClassDefaultObject(T::StaticClass()));
}

// The default object of Class, which must be T or derive from it.
template <class T>
const T* GetDefault(UClass* Class)
{
	CheckNewObjectClass(Class, T::StaticClass());
	return static_cast<const T*>(GetClassDefaultObject(Class));
}

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template <class T>
T* FindObjectFast(UObject* Outer, FName Name, bool bExactClass = false, bool bAnyPackage = false)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, bExactClass, bAnyPackage));
}

// The constructor entry of a class: T(X) when T takes the initializer, T() otherwise, into the
// zero-filled memory of X.GetObj(). The default form is default-initialisation (`new T`, not
// `new T()`): value-initialisation would zero a class without a user-provided constructor again,
// base fields included.
template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
	if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
	{
		::new (static_cast<void*>(X.GetObj())) T(X);
	}
	else
	{
		::new (static_cast<void*>(X.GetObj())) T;
	}
}
