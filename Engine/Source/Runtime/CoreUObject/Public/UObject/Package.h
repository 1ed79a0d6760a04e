#pragma once

// The outermost object of a tree of objects: "/Script/<Module>" for compiled-in reflection data,
// "/Game/..." for content, "/Engine/Transient" for objects that belong to no asset.

#include "CoreMinimal.h"
#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
public:
	typedef UPackage ThisClass;
	typedef UObject Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UPackage>(X); }

	UPackage() {}

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(EPackageFlags NewFlags) { PackageFlags = EPackageFlags(PackageFlags | NewFlags); }
	void ClearPackageFlags(EPackageFlags NewFlags) { PackageFlags = EPackageFlags(PackageFlags & ~NewFlags); }
	bool HasAnyPackageFlags(EPackageFlags FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }

private:
	EPackageFlags PackageFlags = PKG_None;
};
