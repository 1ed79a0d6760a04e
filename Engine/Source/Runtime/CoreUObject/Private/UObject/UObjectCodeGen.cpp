#include "UObject/CodeGenParams.h"

#include "UObjectAllocator.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
using namespace UE4CodeGen_Private;

// The registered name: the C++ name without its one-letter prefix.
FName StripPrefix(const char* CppName, const char* Prefixes)
{
	check(CppName && *CppName);
	for (const char* Prefix = Prefixes; *Prefix; ++Prefix)
	{
		if (CppName[0] == *Prefix && CppName[1] != 0)
		{
			return FName(CppName + 1);
		}
	}
	return FName(CppName);
}

UProperty* NewProperty(UObject* Outer, const FPropertyParams& Params, const FString& NameSuffix = FString())
{
	checkf(Params.Name && Params.Ops, TEXT("A property of %s has no name or no value operations"),
	       *Outer->GetPathName());
	UProperty* Property = static_cast<UProperty*>(
	    StaticConstructReflectionObject(UProperty::StaticClass(), Outer, FName(*(FString(Params.Name) + NameSuffix))));
	Property->Init(Params.Kind, Params.Flags, Params.Offset, Params.Ops, FString(Params.CppType ? Params.CppType : ""));
	Property->SetTypeFunctions(Params.ClassFn, Params.StructFn, Params.EnumFn, Params.SignatureFn);
	UProperty* Inner = nullptr;
	UProperty* ValueInner = nullptr;
	if (Params.Kind == EPropertyKind::Map)
	{
		checkf(Params.Inner && Params.ValueInner, TEXT("Map property %s needs a key and a value"), Params.Name);
		Inner = NewProperty(Property, *Params.Inner, TEXT("_Key"));
		ValueInner = NewProperty(Property, *Params.ValueInner, TEXT("_Value"));
	}
	else if (Params.Kind == EPropertyKind::Array)
	{
		checkf(Params.Inner, TEXT("Array property %s needs an element"), Params.Name);
		Inner = NewProperty(Property, *Params.Inner);
	}
	Property->SetInners(Inner, ValueInner);
	return Property;
}

void AddProperties(UStruct* Owner, const FPropertyParams* Properties, int32 NumProperties)
{
	for (int32 Index = 0; Index < NumProperties; ++Index)
	{
		Owner->AddCppProperty(NewProperty(Owner, Properties[Index]));
	}
}

UFunction* NewFunction(UObject* Outer, const FFunctionParams& Params)
{
	UFunction* Function =
	    static_cast<UFunction*>(StaticConstructReflectionObject(UFunction::StaticClass(), Outer, FName(Params.Name)));
	Function->FunctionFlags = Params.Flags;
	Function->SetNativeFunc(Params.NativeFunc);
	Function->ParmsSize = Params.ParmsSize;
	Function->SetPropertiesSize(Params.ParmsSize);
	Function->SetMinAlignment(Params.ParmsAlignment > 0 ? Params.ParmsAlignment : 1);
	AddProperties(Function, Params.Params, Params.NumParams);
	return Function;
}
}

namespace UE4CodeGen_Private
{
UClass* ConstructUClass(UClass*& Singleton, const FClassParams& Params)
{
	if (Singleton)
	{
		return Singleton;
	}
	// The class object exists (and is the singleton) before anything it refers to is built, so the
	// reflection types can bootstrap: UClass's own class is UClass, UObject's package is a UPackage.
	UClass* NewClass = ::new (FUObjectAllocator::AllocateUObject(nullptr, nullptr, StripPrefix(Params.CppName, "AU"),
	                                                             EObjectFlags(RF_Public | RF_Standalone),
	                                                             int32(sizeof(UClass)), int32(alignof(UClass)))) UClass;
	Singleton = NewClass;
	NewClass->CppName = Params.CppName;
	NewClass->ClassFlags = Params.ClassFlags | CLASS_Native;
	NewClass->ClassConstructor = Params.ClassConstructor;
	NewClass->SetPropertiesSize(Params.Size);
	NewClass->SetMinAlignment(Params.Alignment);
	if (Params.ConfigName)
	{
		NewClass->ClassConfigName = FName(Params.ConfigName);
	}
	FUObjectAllocator::SetClass(NewClass, UClass::StaticClass());
	FUObjectAllocator::SetOuter(NewClass, FindOrConstructCompiledInPackage(Params.PackageName));
	if (Params.SuperFn)
	{
		UClass* SuperClass = Params.SuperFn();
		checkf(SuperClass, TEXT("Class %s: its super class could not be built"), Params.CppName);
		NewClass->SetSuperStruct(SuperClass);
		NewClass->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
		if (!Params.ConfigName)
		{
			NewClass->ClassConfigName = SuperClass->ClassConfigName;
		}
	}
	for (int32 Index = 0; Index < Params.NumInterfaces; ++Index)
	{
		const FImplementedInterfaceParams& Interface = Params.Interfaces[Index];
		NewClass->Interfaces.Emplace(Interface.ClassFn(), Interface.PointerOffset, Interface.bImplementedByK2);
	}
	AddProperties(NewClass, Params.Properties, Params.NumProperties);
	for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
	{
		UFunction* Function = NewFunction(NewClass, Params.Functions[Index]);
		NewClass->AddFunctionToFunctionMap(Function, Function->GetFName());
	}
	NewClass->ClassFlags |= CLASS_Constructed;
	UE_LOG(LogUObject, Verbose, TEXT("Built class %s"), *NewClass->GetPathName());
	return NewClass;
}

UScriptStruct* ConstructUScriptStruct(UScriptStruct*& Singleton, const FStructParams& Params)
{
	if (Singleton)
	{
		return Singleton;
	}
	UPackage* Package = FindOrConstructCompiledInPackage(Params.PackageName);
	if (Singleton)
	{
		return Singleton;
	}
	UScriptStruct* Struct = static_cast<UScriptStruct*>(
	    StaticConstructReflectionObject(UScriptStruct::StaticClass(), Package, StripPrefix(Params.CppName, "F")));
	Singleton = Struct;
	Struct->CppName = Params.CppName;
	Struct->SetStructOps(Params.Ops);
	if (Params.SuperFn)
	{
		Struct->SetSuperStruct(Params.SuperFn());
	}
	AddProperties(Struct, Params.Properties, Params.NumProperties);
	UE_LOG(LogUObject, Verbose, TEXT("Built struct %s"), *Struct->GetPathName());
	return Struct;
}

UEnum* ConstructUEnum(UEnum*& Singleton, const FEnumParams& Params)
{
	if (Singleton)
	{
		return Singleton;
	}
	UPackage* Package = FindOrConstructCompiledInPackage(Params.PackageName);
	if (Singleton)
	{
		return Singleton;
	}
	UEnum* Enum =
	    static_cast<UEnum*>(StaticConstructReflectionObject(UEnum::StaticClass(), Package, FName(Params.CppName)));
	Singleton = Enum;
	TArray<TPair<FName, int64>> Names;
	for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
	{
		Names.Emplace(FName(Params.Enumerators[Index].Name), Params.Enumerators[Index].Value);
	}
	Enum->SetEnums(Names, Params.bIsEnumClass ? UEnum::ECppForm::EnumClass : UEnum::ECppForm::Regular);
	UE_LOG(LogUObject, Verbose, TEXT("Built enum %s"), *Enum->GetPathName());
	return Enum;
}

UPackage* ConstructUPackage(UPackage*& Singleton, const FPackageParams& Params)
{
	if (Singleton)
	{
		return Singleton;
	}
	UPackage* Package = CreatePackage(nullptr, Params.Name);
	// Set before the signatures are built: they ask for their package.
	Singleton = Package;
	Package->SetPackageFlags(Params.PackageFlags);
	for (int32 Index = 0; Index < Params.NumDelegateSignatures; ++Index)
	{
		Params.DelegateSignatureFns[Index]();
	}
	UE_LOG(LogUObject, Verbose, TEXT("Built package %s"), Params.Name);
	return Package;
}

UFunction* ConstructUDelegateFunction(UFunction*& Singleton, const FFunctionParams& Params, UObject* (*OuterFn)())
{
	if (Singleton)
	{
		return Singleton;
	}
	UObject* Outer = OuterFn();
	// Building the package builds its signatures, this one among them.
	if (Singleton)
	{
		return Singleton;
	}
	Singleton = NewFunction(Outer, Params);
	return Singleton;
}
}
