#include "TickTaskLevel.h"

FTickTaskLevel::~FTickTaskLevel()
{
	UnregisterAll();
}

void FTickTaskLevel::AddTickFunction(FTickFunction& TickFunction)
{
	check(TickFunction.TickTaskLevel == nullptr);
	TickFunction.TickTaskLevel = this;
	TickFunction.RegistrationIndex = TickFunctions.Add(&TickFunction);
}

void FTickTaskLevel::Unlink(FTickFunction& TickFunction)
{
	if (TickFunction.ImplicitPrerequisite)
	{
		TickFunction.ImplicitPrerequisite->ImplicitDependents.RemoveSingle(&TickFunction);
	}
	TickFunction.TickTaskLevel = nullptr;
	TickFunction.RegistrationIndex = INDEX_NONE;
}

void FTickTaskLevel::RemoveTickFunction(FTickFunction& TickFunction)
{
	check(TickFunction.TickTaskLevel == this && TickFunctions[TickFunction.RegistrationIndex] == &TickFunction);
	TickFunctions[TickFunction.RegistrationIndex] = nullptr;
	++NumHoles;
	Unlink(TickFunction);
}

void FTickTaskLevel::Compact()
{
	if (NumHoles == 0)
	{
		return;
	}
	int32 Write = 0;
	for (int32 Read = 0; Read < TickFunctions.Num(); ++Read)
	{
		if (FTickFunction* TickFunction = TickFunctions[Read])
		{
			TickFunction->RegistrationIndex = Write;
			TickFunctions[Write++] = TickFunction;
		}
	}
	TickFunctions.SetNum(Write);
	NumHoles = 0;
}

void FTickTaskLevel::UnregisterAll()
{
	for (FTickFunction* TickFunction : TickFunctions)
	{
		if (TickFunction)
		{
			Unlink(*TickFunction);
		}
	}
	TickFunctions.Empty();
	NumHoles = 0;
}
