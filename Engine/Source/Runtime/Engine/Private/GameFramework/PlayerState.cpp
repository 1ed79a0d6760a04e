#include "GameFramework/PlayerState.h"

#include "Engine/World.h"
#include "GameFramework/GameStateBase.h"

APlayerState::APlayerState(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bCanBeDamaged = false;
	PlayerName = TEXT("Player");
}

void APlayerState::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	const UWorld* World = GetWorld();
	if (AGameStateBase* GameState = World ? World->GetGameState() : nullptr)
	{
		GameState->AddPlayerState(this);
	}
}

void APlayerState::Destroyed()
{
	const UWorld* World = GetWorld();
	if (AGameStateBase* GameState = World ? World->GetGameState() : nullptr)
	{
		GameState->RemovePlayerState(this);
	}
	Super::Destroyed();
}
