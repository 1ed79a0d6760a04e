#pragma once

// What every generated header needs beside ObjectMacros.h: the dynamic delegate declaration words
// and base class, and the StaticStruct / StaticEnum lookups (specialised by generated code for each
// USTRUCT and UENUM, and here for the core math structs).

#include "CoreMinimal.h"
#include "UObject/DynamicMulticastDelegate.h"
#include "UObject/ObjectMacros.h"

class UScriptStruct;
class UEnum;

template <typename T>
UScriptStruct* StaticStruct();
template <typename T>
UEnum* StaticEnum();

// The core math structs, registered in /Script/CoreUObject.
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FVector>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FVector2D>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FRotator>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FQuat>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FTransform>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FLinearColor>();
template <>
COREUOBJECT_API UScriptStruct* StaticStruct<FColor>();

// The same, under the names generated code uses for any struct.
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector2D();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FRotator();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FQuat();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FTransform();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FLinearColor();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FColor();
