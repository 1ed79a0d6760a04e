#pragma once

// The reflection types: UField, UStruct, UScriptStruct, UFunction, UEnum and UClass.
//
// A class has a registered name (the C++ name without its one-letter prefix: AMyActor is
// "MyActor"), native size, flags, config name, a super class, the interfaces it implements,
// properties, functions and a default object. Compiled-in classes are built from the tables that
// HeaderTool writes (CodeGenParams.h); content makes classes at run time from a native parent and
// applies its defaults through InitPropertiesFromClassDefaults.
//
// A function's parameters are its properties, laid out as a parameter record with ReturnValue
// last; a script body (content) or a native entry runs it:
//
//   UFunction* Fn = Object->FindFunctionChecked(TEXT("Toggle"));
//   AMyActor::MyActor_eventToggle_Parms Parms{};   // or Fn->ParmsSize bytes and InitializeParms
//   Parms.Amount = 2.f;
//   Object->ProcessEvent(Fn, &Parms);
//
// Enumerators of an enum class are registered with the enum's name in front ("EMyState::VE_On");
// lookups by name accept both that and the short name.

#include "CoreMinimal.h"
#include "UObject/CodeGenParams.h"
#include "UObject/Object.h"

class UProperty;
class UStruct;
struct FPropertyOps;

// Base of the reflection objects that belong to a struct or class.
class COREUOBJECT_API UField : public UObject
{
public:
	typedef UField ThisClass;
	typedef UObject Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UField>(X); }

	UField() {}

	// The nearest class (or struct) in the outer chain, this one included.
	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;
};

// A reflected layout: an ordered list of properties over memory of a known size, with an optional
// super struct whose properties come first in memory.
class COREUOBJECT_API UStruct : public UField
{
public:
	typedef UStruct ThisClass;
	typedef UField Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UStruct>(X); }

	UStruct() {}

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	// The struct whose properties this one inherits: the super struct, except for functions (whose
	// super is the function they override, with parameters of their own).
	virtual UStruct* GetInheritanceSuper() const { return SuperStruct; }
	// This struct, or one of its supers, is SomeBase.
	bool IsChildOf(const UStruct* SomeBase) const;
	template <class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const { return PropertiesSize; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }

	// The properties this struct declares, in declaration order (supers' not included; see
	// TFieldIterator for both).
	const TArray<UProperty*>& GetOwnProperties() const { return OwnProperties; }
	// Appends a property this struct declares.
	virtual void AddCppProperty(UProperty* Property);
	// Own properties first, then the supers'.
	UProperty* FindPropertyByName(FName InName) const;

	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

private:
	UStruct* SuperStruct = nullptr;
	TArray<UProperty*> OwnProperties;
};

// A reflected value struct (USTRUCT or a core math type), with the C++ operations of its type.
class COREUOBJECT_API UScriptStruct : public UStruct
{
public:
	typedef UScriptStruct ThisClass;
	typedef UStruct Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UScriptStruct>(X); }

	UScriptStruct() {}

	const FString& GetCppName() const { return CppName; }
	const FPropertyOps* GetStructOps() const { return StructOps; }
	void SetStructOps(const FPropertyOps* InOps);

	// Constructs ArrayDim values at Dest (uninitialised memory).
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;

	FString CppName;

private:
	const FPropertyOps* StructOps = nullptr;
};

// A body given by content: receives the object, the function and the parameter record.
using FFunctionScriptBody = TFunction<void(UObject* Context, UFunction* Function, void* Parms)>;

class COREUOBJECT_API UFunction : public UStruct
{
public:
	typedef UFunction ThisClass;
	typedef UStruct Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UFunction>(X); }

	UFunction() {}

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const
	{
		return (FunctionFlags & FlagsToCheck) == FlagsToCheck;
	}

	// The function of a super class (or of an implemented interface) that this one overrides.
	UFunction* GetSuperFunction() const;
	// The ReturnValue parameter, or null.
	UProperty* GetReturnProperty() const;

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	bool HasScriptBody() const { return bool(ScriptBody); }
	const FFunctionScriptBody& GetScriptBody() const { return ScriptBody; }
	void SetScriptBody(FFunctionScriptBody InBody) { ScriptBody = std::move(InBody); }

	// Same parameters in the same order: count, kinds, C++ types and passing (out, reference,
	// return). Names may differ.
	bool IsSignatureCompatibleWith(const UFunction* OtherFunction) const;

	// Parameter records of ParmsSize bytes at GetMinAlignment(): construct every parameter in
	// uninitialised memory, copy every parameter, destroy every parameter.
	void InitializeParms(void* Parms) const;
	void CopyParms(void* Dest, const void* Src) const;
	void DestroyParms(void* Parms) const;

	// Appends a parameter; keeps NumParms and ReturnValueOffset up to date.
	virtual void AddCppProperty(UProperty* Property) override;
	virtual UStruct* GetInheritanceSuper() const override { return nullptr; }

	EFunctionFlags FunctionFlags = FUNC_None;
	int32 NumParms = 0;
	int32 ParmsSize = 0;
	int32 ReturnValueOffset = INDEX_NONE; // without a ReturnValue

private:
	FNativeFuncPtr Func = nullptr;
	FFunctionScriptBody ScriptBody;
};

class COREUOBJECT_API UEnum : public UField
{
public:
	typedef UEnum ThisClass;
	typedef UField Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UEnum>(X); }

	enum class ECppForm : uint8
	{
		Regular,
		EnumClass,
	};

	UEnum() {}

	ECppForm GetCppForm() const { return CppForm; }
	void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm);

	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	int32 GetIndexByName(FName InName) const;
	int32 GetIndexByValue(int64 InValue) const;
	// The registered (full) name; NAME_None for a value that is not an enumerator.
	FName GetNameByValue(int64 InValue) const;
	// The enumerator without the enum's name ("VE_On").
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 InValue) const;
	// INDEX_NONE for an unknown name.
	int64 GetValueByName(FName InName) const;
	int64 GetValueByNameString(const FString& InName) const;
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }

private:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
};

namespace EIncludeSuperFlag
{
enum Type
{
	ExcludeSuper,
	IncludeSuper
};
}

struct FImplementedInterface
{
	UClass* Class = nullptr;       // the U side of the interface
	int32 PointerOffset = 0;       // of the native part inside an implementing object
	bool bImplementedByK2 = false; // implemented in content: no native part

	FImplementedInterface() = default;
	FImplementedInterface(UClass* InClass, int32 InOffset, bool bInImplementedByK2)
	    : Class(InClass), PointerOffset(InOffset), bImplementedByK2(bInImplementedByK2)
	{
	}
};

class COREUOBJECT_API UClass : public UStruct
{
public:
	typedef UClass ThisClass;
	typedef UStruct Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UClass>(X); }

	typedef void (*ClassConstructorType)(const FObjectInitializer&);

	UClass() {}

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	// The C++ name ("AMyActor"); a content class has its registered name here.
	const FString& GetCppName() const { return CppName; }

	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	EClassFlags GetClassFlags() const { return ClassFlags; }
	FName GetConfigName() const { return ClassConfigName; }

	// Made on first use, after the super class's default object.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}

	// This class or one of its supers lists the interface (or one derived from it), natively or in
	// content.
	bool ImplementsInterface(const UClass* SomeInterface) const;

	// Own functions, then those of the interfaces this class lists, then the same for each super
	// class in turn.
	UFunction* FindFunctionByName(FName InName,
	                              EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	// Own functions in the order they were added.
	const TMap<FName, UFunction*>& GetFunctionMap() const { return FuncMap; }

	// Applies the defaults that content set for this class, root class first, to an object just
	// constructed natively (NewObject calls it between the constructor and PostInitProperties).
	// Native classes have none.
	virtual void InitPropertiesFromClassDefaults(UObject* Object) const;

	// Resolves what depends on other classes: the inherited flags (CLASS_HasInstancedReference
	// among them) and the functions that own functions override. Compiled-in classes are linked
	// by ProcessNewlyLoadedUObjects; a class made at run time is linked once it is filled in, after
	// its super class.
	void LinkClass();

	ClassConstructorType ClassConstructor = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	FName ClassConfigName;
	TArray<FImplementedInterface> Interfaces;
	FString CppName;
	// Counter for unique object names of this class.
	int32 ClassUnique = 0;
	mutable UObject* ClassDefaultObject = nullptr;

private:
	UObject* CreateDefaultObject() const;
	UFunction* FindFunctionAtThisLevel(FName InName) const;

	TMap<FName, UFunction*> FuncMap;
};

#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
