#include "UObject/BlueprintGeneratedClass.h"

#include "UObject/BlueprintAccess.h"
#include "UObject/UnrealType.h"

using namespace UE4CodeGen_Private;

COREUOBJECT_API UClass* Z_Construct_UClass_UBlueprintGeneratedClass()
{
	static const FClassParams Params = {"UBlueprintGeneratedClass",
	                                    "/Script/CoreUObject",
	                                    &UClass::StaticClass,
	                                    CLASS_Intrinsic,
	                                    nullptr,
	                                    int32(sizeof(UBlueprintGeneratedClass)),
	                                    int32(alignof(UBlueprintGeneratedClass)),
	                                    &UBlueprintGeneratedClass::__DefaultConstructor,
	                                    nullptr,
	                                    nullptr,
	                                    0,
	                                    nullptr,
	                                    0,
	                                    nullptr,
	                                    0};
	static UClass* Singleton = nullptr;
	return ConstructUClass(Singleton, Params);
}

UClass* UBlueprintGeneratedClass::StaticClass()
{
	return Z_Construct_UClass_UBlueprintGeneratedClass();
}

static FCompiledInDefer Z_CompiledInDefer_UClass_UBlueprintGeneratedClass(&Z_Construct_UClass_UBlueprintGeneratedClass,
                                                                          "/Script/CoreUObject",
                                                                          "UBlueprintGeneratedClass",
                                                                          uint32(sizeof(UBlueprintGeneratedClass)), 0u);

void UBlueprintGeneratedClass::InitPropertiesFromClassDefaults(UObject* Object) const
{
	GetSuperClass()->InitPropertiesFromClassDefaults(Object);
	for (const FContentClassDefault& Default : ContentDefaults)
	{
		ApplyContentDefault(Default, Object);
	}
}

void UBlueprintGeneratedClass::AddContentDefault(FContentClassDefault&& Default)
{
	check(Default.Property && Default.Value && Default.Value->GetProperty() == Default.Property);
	ContentDefaults.Add(MoveTemp(Default));
}

void UBlueprintGeneratedClass::ApplyContentDefault(const FContentClassDefault& Default, UObject* Object) const
{
	UObject* Target = Object;
	if (Default.ComponentProperty)
	{
		Target = *Default.ComponentProperty->ContainerPtrToValuePtr<UObject*>(Object);
	}
	else if (!Default.ComponentName.IsNone())
	{
		Target = StaticFindObjectFast(nullptr, Object, Default.ComponentName);
	}
	// The builder checked the parent's default object; a constructor that made the component only
	// sometimes leaves nothing to set here.
	UClass* Owner = Default.Property->GetOwnerClass();
	if (!Target || (Owner && !Target->IsA(Owner)))
	{
		UE_LOG(LogScript, Warning, TEXT("%s: %s of %s has no %s to take its default %s"), *GetName(),
		       *Object->GetName(), *Object->GetClass()->GetName(),
		       Default.ComponentProperty ? *Default.ComponentProperty->GetName() : *Default.ComponentName.ToString(),
		       *Default.Property->GetName());
		return;
	}
	Default.Property->CopyCompleteValue(Default.Property->ContainerPtrToValuePtr<void>(Target), Default.Value->Get());
}
