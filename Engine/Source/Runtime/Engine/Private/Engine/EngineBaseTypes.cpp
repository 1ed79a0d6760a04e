#include "Engine/EngineBaseTypes.h"

#include "Engine/Level.h"
#include "TickTaskLevel.h"

FTickFunction::~FTickFunction()
{
	UnRegisterTickFunction();
}

void FTickFunction::RegisterTickFunction(ULevel* Level)
{
	check(Level);
	if (!IsTickFunctionRegistered())
	{
		Level->TickTaskLevel->AddTickFunction(*this);
		if (ImplicitPrerequisite)
		{
			ImplicitPrerequisite->ImplicitDependents.AddUnique(this);
		}
	}
}

void FTickFunction::UnRegisterTickFunction()
{
	if (IsTickFunctionRegistered())
	{
		TickTaskLevel->RemoveTickFunction(*this);
	}
	WaitingDependents.Reset();
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	bEnabled = bInEnabled;
}

void FTickFunction::SetPriorityIncludingPrerequisites(bool bInHighPriority)
{
	bHighPriority = bInHighPriority;
}

void FTickFunction::AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	if (TargetObject && &TargetTickFunction != this)
	{
		Prerequisites.AddUnique(FTickPrerequisite(TargetObject, TargetTickFunction));
	}
}

void FTickFunction::RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	Prerequisites.RemoveSingle(FTickPrerequisite(TargetObject, TargetTickFunction));
}
