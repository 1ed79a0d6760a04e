#pragma once

// The Blueprint events of the object life cycle (ReceiveBeginPlay, ReceiveTick, ...) can only have
// an implementation in a content class: for native classes they are not fired at all, which keeps
// the ticks of native objects and the traces of a run free of calls that do nothing.

#include "UObject/Object.h"

inline bool ShouldFireLifecycleEvents(const UObject* Object)
{
	const UClass* Class = Object->GetClass();
	return Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint) || !Class->HasAnyClassFlags(CLASS_Native);
}
