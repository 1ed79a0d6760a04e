#include "UObject/Class.h"

#include "UObject/PropertyOps.h"

void UScriptStruct::SetStructOps(const FPropertyOps* InOps)
{
	check(InOps);
	StructOps = InOps;
	SetPropertiesSize(InOps->Size);
	SetMinAlignment(InOps->Alignment);
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		StructOps->Construct(static_cast<uint8*>(Dest) + Index * StructOps->Size);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		StructOps->Destruct(static_cast<uint8*>(Dest) + Index * StructOps->Size);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		StructOps->Copy(static_cast<uint8*>(Dest) + Index * StructOps->Size,
		                static_cast<const uint8*>(Src) + Index * StructOps->Size);
	}
}
