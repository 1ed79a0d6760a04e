#include "Engine/Level.h"

#include "TickTaskLevel.h"

ULevel::ULevel(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	TickTaskLevel = new FTickTaskLevel();
}

ULevel::~ULevel()
{
	delete TickTaskLevel;
}

void ULevel::CompactActors()
{
	Actors.RemoveAll([](const AActor* Actor) { return Actor == nullptr; });
}
