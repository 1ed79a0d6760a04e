#pragma once

// Internal: the low-level steps of making and freeing objects, shared by NewObject and by the
// construction of the reflection data (which must make class objects before UClass itself exists).

#include "CoreMinimal.h"
#include "UObject/Object.h"

DECLARE_LOG_CATEGORY_EXTERN(LogUObject, Log, All);

class FUObjectAllocator
{
public:
	// Zero-filled memory of Size bytes with the base fields set, a slot taken and the name hashed;
	// no constructor has run. Class may be null while the reflection types bootstrap.
	static void* AllocateUObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, int32 Size,
	                             int32 Alignment);
	// Unhashes, destroys, frees the memory and releases the slot.
	static void FreeUObject(UObjectBase* Object);

	static void SetClass(UObjectBase* Object, UClass* Class) { Object->ClassPrivate = Class; }
	static void SetOuter(UObjectBase* Object, UObject* Outer) { Object->OuterPrivate = Outer; }
};

// Reflection objects (properties, functions, structs) may share a name within one outer, so they
// are made without the name check of NewObject.
UObject* StaticConstructReflectionObject(UClass* Class, UObject* Outer, FName Name);

// The name hash: every live object by name.
void HashObject(UObjectBase* Object, FName Name);
void UnhashObject(UObjectBase* Object);
// The live objects named Name, or null when there are none.
const TArray<UObjectBase*>* FindHashBucket(FName Name);

// Finds the live object whose memory holds Address, and its multicast delegate property there.
bool FindDelegateOwner(const void* Address, UObject*& OutOwner, UProperty*& OutProperty);

// The package of compiled-in reflection data: built through its queued constructor when the
// package was queued (flags, delegate signatures), made plain otherwise.
UPackage* FindOrConstructCompiledInPackage(const TCHAR* PackageName);
