#pragma once

// Queries every object answers from its base storage: names and paths, flags, the outer chain,
// class tests and pending kill.

#include "CoreMinimal.h"
#include "UObject/UObjectBase.h"

class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	FString GetName() const;
	// "/Script/Engine.Actor", "/Game/Maps/Main.Main:PersistentLevel.Cube" (':' after the first
	// object below the package).
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "Class PathName".
	FString GetFullName() const;

	void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(EObjectFlags(GetFlags() | NewFlags)); }
	void ClearFlags(EObjectFlags FlagsToClear) { SetFlagsTo(EObjectFlags(GetFlags() & ~FlagsToClear)); }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }

	void MarkPendingKill();
	void ClearPendingKill();
	bool IsPendingKill() const { return GetObjectItem()->IsPendingKill(); }
	bool IsPendingKillOrUnreachable() const
	{
		return GetObjectItem()->HasAnyFlags(EInternalObjectFlags::PendingKill | EInternalObjectFlags::Unreachable);
	}
	bool IsUnreachable() const { return GetObjectItem()->HasAnyFlags(EInternalObjectFlags::Unreachable); }

	bool IsA(const UClass* SomeBase) const;
	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	// The package at the top of the outer chain.
	UPackage* GetOutermost() const;
	bool IsIn(const UObject* SomeOuter) const;
	UObject* GetTypedOuter(UClass* Target) const;
	template <class T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}

	bool IsTemplate() const { return HasAnyFlags(EObjectFlags(RF_ArchetypeObject | RF_ClassDefaultObject)); }

protected:
	UObjectBaseUtility() {}
};
