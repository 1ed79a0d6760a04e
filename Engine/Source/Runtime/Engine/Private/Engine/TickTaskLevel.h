#pragma once

// The tick functions registered with one level, in registration order.
//
// Unregistering leaves a hole so that the order of the rest stays put and no slot moves while a
// frame runs; holes are squeezed out by Compact, which the world calls between frames.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

class FTickTaskLevel
{
public:
	FTickTaskLevel() = default;
	~FTickTaskLevel();
	FTickTaskLevel(const FTickTaskLevel&) = delete;
	FTickTaskLevel& operator=(const FTickTaskLevel&) = delete;

	void AddTickFunction(FTickFunction& TickFunction);
	void RemoveTickFunction(FTickFunction& TickFunction);

	// Slots, holes included: the bound for Get.
	int32 NumSlots() const { return TickFunctions.Num(); }
	// Null for a hole.
	FTickFunction* Get(int32 Slot) const { return TickFunctions[Slot]; }
	int32 NumRegistered() const { return TickFunctions.Num() - NumHoles; }

	// Only between frames: moves the functions into consecutive slots, keeping their order.
	void Compact();

	// Unregisters every function (the level is going away).
	void UnregisterAll();

private:
	// The function leaves this level and its implicit prerequisite's list.
	void Unlink(FTickFunction& TickFunction);

	TArray<FTickFunction*> TickFunctions;
	int32 NumHoles = 0;
};
