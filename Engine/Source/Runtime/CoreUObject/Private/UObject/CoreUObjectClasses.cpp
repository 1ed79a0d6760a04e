// The classes of /Script/CoreUObject, registered by hand with the same tables HeaderTool writes for
// every other class.

#include "UObject/Class.h"
#include "UObject/CodeGenParams.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UnrealType.h"

using namespace UE4CodeGen_Private;

namespace
{
constexpr const char* CoreUObjectPackage = "/Script/CoreUObject";
constexpr EClassFlags IntrinsicFlags = EClassFlags(CLASS_Native | CLASS_Intrinsic);

template <class T>
constexpr FClassParams MakeIntrinsicParams(const char* CppName, UClass* (*SuperFn)(), EClassFlags Flags,
                                           const char* ConfigName = nullptr)
{
	return {CppName,
	        CoreUObjectPackage,
	        SuperFn,
	        EClassFlags(IntrinsicFlags | Flags),
	        ConfigName,
	        int32(sizeof(T)),
	        int32(alignof(T)),
	        &T::__DefaultConstructor,
	        nullptr,
	        nullptr,
	        0,
	        nullptr,
	        0,
	        nullptr,
	        0};
}
}

// One definition per class: the construct function generated code refers to, its _NoRegister form,
// and StaticClass.
#define IMPLEMENT_INTRINSIC_CLASS(TClass, SuperFn, Flags, ConfigName)                                                  \
	COREUOBJECT_API UClass* Z_Construct_UClass_##TClass()                                                              \
	{                                                                                                                  \
		static constexpr FClassParams Params = MakeIntrinsicParams<TClass>(#TClass, SuperFn, Flags, ConfigName);       \
		static UClass* Singleton = nullptr;                                                                            \
		return ConstructUClass(Singleton, Params);                                                                     \
	}                                                                                                                  \
	COREUOBJECT_API UClass* Z_Construct_UClass_##TClass##_NoRegister()                                                 \
	{                                                                                                                  \
		return Z_Construct_UClass_##TClass();                                                                          \
	}                                                                                                                  \
	UClass* TClass::StaticClass()                                                                                      \
	{                                                                                                                  \
		return Z_Construct_UClass_##TClass();                                                                          \
	}

COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UClass* Z_Construct_UClass_UField();
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct();

// The root's config name is inherited by every class that names none.
IMPLEMENT_INTRINSIC_CLASS(UObject, nullptr, CLASS_None, "Engine")
IMPLEMENT_INTRINSIC_CLASS(UField, &Z_Construct_UClass_UObject, CLASS_Abstract, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UStruct, &Z_Construct_UClass_UField, CLASS_None, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, &Z_Construct_UClass_UStruct, CLASS_None, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UFunction, &Z_Construct_UClass_UStruct, CLASS_None, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UClass, &Z_Construct_UClass_UStruct, CLASS_None, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UEnum, &Z_Construct_UClass_UField, CLASS_None, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UProperty, &Z_Construct_UClass_UField, CLASS_None, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UPackage, &Z_Construct_UClass_UObject, CLASS_None, nullptr)
IMPLEMENT_INTRINSIC_CLASS(UInterface, &Z_Construct_UClass_UObject, EClassFlags(CLASS_Abstract | CLASS_Interface),
                          nullptr)

#undef IMPLEMENT_INTRINSIC_CLASS

void RegisterCoreUObjectTypes()
{
	UObject::StaticClass();
	UField::StaticClass();
	UStruct::StaticClass();
	UScriptStruct::StaticClass();
	UFunction::StaticClass();
	UClass::StaticClass();
	UEnum::StaticClass();
	UProperty::StaticClass();
	UPackage::StaticClass();
	UInterface::StaticClass();
	StaticStruct<FVector>();
	StaticStruct<FVector2D>();
	StaticStruct<FRotator>();
	StaticStruct<FQuat>();
	StaticStruct<FTransform>();
	StaticStruct<FLinearColor>();
	StaticStruct<FColor>();
}
