#pragma once

// Dynamic (reflected) delegates: bindings by object and function name, called through
// ProcessEvent, so content functions bind exactly like native UFUNCTIONs.
//
//   FScriptDelegate Binding;
//   Binding.BindUFunction(Listener, TEXT("OnHit"));
//   Delegate.AddUnique(Binding);
//   Delegate.ProcessMulticastDelegate<UObject>(&Parms);   // what a typed Broadcast does
//
// Typed delegates (DECLARE_DYNAMIC_MULTICAST_DELEGATE_*, see DynamicMulticastDelegate.h) derive
// from FMulticastScriptDelegate and add the compile-time checked AddDynamic family.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class UObject;
class UFunction;

class COREUOBJECT_API FScriptDelegate
{
public:
	FScriptDelegate() = default;

	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	void Unbind();
	// The object is alive and has the function.
	bool IsBound() const;
	bool IsBoundToObject(const UObject* InObject) const;
	// The binding can go: no function name, or the object is freed.
	bool IsCompactable() const;

	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }

	// Calls the bound function with a parameter record laid out as its parameters; fatal when
	// unbound.
	template <class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		ProcessDelegateInternal(Parameters);
	}

	bool operator==(const FScriptDelegate& Other) const
	{
		return Object == Other.Object && FunctionName == Other.FunctionName;
	}
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
	friend class FMulticastScriptDelegate;
	void ProcessDelegateInternal(void* Parameters) const;

	FWeakObjectPtr Object;
	FName FunctionName;
};

class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	FMulticastScriptDelegate() = default;

	// Has at least one binding (live or not).
	bool IsBound() const { return InvocationList.Num() > 0; }
	bool Contains(const FScriptDelegate& InDelegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;

	// Appends the binding; a binding already present is added again, with a warning.
	void Add(const FScriptDelegate& InDelegate);
	// Appends the binding unless present; then drops bindings whose object is gone.
	void AddUnique(const FScriptDelegate& InDelegate);
	void Remove(const FScriptDelegate& InDelegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void RemoveAll(const UObject* Object);
	void Clear() { InvocationList.Empty(); }

	// The live objects bound, in binding order.
	TArray<UObject*> GetAllObjects() const;
	const TArray<FScriptDelegate>& GetInvocationList() const { return InvocationList; }

	// Calls every binding in order with its own copy of the parameter record, skipping objects that
	// are freed or pending kill. Bindings added or removed meanwhile take effect next time.
	template <class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		ProcessMulticastDelegateInternal(Parameters);
	}

	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

private:
	void ProcessMulticastDelegateInternal(void* Parameters) const;
	void CompactInvocationList();

	TArray<FScriptDelegate> InvocationList;
};
