#include "UObject/CoreUObjectDelegates.h"

TFunction<void(UObject* Object, UFunction* Function, void* Parms)> FCoreUObjectDelegates::OnProcessBlueprintEvent;
TFunction<void(const FMulticastDelegateBroadcast& Broadcast)> FCoreUObjectDelegates::OnMulticastDelegateBroadcast;
