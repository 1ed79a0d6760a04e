#include "UObject/UnrealType.h"

#include "UObjectAllocator.h"

void UProperty::Init(EPropertyKind InKind, EPropertyFlags InFlags, int32 InOffset, const FPropertyOps* InOps,
                     const FString& InCppType)
{
	checkf(InOps, TEXT("Property %s has no value operations"), *GetName());
	Kind = InKind;
	PropertyFlags = InFlags;
	Offset_Internal = InOffset;
	Ops = InOps;
	CppType = InCppType;
}

void UProperty::SetTypeFunctions(UClass* (*InClassFn)(), UScriptStruct* (*InStructFn)(), UEnum* (*InEnumFn)(),
                                 UFunction* (*InSignatureFn)())
{
	ClassFn = InClassFn;
	StructFn = InStructFn;
	EnumFn = InEnumFn;
	SignatureFn = InSignatureFn;
	PropertyClass = nullptr;
	Struct = nullptr;
	Enum = nullptr;
	SignatureFunction = nullptr;
}

void UProperty::SetInners(UProperty* InInner, UProperty* InValueInner)
{
	Inner = InInner;
	ValueInner = InValueInner;
}

UClass* UProperty::GetPropertyClass() const
{
	if (!PropertyClass && ClassFn)
	{
		PropertyClass = ClassFn();
	}
	return PropertyClass;
}

UScriptStruct* UProperty::GetStruct() const
{
	if (!Struct && StructFn)
	{
		Struct = StructFn();
	}
	return Struct;
}

UEnum* UProperty::GetEnum() const
{
	if (!Enum && EnumFn)
	{
		Enum = EnumFn();
	}
	return Enum;
}

UFunction* UProperty::GetSignatureFunction() const
{
	if (!SignatureFunction && SignatureFn)
	{
		SignatureFunction = SignatureFn();
	}
	return SignatureFunction;
}

UProperty* UProperty::DuplicateInto(UObject* NewOuter) const
{
	UProperty* Copy =
	    static_cast<UProperty*>(StaticConstructReflectionObject(UProperty::StaticClass(), NewOuter, GetFName()));
	Copy->Init(Kind, PropertyFlags, Offset_Internal, Ops, CppType);
	Copy->SetTypeFunctions(ClassFn, StructFn, EnumFn, SignatureFn);
	Copy->PropertyClass = PropertyClass;
	Copy->Struct = Struct;
	Copy->Enum = Enum;
	Copy->SignatureFunction = SignatureFunction;
	Copy->SetInners(Inner ? Inner->DuplicateInto(Copy) : nullptr,
	                ValueInner ? ValueInner->DuplicateInto(Copy) : nullptr);
	return Copy;
}
