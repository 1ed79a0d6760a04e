// The core math structs of Core, registered as /Script/CoreUObject structs so that properties and
// parameters of these types are reflected like any USTRUCT.

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/CodeGenParams.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UnrealType.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

using namespace UE4CodeGen_Private;

namespace
{
constexpr const char* CoreUObjectPackage = "/Script/CoreUObject";

template <typename TValue>
constexpr FPropertyParams MakeField(const char* Name, EPropertyKind Kind, int32 Offset, const char* CppType,
                                    UScriptStruct* (*StructFn)() = nullptr)
{
	return {Name,
	        Kind,
	        EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic),
	        Offset,
	        UE_PROPERTY_OPS(TValue),
	        CppType,
	        nullptr,
	        StructFn,
	        nullptr,
	        nullptr,
	        nullptr,
	        nullptr};
}

constexpr FPropertyParams MakeFloat(const char* Name, int32 Offset)
{
	return MakeField<float>(Name, EPropertyKind::Float, Offset, "float");
}

const FPropertyParams VectorFields[] = {
    MakeFloat("X", STRUCT_OFFSET(FVector, X)),
    MakeFloat("Y", STRUCT_OFFSET(FVector, Y)),
    MakeFloat("Z", STRUCT_OFFSET(FVector, Z)),
};
const FPropertyParams Vector2DFields[] = {
    MakeFloat("X", STRUCT_OFFSET(FVector2D, X)),
    MakeFloat("Y", STRUCT_OFFSET(FVector2D, Y)),
};
const FPropertyParams RotatorFields[] = {
    MakeFloat("Pitch", STRUCT_OFFSET(FRotator, Pitch)),
    MakeFloat("Yaw", STRUCT_OFFSET(FRotator, Yaw)),
    MakeFloat("Roll", STRUCT_OFFSET(FRotator, Roll)),
};
const FPropertyParams QuatFields[] = {
    MakeFloat("X", STRUCT_OFFSET(FQuat, X)),
    MakeFloat("Y", STRUCT_OFFSET(FQuat, Y)),
    MakeFloat("Z", STRUCT_OFFSET(FQuat, Z)),
    MakeFloat("W", STRUCT_OFFSET(FQuat, W)),
};
const FPropertyParams LinearColorFields[] = {
    MakeFloat("R", STRUCT_OFFSET(FLinearColor, R)),
    MakeFloat("G", STRUCT_OFFSET(FLinearColor, G)),
    MakeFloat("B", STRUCT_OFFSET(FLinearColor, B)),
    MakeFloat("A", STRUCT_OFFSET(FLinearColor, A)),
};
const FPropertyParams ColorFields[] = {
    MakeField<uint8>("B", EPropertyKind::Byte, STRUCT_OFFSET(FColor, B), "uint8"),
    MakeField<uint8>("G", EPropertyKind::Byte, STRUCT_OFFSET(FColor, G), "uint8"),
    MakeField<uint8>("R", EPropertyKind::Byte, STRUCT_OFFSET(FColor, R), "uint8"),
    MakeField<uint8>("A", EPropertyKind::Byte, STRUCT_OFFSET(FColor, A), "uint8"),
};

}

// Friend of FTransform, whose members are private.
struct Z_Construct_UScriptStruct_FTransform_Statics
{
	static constexpr FPropertyParams Fields[] = {
	    MakeField<FQuat>("Rotation", EPropertyKind::Struct, STRUCT_OFFSET(FTransform, Rotation), "FQuat",
	                     &Z_Construct_UScriptStruct_FQuat),
	    MakeField<FVector>("Translation", EPropertyKind::Struct, STRUCT_OFFSET(FTransform, Translation), "FVector",
	                       &Z_Construct_UScriptStruct_FVector),
	    MakeField<FVector>("Scale3D", EPropertyKind::Struct, STRUCT_OFFSET(FTransform, Scale3D), "FVector",
	                       &Z_Construct_UScriptStruct_FVector),
	};
};

namespace
{
template <typename TStruct, int32 NumFields>
UScriptStruct* ConstructCoreStruct(const char* CppName, const FPropertyParams (&Fields)[NumFields])
{
	static UScriptStruct* Singleton = nullptr;
	const FStructParams Params = {CppName, CoreUObjectPackage, nullptr, UE_PROPERTY_OPS(TStruct), Fields, NumFields};
	return ConstructUScriptStruct(Singleton, Params);
}
}

UScriptStruct* Z_Construct_UScriptStruct_FVector()
{
	return ConstructCoreStruct<FVector>("FVector", VectorFields);
}
UScriptStruct* Z_Construct_UScriptStruct_FVector2D()
{
	return ConstructCoreStruct<FVector2D>("FVector2D", Vector2DFields);
}
UScriptStruct* Z_Construct_UScriptStruct_FRotator()
{
	return ConstructCoreStruct<FRotator>("FRotator", RotatorFields);
}
UScriptStruct* Z_Construct_UScriptStruct_FQuat()
{
	return ConstructCoreStruct<FQuat>("FQuat", QuatFields);
}
UScriptStruct* Z_Construct_UScriptStruct_FTransform()
{
	return ConstructCoreStruct<FTransform>("FTransform", Z_Construct_UScriptStruct_FTransform_Statics::Fields);
}
UScriptStruct* Z_Construct_UScriptStruct_FLinearColor()
{
	return ConstructCoreStruct<FLinearColor>("FLinearColor", LinearColorFields);
}
UScriptStruct* Z_Construct_UScriptStruct_FColor()
{
	return ConstructCoreStruct<FColor>("FColor", ColorFields);
}

template <>
UScriptStruct* StaticStruct<FVector>()
{
	return Z_Construct_UScriptStruct_FVector();
}
template <>
UScriptStruct* StaticStruct<FVector2D>()
{
	return Z_Construct_UScriptStruct_FVector2D();
}
template <>
UScriptStruct* StaticStruct<FRotator>()
{
	return Z_Construct_UScriptStruct_FRotator();
}
template <>
UScriptStruct* StaticStruct<FQuat>()
{
	return Z_Construct_UScriptStruct_FQuat();
}
template <>
UScriptStruct* StaticStruct<FTransform>()
{
	return Z_Construct_UScriptStruct_FTransform();
}
template <>
UScriptStruct* StaticStruct<FLinearColor>()
{
	return Z_Construct_UScriptStruct_FLinearColor();
}
template <>
UScriptStruct* StaticStruct<FColor>()
{
	return Z_Construct_UScriptStruct_FColor();
}
