#pragma once

// The global table of live objects. Every object owns one slot; a slot carries the serial number of
// its occupant, so a handle of (index, serial) can tell a live object from a freed or reused slot:
//
//   const int32 Index = GUObjectArray.ObjectToIndex(Object);
//   const int32 Serial = GUObjectArray.IndexToObject(Index)->SerialNumber;
//   ... later: GUObjectArray.IndexToObject(Index)->SerialNumber == Serial while the object lives.
//
// Slots live in fixed chunks that never move, and the table is constant-initialised, so it is usable
// from static initialisers. Freed slots are reused most recent first.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObjectBase;

// Object state kept in the table rather than in the object.
enum class EInternalObjectFlags : uint32
{
	None = 0,
	PendingKill = 1u << 0,
	Unreachable = 1u << 1,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	// Serial of the current occupant; moves on when the slot is freed, never back.
	int32 SerialNumber = 1;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	FName Name;
	int32 NextFree = INDEX_NONE;

	bool HasAnyFlags(EInternalObjectFlags InFlags) const { return EnumHasAnyFlags(Flags, InFlags); }
	void SetFlags(EInternalObjectFlags InFlags) { Flags |= InFlags; }
	void ClearFlags(EInternalObjectFlags InFlags) { Flags &= ~InFlags; }
	bool IsPendingKill() const { return HasAnyFlags(EInternalObjectFlags::PendingKill); }
};

class COREUOBJECT_API FUObjectArray
{
public:
	constexpr FUObjectArray() = default;
	FUObjectArray(const FUObjectArray&) = delete;
	FUObjectArray& operator=(const FUObjectArray&) = delete;

	// Takes a slot for Object (freed slots first) and returns its index.
	int32 AllocateUObjectIndex(UObjectBase* Object, FName Name);
	// Empties the slot and moves its serial number on; the slot becomes reusable.
	void FreeUObjectIndex(int32 Index);

	FUObjectItem* IndexToObject(int32 Index)
	{
		if (Index < 0 || Index >= NumElements)
		{
			return nullptr;
		}
		return &Chunks[Index / NumElementsPerChunk][Index % NumElementsPerChunk];
	}
	const FUObjectItem* IndexToObject(int32 Index) const
	{
		return const_cast<FUObjectArray*>(this)->IndexToObject(Index);
	}

	int32 ObjectToIndex(const UObjectBase* Object) const;
	// Whether Object occupies its slot (false for freed memory whose slot moved on).
	bool IsValid(const UObjectBase* Object) const;

	// Slots ever used, live or free: the bound for iteration.
	int32 GetObjectArrayNum() const { return NumElements; }
	// Live objects.
	int32 GetObjectArrayNumMinusAvailable() const { return NumElements - NumFree; }

private:
	static constexpr int32 NumElementsPerChunk = 64 * 1024;
	static constexpr int32 MaxChunks = 2048;

	FUObjectItem* Chunks[MaxChunks] = {};
	int32 NumElements = 0;
	int32 NumChunks = 0;
	int32 FirstFree = INDEX_NONE;
	int32 NumFree = 0;
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
