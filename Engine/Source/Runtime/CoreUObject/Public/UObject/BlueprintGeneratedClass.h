#pragma once

// A class that content made at run time (what a Blueprint compiles to): a native or content parent,
// class defaults set by name, script bodies for the parent's Blueprint events, interfaces
// implemented in content. Made only by FContentClassBuilder (ContentClassBuilder.h); found by its
// registered name like a native class:
//
//   UClass* Class = FindObject<UClass>(ANY_PACKAGE, TEXT("BP_Fighter"));
//   if (Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint)) { ... }
//
// NewObject runs the native constructor of the nearest native class, then applies the content
// defaults, the root content class's first, so a subclass's values win.

#include "CoreMinimal.h"
#include "Templates/UniquePtr.h"
#include "UObject/Class.h"
#include "UObject/ContentValue.h"

class UProperty;

// One class default: a property of the object, or of one of its default subobjects (components),
// found through the property that refers to it or else by its object name.
struct FContentClassDefault
{
	const UProperty* ComponentProperty = nullptr;
	FName ComponentName;
	const UProperty* Property = nullptr;
	TUniquePtr<FContentValue> Value;
};

class COREUOBJECT_API UBlueprintGeneratedClass : public UClass
{
public:
	typedef UBlueprintGeneratedClass ThisClass;
	typedef UClass Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UBlueprintGeneratedClass>(X); }

	UBlueprintGeneratedClass() {}

	virtual void InitPropertiesFromClassDefaults(UObject* Object) const override;

	// In the order they were set.
	const TArray<FContentClassDefault>& GetContentDefaults() const { return ContentDefaults; }
	void AddContentDefault(FContentClassDefault&& Default);

private:
	void ApplyContentDefault(const FContentClassDefault& Default, UObject* Object) const;

	TArray<FContentClassDefault> ContentDefaults;
};
