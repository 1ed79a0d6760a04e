#pragma once

// The storage every object starts with: class, outer, flags and its slot in GUObjectArray (the slot
// also holds the name). The allocator fills these fields in the zero-filled memory before any
// constructor runs, and the constructors here leave them alone, so a constructor can already ask
// an object for its class, name and outer.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectArray.h"

class UClass;
class UObject;
class UPackage;

class COREUOBJECT_API UObjectBase
{
	friend class FUObjectAllocator;

public:
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const;
	EObjectFlags GetFlags() const { return ObjectFlags; }
	uint32 GetUniqueID() const { return uint32(InternalIndex); }

	// Whether this points at a live, fully registered object: in its slot, with a class.
	bool IsValidLowLevel() const;

protected:
	// Deliberately initialises nothing: see the top of this file.
	UObjectBase() {}
	virtual ~UObjectBase();

	void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }
	FUObjectItem* GetObjectItem() const { return GUObjectArray.IndexToObject(InternalIndex); }

private:
	UClass* ClassPrivate;
	UObject* OuterPrivate;
	EObjectFlags ObjectFlags;
	int32 InternalIndex;
};
