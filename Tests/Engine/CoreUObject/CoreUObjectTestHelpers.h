#pragma once

// Helpers of the object runtime tests: boot the reflection data once, and make content-style classes
// (a run-time subclass of a native class, with functions that have script bodies).

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace CoreUObjectTests
{
// Builds what the static registrants queued, once per process.
inline void EnsureUObjectsLoaded()
{
	static const bool bLoaded = []
	{
		ProcessNewlyLoadedUObjects();
		return true;
	}();
	(void)bLoaded;
}

inline UPackage* GetTestContentPackage()
{
	return CreatePackage(nullptr, TEXT("/Game/CoreUObjectTests"));
}

// A class made at run time from a native parent, as content makes its classes.
inline UClass* MakeContentClass(UClass* Parent, const TCHAR* BaseName, UClass* ClassOfClass = UClass::StaticClass())
{
	UPackage* Package = GetTestContentPackage();
	UClass* NewClass = static_cast<UClass*>(StaticConstructObject_Internal(
	    ClassOfClass, Package, MakeUniqueObjectName(Package, ClassOfClass, FName(BaseName))));
	NewClass->SetSuperStruct(Parent);
	NewClass->CppName = NewClass->GetName();
	NewClass->ClassFlags = CLASS_CompiledFromBlueprint;
	NewClass->ClassConstructor = Parent->ClassConstructor;
	NewClass->SetPropertiesSize(Parent->GetPropertiesSize());
	NewClass->SetMinAlignment(Parent->GetMinAlignment());
	NewClass->LinkClass();
	return NewClass;
}

// A function of Class with Signature's parameters and a script body, as content overrides or
// implements an event.
inline UFunction* AddScriptFunction(UClass* Class, const UFunction* Signature, FFunctionScriptBody Body)
{
	UFunction* Function = NewObject<UFunction>(Class, Signature->GetFName());
	Function->FunctionFlags = Signature->FunctionFlags & ~FUNC_Native;
	Function->ParmsSize = Signature->ParmsSize;
	Function->SetPropertiesSize(Signature->GetPropertiesSize());
	Function->SetMinAlignment(Signature->GetMinAlignment());
	for (const UProperty* Parameter : Signature->GetOwnProperties())
	{
		Function->AddCppProperty(Parameter->DuplicateInto(Function));
	}
	Function->SetScriptBody(MoveTemp(Body));
	Class->AddFunctionToFunctionMap(Function, Function->GetFName());
	Class->LinkClass();
	return Function;
}
}
