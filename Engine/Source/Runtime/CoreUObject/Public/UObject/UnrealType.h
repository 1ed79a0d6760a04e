#pragma once

// A reflected field of a struct, class or parameter record: name, kind, flags, offset, the C++
// operations of its type, the inner properties of containers, and the class, struct, enum or
// delegate signature it refers to (resolved on first use, so classes may refer to each other).
//
//   for (TFieldIterator<UProperty> It(Object->GetClass()); It; ++It)
//   {
//   	if (It->GetKind() == EPropertyKind::Float)
//   	{
//   		float* Value = It->ContainerPtrToValuePtr<float>(Object);
//   	}
//   }

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/CodeGenParams.h"
#include "UObject/FieldIterator.h"
#include "UObject/PropertyOps.h"

class COREUOBJECT_API UProperty : public UField
{
public:
	typedef UProperty ThisClass;
	typedef UField Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UProperty>(X); }

	UProperty() {}

	EPropertyKind GetKind() const { return Kind; }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const
	{
		return (PropertyFlags & FlagsToCheck) == FlagsToCheck;
	}
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetSize() const { return Ops->Size; }
	int32 GetMinAlignment() const { return Ops->Alignment; }
	const FPropertyOps* GetOps() const { return Ops; }
	// As the declaration writes it ("TArray<UBaseAbilityComponent*>").
	const FString& GetCPPType() const { return CppType; }

	// Object, WeakObject: the class referred to. Class: the meta class (T of TSubclassOf<T>; UObject
	// for a plain UClass*). Null for other kinds.
	UClass* GetPropertyClass() const;
	// Struct: the struct type.
	UScriptStruct* GetStruct() const;
	// Enum: the enum type.
	UEnum* GetEnum() const;
	// MulticastDelegate: the signature.
	UFunction* GetSignatureFunction() const;
	// Array: the element; Map: the key.
	UProperty* GetInner() const { return Inner; }
	// Map: the value.
	UProperty* GetValueInner() const { return ValueInner; }

	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* Container) const
	{
		return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal);
	}
	template <typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* Container) const
	{
		return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal);
	}

	// On the value itself (not the container).
	void InitializeValue(void* Dest) const { Ops->Construct(Dest); }
	void DestroyValue(void* Dest) const { Ops->Destruct(Dest); }
	void CopyCompleteValue(void* Dest, const void* Src) const { Ops->Copy(Dest, Src); }
	// False where the type has no equality.
	bool Identical(const void* A, const void* B) const { return Ops->Identical && Ops->Identical(A, B); }

	// Fills the description; the referred types are resolved from the functions on first use.
	void Init(EPropertyKind InKind, EPropertyFlags InFlags, int32 InOffset, const FPropertyOps* InOps,
	          const FString& InCppType);
	void SetTypeFunctions(UClass* (*InClassFn)(), UScriptStruct* (*InStructFn)(), UEnum* (*InEnumFn)(),
	                      UFunction* (*InSignatureFn)());
	void SetInners(UProperty* InInner, UProperty* InValueInner);
	// A property of the same name and description (inners included) inside NewOuter: for the
	// parameters of a function made at run time that overrides or matches this one's owner.
	UProperty* DuplicateInto(UObject* NewOuter) const;

	EPropertyFlags PropertyFlags = CPF_None;

private:
	EPropertyKind Kind = EPropertyKind::Bool;
	int32 Offset_Internal = 0;
	const FPropertyOps* Ops = nullptr;
	FString CppType;
	UProperty* Inner = nullptr;
	UProperty* ValueInner = nullptr;
	UClass* (*ClassFn)() = nullptr;
	UScriptStruct* (*StructFn)() = nullptr;
	UEnum* (*EnumFn)() = nullptr;
	UFunction* (*SignatureFn)() = nullptr;
	mutable UClass* PropertyClass = nullptr;
	mutable UScriptStruct* Struct = nullptr;
	mutable UEnum* Enum = nullptr;
	mutable UFunction* SignatureFunction = nullptr;
};
