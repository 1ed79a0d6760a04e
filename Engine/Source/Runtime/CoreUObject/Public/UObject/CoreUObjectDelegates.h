#pragma once

// Observers of the object runtime, for tracing. Each is called only while set; unset, the cost is
// one test of an empty function at the call site.
//
//   FCoreUObjectDelegates::OnProcessBlueprintEvent = [](UObject* Object, UFunction* Event, void* Parms) {...};
//   FCoreUObjectDelegates::OnMulticastDelegateBroadcast = [](const FMulticastDelegateBroadcast& B) {...};
//   ... later: FCoreUObjectDelegates::OnProcessBlueprintEvent = nullptr;

#include "CoreMinimal.h"

class UObject;
class UFunction;
class UProperty;
class FMulticastScriptDelegate;

struct FMulticastDelegateBroadcast
{
	const FMulticastScriptDelegate* Delegate;
	// The live object whose memory holds the delegate and its delegate property there; null for a
	// delegate that lives outside any object.
	UObject* Owner;
	UProperty* Property;
	// The property's signature: what Parms is laid out as. Null without a property.
	UFunction* Signature;
	void* Parms;
};

class COREUOBJECT_API FCoreUObjectDelegates
{
public:
	// ProcessEvent of a function with FUNC_BlueprintEvent, before it runs.
	static TFunction<void(UObject* Object, UFunction* Function, void* Parms)> OnProcessBlueprintEvent;
	// Every broadcast of a dynamic multicast delegate, before the bindings run.
	static TFunction<void(const FMulticastDelegateBroadcast& Broadcast)> OnMulticastDelegateBroadcast;
};
