#pragma once

// Runs one world's tick functions for a frame, group by group.
//
//   Manager.StartFrame(Frame, DeltaSeconds, LEVELTICK_All, Levels);
//   for (each group) Manager.RunTickGroup(Group);
//   Manager.EndFrame();
//
// Inside a group: the high-priority functions, then the others, each set in registration order.
// A function whose prerequisite (an explicit one, or its owner's actor tick) is still to run in the
// same group waits and runs right after it. Functions registered while a group runs (actors spawned
// by a tick) still run this frame: right after that group if their own group has been reached,
// else in their group. A prerequisite in another group orders nothing: groups already order them.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

class FTickTaskLevel;

class FTickTaskManager
{
public:
	void StartFrame(uint64 InFrame, float InDeltaSeconds, ELevelTick InTickType, const TArray<FTickTaskLevel*>& Levels);
	void RunTickGroup(ETickingGroup Group);
	void EndFrame();

private:
	struct FLevelCursor
	{
		FTickTaskLevel* Level;
		// The first slot not yet sorted into a group this frame.
		int32 NextSlot;
	};

	bool IsRunnable(const FTickFunction& TickFunction) const;
	bool IsPending(const FTickFunction* Prerequisite, const FTickFunction& Dependent) const;
	FTickFunction* FindPendingPrerequisite(const FTickFunction& TickFunction) const;
	void Visit(FTickFunction& TickFunction);
	void Run(FTickFunction& TickFunction);
	// Sorts what was registered since the last look into the groups still to come; what belongs to
	// the current group or an earlier one goes to OutRunNow. Returns whether OutRunNow got any.
	bool GatherNewlyRegistered(bool bAtFrameStart, TArray<FTickFunction*> (&OutRunNow)[2]);
	// Runs the functions that still wait for a prerequisite that will not run in this group (it was
	// disabled, or the prerequisites form a cycle).
	void ReleaseWaiting();

	TArray<FLevelCursor> Cursors;
	// Per group: [0] high priority, [1] normal priority.
	TArray<FTickFunction*> Groups[TG_MAX][2];
	TArray<FTickFunction*> Blockers;
	uint64 Frame = 0;
	float DeltaSeconds = 0.f;
	ELevelTick TickType = LEVELTICK_All;
	ETickingGroup CurrentGroup = TG_PrePhysics;
};
