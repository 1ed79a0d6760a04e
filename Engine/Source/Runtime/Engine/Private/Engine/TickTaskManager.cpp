#include "TickTaskManager.h"

#include "TickTaskLevel.h"

namespace
{
ETickingGroup ClampGroup(ETickingGroup Group)
{
	return Group < TG_MAX ? Group : TG_PostUpdateWork;
}
}

void FTickTaskManager::StartFrame(uint64 InFrame, float InDeltaSeconds, ELevelTick InTickType,
                                  const TArray<FTickTaskLevel*>& Levels)
{
	Frame = InFrame;
	DeltaSeconds = InDeltaSeconds;
	TickType = InTickType;
	CurrentGroup = TG_PrePhysics;
	Cursors.Reset();
	for (FTickTaskLevel* Level : Levels)
	{
		Level->Compact();
		Cursors.Add({Level, 0});
	}
	TArray<FTickFunction*> Unused[2];
	GatherNewlyRegistered(true, Unused);
}

void FTickTaskManager::RunTickGroup(ETickingGroup Group)
{
	CurrentGroup = Group;
	for (TArray<FTickFunction*>& Functions : Groups[Group])
	{
		for (int32 Index = 0; Index < Functions.Num(); ++Index)
		{
			Visit(*Functions[Index]);
		}
		Functions.Reset();
	}
	TArray<FTickFunction*> RunNow[2];
	while (GatherNewlyRegistered(false, RunNow))
	{
		for (TArray<FTickFunction*>& Functions : RunNow)
		{
			for (FTickFunction* TickFunction : Functions)
			{
				Visit(*TickFunction);
			}
			Functions.Reset();
		}
	}
	ReleaseWaiting();
}

void FTickTaskManager::EndFrame()
{
	for (TArray<FTickFunction*>(&Group)[2] : Groups)
	{
		Group[0].Reset();
		Group[1].Reset();
	}
	Cursors.Reset();
}

bool FTickTaskManager::IsRunnable(const FTickFunction& TickFunction) const
{
	return TickFunction.IsTickFunctionRegistered() && TickFunction.bEnabled && TickFunction.TickedFrame != Frame &&
	       (TickType != LEVELTICK_PauseTick || TickFunction.bTickEvenWhenPaused);
}

bool FTickTaskManager::IsPending(const FTickFunction* Prerequisite, const FTickFunction& Dependent) const
{
	return Prerequisite && Prerequisite != &Dependent && IsRunnable(*Prerequisite) &&
	       ClampGroup(Prerequisite->TickGroup) == CurrentGroup;
}

FTickFunction* FTickTaskManager::FindPendingPrerequisite(const FTickFunction& TickFunction) const
{
	for (const FTickPrerequisite& Prerequisite : TickFunction.Prerequisites)
	{
		FTickFunction* Other = Prerequisite.Get();
		if (IsPending(Other, TickFunction))
		{
			return Other;
		}
	}
	FTickFunction* Owner = TickFunction.ImplicitPrerequisite;
	if (IsPending(Owner, TickFunction))
	{
		// The owner may ask to tick after this component instead.
		const bool bOwnerWaitsForThis = Owner->Prerequisites.ContainsByPredicate(
		    [&TickFunction](const FTickPrerequisite& Prerequisite)
		    { return Prerequisite.PrerequisiteTickFunction == &TickFunction; });
		if (!bOwnerWaitsForThis)
		{
			return Owner;
		}
	}
	return nullptr;
}

void FTickTaskManager::Visit(FTickFunction& TickFunction)
{
	if (!IsRunnable(TickFunction))
	{
		return;
	}
	if (FTickFunction* Blocker = FindPendingPrerequisite(TickFunction))
	{
		if (Blocker->WaitingDependents.IsEmpty())
		{
			Blockers.Add(Blocker);
		}
		Blocker->WaitingDependents.AddUnique(&TickFunction);
		return;
	}
	Run(TickFunction);
}

void FTickTaskManager::Run(FTickFunction& TickFunction)
{
	TickFunction.TickedFrame = Frame;
	TickFunction.ExecuteTick(DeltaSeconds, TickType);
	// An actor's components of this group go right after it, whatever their place in the list.
	// By index: a component registered by the tick is appended and runs too.
	for (int32 Index = 0; Index < TickFunction.ImplicitDependents.Num(); ++Index)
	{
		FTickFunction* Component = TickFunction.ImplicitDependents[Index];
		if (ClampGroup(Component->TickGroup) == CurrentGroup)
		{
			Visit(*Component);
		}
	}
	if (!TickFunction.WaitingDependents.IsEmpty())
	{
		const TArray<FTickFunction*> Ready = MoveTemp(TickFunction.WaitingDependents);
		TickFunction.WaitingDependents.Reset();
		for (FTickFunction* Dependent : Ready)
		{
			Visit(*Dependent);
		}
	}
}

bool FTickTaskManager::GatherNewlyRegistered(bool bAtFrameStart, TArray<FTickFunction*> (&OutRunNow)[2])
{
	bool bAnyNow = false;
	for (FLevelCursor& Cursor : Cursors)
	{
		while (Cursor.NextSlot < Cursor.Level->NumSlots())
		{
			FTickFunction* TickFunction = Cursor.Level->Get(Cursor.NextSlot++);
			if (!TickFunction || !IsRunnable(*TickFunction))
			{
				continue;
			}
			const ETickingGroup Group = ClampGroup(TickFunction->TickGroup);
			const int32 Priority = TickFunction->bHighPriority ? 0 : 1;
			if (bAtFrameStart || Group > CurrentGroup)
			{
				Groups[Group][Priority].Add(TickFunction);
			}
			else
			{
				OutRunNow[Priority].Add(TickFunction);
				bAnyNow = true;
			}
		}
	}
	return bAnyNow;
}

void FTickTaskManager::ReleaseWaiting()
{
	while (!Blockers.IsEmpty())
	{
		const TArray<FTickFunction*> Pending = MoveTemp(Blockers);
		Blockers.Reset();
		for (FTickFunction* Blocker : Pending)
		{
			const TArray<FTickFunction*> Waiting = MoveTemp(Blocker->WaitingDependents);
			Blocker->WaitingDependents.Reset();
			for (FTickFunction* Dependent : Waiting)
			{
				if (IsRunnable(*Dependent))
				{
					Run(*Dependent);
				}
			}
		}
	}
}
