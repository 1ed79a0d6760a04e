#include "GameFramework/WorldSettings.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"

AWorldSettings::AWorldSettings(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	TimeDilation = 1.f;
	MinGlobalTimeDilation = 0.0001f;
	MaxGlobalTimeDilation = 20.f;
}

float AWorldSettings::GetEffectiveTimeDilation() const
{
	return FMath::Clamp(TimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
}

float AWorldSettings::GetGravityZ() const
{
	return bGlobalGravitySet ? GlobalGravityZ : DefaultGravityZ;
}

void AWorldSettings::NotifyBeginPlay()
{
	UWorld* World = GetWorld();
	if (!World || World->bBegunPlay)
	{
		return;
	}
	for (ULevel* Level : World->GetLevels())
	{
		// By index: actors spawned by a BeginPlay are appended and begin play in turn.
		for (int32 Index = 0; Index < Level->Actors.Num(); ++Index)
		{
			if (AActor* Actor = Level->Actors[Index])
			{
				Actor->DispatchBeginPlay();
			}
		}
	}
	World->bBegunPlay = true;
}
