#include "UObject/ScriptDelegates.h"

#include "UObjectAllocator.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/UnrealType.h"

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = NAME_None;
}

bool FScriptDelegate::IsBound() const
{
	if (FunctionName.IsNone())
	{
		return false;
	}
	UObject* Target = Object.Get();
	return Target && Target->FindFunction(FunctionName);
}

bool FScriptDelegate::IsBoundToObject(const UObject* InObject) const
{
	return InObject && Object == FWeakObjectPtr(InObject);
}

bool FScriptDelegate::IsCompactable() const
{
	return FunctionName.IsNone() || !Object.Get(true);
}

void FScriptDelegate::ProcessDelegateInternal(void* Parameters) const
{
	UObject* Target = Object.Get();
	checkf(Target && !FunctionName.IsNone(),
	       TEXT("ProcessDelegate: the delegate (function %s) is not bound to a live object"), *FunctionName.ToString());
	UFunction* Function = Target->FindFunctionChecked(FunctionName);
	Target->ProcessEvent(Function, Parameters);
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	return InvocationList.Contains(InDelegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	return InvocationList.ContainsByPredicate(
	    [InObject, InFunctionName](const FScriptDelegate& Binding)
	    { return Binding.IsBoundToObject(InObject) && Binding.GetFunctionName() == InFunctionName; });
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& InDelegate)
{
	CompactInvocationList();
	UE_CLOG(Contains(InDelegate), LogUObject, Warning, TEXT("Delegate already bound to %s of %s; binding it again"),
	        *InDelegate.GetFunctionName().ToString(),
	        InDelegate.GetUObject() ? *InDelegate.GetUObject()->GetFullName() : TEXT("None"));
	InvocationList.Add(InDelegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	if (!Contains(InDelegate))
	{
		InvocationList.Add(InDelegate);
	}
	CompactInvocationList();
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	InvocationList.RemoveSingle(InDelegate);
	CompactInvocationList();
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	const int32 Index = InvocationList.IndexOfByPredicate(
	    [InObject, InFunctionName](const FScriptDelegate& Binding)
	    { return Binding.IsBoundToObject(InObject) && Binding.GetFunctionName() == InFunctionName; });
	if (Index != INDEX_NONE)
	{
		InvocationList.RemoveAt(Index);
	}
	CompactInvocationList();
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Object)
{
	InvocationList.RemoveAll([Object](const FScriptDelegate& Binding) { return Binding.IsBoundToObject(Object); });
	CompactInvocationList();
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Objects;
	for (const FScriptDelegate& Binding : InvocationList)
	{
		if (UObject* Object = Binding.GetUObject())
		{
			Objects.Add(Object);
		}
	}
	return Objects;
}

void FMulticastScriptDelegate::CompactInvocationList()
{
	InvocationList.RemoveAll([](const FScriptDelegate& Binding) { return Binding.IsCompactable(); });
}

namespace
{
void NotifyBroadcast(const FMulticastScriptDelegate* Delegate, void* Parameters)
{
	FMulticastDelegateBroadcast Broadcast{Delegate, nullptr, nullptr, nullptr, Parameters};
	if (FindDelegateOwner(Delegate, Broadcast.Owner, Broadcast.Property))
	{
		Broadcast.Signature = Broadcast.Property->GetSignatureFunction();
	}
	FCoreUObjectDelegates::OnMulticastDelegateBroadcast(Broadcast);
}

// Runs one binding on its own copy of the record, so that it cannot change what later bindings get.
void CallBinding(UObject* Target, UFunction* Function, void* Parameters)
{
	if (Function->ParmsSize == 0 || !Parameters)
	{
		Target->ProcessEvent(Function, Parameters);
		return;
	}
	constexpr int32 InlineSize = 256;
	constexpr int32 InlineAlignment = 16;
	alignas(InlineAlignment) uint8 InlineRecord[InlineSize];
	const bool bInline = Function->ParmsSize <= InlineSize && Function->GetMinAlignment() <= InlineAlignment;
	void* Record =
	    bInline ? InlineRecord : FMemory::Malloc(SIZE_T(Function->ParmsSize), uint32(Function->GetMinAlignment()));
	Function->InitializeParms(Record);
	Function->CopyParms(Record, Parameters);
	Target->ProcessEvent(Function, Record);
	Function->DestroyParms(Record);
	if (!bInline)
	{
		FMemory::Free(Record);
	}
}
}

void FMulticastScriptDelegate::ProcessMulticastDelegateInternal(void* Parameters) const
{
	if (UNLIKELY(bool(FCoreUObjectDelegates::OnMulticastDelegateBroadcast)))
	{
		NotifyBroadcast(this, Parameters);
	}
	if (InvocationList.Num() == 0)
	{
		return;
	}
	// A copy: bindings may add or remove bindings of this delegate while they run. Short lists are
	// copied to the stack.
	constexpr int32 NumInlineBindings = 8;
	FScriptDelegate InlineBindings[NumInlineBindings];
	TArray<FScriptDelegate> HeapBindings;
	const int32 NumBindings = InvocationList.Num();
	const FScriptDelegate* Bindings = InlineBindings;
	if (NumBindings <= NumInlineBindings)
	{
		for (int32 Index = 0; Index < NumBindings; ++Index)
		{
			InlineBindings[Index] = InvocationList[Index];
		}
	}
	else
	{
		HeapBindings = InvocationList;
		Bindings = HeapBindings.GetData();
	}
	for (int32 Index = 0; Index < NumBindings; ++Index)
	{
		const FScriptDelegate& Binding = Bindings[Index];
		UObject* Target = Binding.Object.Get();
		if (!Target)
		{
			continue;
		}
		if (UFunction* Function = Target->FindFunction(Binding.FunctionName))
		{
			CallBinding(Target, Function, Parameters);
		}
	}
}
