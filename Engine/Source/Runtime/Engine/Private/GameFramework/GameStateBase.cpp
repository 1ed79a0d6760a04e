#include "GameFramework/GameStateBase.h"

#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"

AGameStateBase::AGameStateBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bCanBeDamaged = false;
}

void AGameStateBase::AddPlayerState(APlayerState* PlayerState)
{
	if (PlayerState && !PlayerState->IsPendingKillPending())
	{
		PlayerArray.AddUnique(PlayerState);
	}
}

void AGameStateBase::RemovePlayerState(APlayerState* PlayerState)
{
	PlayerArray.RemoveSingle(PlayerState);
}

void AGameStateBase::HandleBeginPlay()
{
	if (AWorldSettings* Settings = GetWorldSettings())
	{
		Settings->NotifyBeginPlay();
	}
}

bool AGameStateBase::HasBegunPlay() const
{
	const UWorld* World = GetWorld();
	return World && World->HasBegunPlay();
}
