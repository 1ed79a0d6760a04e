#include "UObject/Class.h"

#include "UObject/UnrealType.h"

namespace
{
constexpr EPropertyFlags ParmPassingFlags = EPropertyFlags(CPF_OutParm | CPF_ReferenceParm | CPF_ReturnParm);
}

UFunction* UFunction::GetSuperFunction() const
{
	return static_cast<UFunction*>(GetSuperStruct());
}

UProperty* UFunction::GetReturnProperty() const
{
	for (UProperty* Property : GetOwnProperties())
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

bool UFunction::IsSignatureCompatibleWith(const UFunction* OtherFunction) const
{
	if (!OtherFunction)
	{
		return false;
	}
	const TArray<UProperty*>& Mine = GetOwnProperties();
	const TArray<UProperty*>& Theirs = OtherFunction->GetOwnProperties();
	if (Mine.Num() != Theirs.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < Mine.Num(); ++Index)
	{
		const UProperty* A = Mine[Index];
		const UProperty* B = Theirs[Index];
		if (A->GetKind() != B->GetKind() || A->GetOps() != B->GetOps() ||
		    (A->GetPropertyFlags() & ParmPassingFlags) != (B->GetPropertyFlags() & ParmPassingFlags))
		{
			return false;
		}
	}
	return true;
}

void UFunction::InitializeParms(void* Parms) const
{
	FMemory::Memzero(Parms, SIZE_T(ParmsSize));
	for (UProperty* Property : GetOwnProperties())
	{
		Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Parms));
	}
}

void UFunction::CopyParms(void* Dest, const void* Src) const
{
	for (UProperty* Property : GetOwnProperties())
	{
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Dest),
		                            Property->ContainerPtrToValuePtr<void>(Src));
	}
}

void UFunction::DestroyParms(void* Parms) const
{
	for (UProperty* Property : GetOwnProperties())
	{
		Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Parms));
	}
}

void UFunction::AddCppProperty(UProperty* Property)
{
	Super::AddCppProperty(Property);
	++NumParms;
	if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
	{
		ReturnValueOffset = Property->GetOffset_ForInternal();
	}
}
