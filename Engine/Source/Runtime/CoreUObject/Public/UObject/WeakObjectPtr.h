#pragma once

// A reference that does not keep its object and reads null once the object is freed, its slot
// reused, or (by default) the object marked pending kill. It holds the object's slot index and the
// slot's serial number, so it is never followed into freed memory.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;

struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(TYPE_OF_NULLPTR) {}
	FWeakObjectPtr(const UObject* Object) { operator=(Object); }

	void operator=(const UObject* Object);

	UObject* Get(bool bEvenIfPendingKill = false) const;
	bool IsValid(bool bEvenIfPendingKill = false) const { return Get(bEvenIfPendingKill) != nullptr; }
	// Pointed at an object once, which is gone now (or pending kill, by default); false after
	// Reset or for a pointer that was never set.
	bool IsStale(bool bIncludingIfPendingKill = true) const;
	// Never set, or Reset: not merely stale.
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	// The same slot and serial: stale pointers to the same object stay equal.
	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
	{
		return uint32(Ptr.ObjectIndex) ^ (uint32(Ptr.ObjectSerialNumber) * 0x9E3779B1u);
	}

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
