#pragma once

// Passive reflection tables that HeaderTool writes into X.gen.cpp, and the calls that turn them
// into classes, structs, enums, functions and packages. Generated code only fills these tables and
// calls the functions below; all behaviour lives in the runtime.
//
//   static const FPropertyParams Props[] = { {"Speed", EPropertyKind::Float, CPF_Edit, ...} };
//   static const FClassParams Params = { "AMyActor", "/Script/MyGame", &Z_Construct_UClass_AActor, ... };
//   UClass* Z_Construct_UClass_AMyActor() { static UClass* C = nullptr; return ConstructUClass(C, Params); }
//
// Type functions (ClassFn, StructFn, EnumFn, SignatureFn) are resolved lazily, after every class
// of the program is known, so classes may refer to each other freely. Only SuperFn is called
// while a class is built.

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/PropertyOps.h"

class UObject;
class UClass;
class UFunction;
class UEnum;
class UScriptStruct;
class UPackage;
class FObjectInitializer;

// At global scope, so that runtime code and generated code (with `using namespace
// UE4CodeGen_Private`) name the same entities.
enum class EPropertyKind : uint8
{
	Bool,
	Byte,              // uint8
	Int,               // int32
	Float,             // float
	Name,              // FName
	Str,               // FString
	Enum,              // enum class E : uint8, EnumFn
	Struct,            // value struct, StructFn
	Object,            // T*, ClassFn = T
	Class,             // UClass* or TSubclassOf<T>, ClassFn = meta class (UObject for a plain UClass*)
	WeakObject,        // TWeakObjectPtr<T>, ClassFn = T
	Array,             // TArray<E>, Inner = E
	Map,               // TMap<K, V>, Inner = K, ValueInner = V
	MulticastDelegate, // a type declared with DECLARE_DYNAMIC_MULTICAST_DELEGATE*, SignatureFn
};

// Reads the parameter record, calls the C++ member, writes ReturnValue.
using FNativeFuncPtr = void (*)(UObject* Context, void* Parms);

namespace UE4CodeGen_Private
{
using ::EPropertyKind;
using ::FNativeFuncPtr;

struct FPropertyParams
{
	const char* Name;
	EPropertyKind Kind;
	EPropertyFlags Flags;
	int32 Offset; // in the owner: object, struct or parameter record; 0 for container inners
	const FPropertyOps* Ops;
	const char* CppType; // as the header writes it, e.g. "TArray<UBaseAbilityComponent*>"
	UClass* (*ClassFn)();
	UScriptStruct* (*StructFn)();
	UEnum* (*EnumFn)();
	UFunction* (*SignatureFn)();
	const FPropertyParams* Inner;
	const FPropertyParams* ValueInner;
};

struct FFunctionParams
{
	const char* Name;
	EFunctionFlags Flags;
	const FPropertyParams* Params; // in declaration order, ReturnValue last; each has CPF_Parm
	int32 NumParams;
	int32 ParmsSize;           // sizeof the record; 0 without parameters
	int32 ParmsAlignment;      // alignof the record; 1 without parameters
	FNativeFuncPtr NativeFunc; // null for BlueprintImplementableEvent and delegate signatures
};

struct FImplementedInterfaceParams
{
	UClass* (*ClassFn)(); // the U side of the interface
	int32 PointerOffset;  // of the I side inside the implementing object
	bool bImplementedByK2;
};

struct FClassParams
{
	const char* CppName; // "AMyActor"; registered without its one-letter prefix
	const char* PackageName;
	UClass* (*SuperFn)();   // null only for UObject
	EClassFlags ClassFlags; // own flags; CLASS_Inherit flags of the super are added
	const char* ConfigName; // null inherits the super's
	int32 Size;
	int32 Alignment;
	void (*ClassConstructor)(const FObjectInitializer&);
	UObject* (*VTableHelperCtor)(); // unused by now; null
	const FPropertyParams* Properties;
	int32 NumProperties;
	const FFunctionParams* Functions;
	int32 NumFunctions;
	const FImplementedInterfaceParams* Interfaces;
	int32 NumInterfaces;
};

struct FStructParams
{
	const char* CppName; // "FHitResult"; registered without the F
	const char* PackageName;
	UScriptStruct* (*SuperFn)(); // null without a super struct
	const FPropertyOps* Ops;
	const FPropertyParams* Properties;
	int32 NumProperties;
};

struct FEnumeratorParams
{
	const char* Name; // "EMyState::VE_A" for enum classes
	int64 Value;
};

struct FEnumParams
{
	const char* CppName; // "EMyState"
	const char* PackageName;
	const FEnumeratorParams* Enumerators;
	int32 NumEnumerators;
	bool bIsEnumClass;
};

struct FPackageParams
{
	const char* Name; // "/Script/MyGame"
	EPackageFlags PackageFlags;
	UFunction* (*const* DelegateSignatureFns)(); // the package's file-scope delegate signatures
	int32 NumDelegateSignatures;
};

// Build once into Singleton and return it; later calls return the singleton.
COREUOBJECT_API UClass* ConstructUClass(UClass*& Singleton, const FClassParams& Params);
COREUOBJECT_API UScriptStruct* ConstructUScriptStruct(UScriptStruct*& Singleton, const FStructParams& Params);
COREUOBJECT_API UEnum* ConstructUEnum(UEnum*& Singleton, const FEnumParams& Params);
COREUOBJECT_API UPackage* ConstructUPackage(UPackage*& Singleton, const FPackageParams& Params);
// Delegate signatures: Outer is the package (file scope) or the class that declares them.
COREUOBJECT_API UFunction* ConstructUDelegateFunction(UFunction*& Singleton, const FFunctionParams& Params,
                                                      UObject* (*OuterFn)());
}

// Static-initialisation queues, worked in the engine's pre-initialisation (ProcessNewlyLoadedUObjects):
// classes are built and get their default objects, /Script/CoreUObject first, then /Script/Engine,
// then the rest in queue order. Safe to call before main().
COREUOBJECT_API void UObjectCompiledInDefer(UClass* (*ConstructFn)(), const char* PackageName, const char* CppName,
                                            uint32 Size, uint32 Hash);
COREUOBJECT_API void UObjectCompiledInDeferStruct(UScriptStruct* (*ConstructFn)(), const char* PackageName,
                                                  const char* CppName);
COREUOBJECT_API void UObjectCompiledInDeferEnum(UEnum* (*ConstructFn)(), const char* PackageName, const char* CppName);
COREUOBJECT_API void UObjectCompiledInDeferPackage(UPackage* (*ConstructFn)(), const char* PackageName);

// Static registrant object, for generated files: `static FCompiledInDefer Z_CompiledInDefer_X(...)`.
struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*ConstructFn)(), const char* PackageName, const char* CppName, uint32 Size, uint32 Hash)
	{
		UObjectCompiledInDefer(ConstructFn, PackageName, CppName, Size, Hash);
	}
};
struct FCompiledInDeferStruct
{
	FCompiledInDeferStruct(UScriptStruct* (*ConstructFn)(), const char* PackageName, const char* CppName)
	{
		UObjectCompiledInDeferStruct(ConstructFn, PackageName, CppName);
	}
};
struct FCompiledInDeferEnum
{
	FCompiledInDeferEnum(UEnum* (*ConstructFn)(), const char* PackageName, const char* CppName)
	{
		UObjectCompiledInDeferEnum(ConstructFn, PackageName, CppName);
	}
};
struct FCompiledInDeferPackage
{
	FCompiledInDeferPackage(UPackage* (*ConstructFn)(), const char* PackageName)
	{
		UObjectCompiledInDeferPackage(ConstructFn, PackageName);
	}
};
