#pragma once

// The state of the game that every player may know: the game mode's class, the players, whether
// play has begun. Spawned by the game mode.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameStateBase.generated.h"

class AGameModeBase;
class APlayerState;

UCLASS(config = Game, NotPlaceable, BlueprintType)
class ENGINE_API AGameStateBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameStateBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly)
	TSubclassOf<AGameModeBase> GameModeClass;

	UPROPERTY(BlueprintReadOnly)
	AGameModeBase* AuthorityGameMode;

	// In the order the players joined.
	UPROPERTY(BlueprintReadOnly)
	TArray<APlayerState*> PlayerArray;

	virtual void AddPlayerState(APlayerState* PlayerState);
	virtual void RemovePlayerState(APlayerState* PlayerState);

	// Begins play in the world (the game mode's StartPlay calls it).
	virtual void HandleBeginPlay();
	bool HasBegunPlay() const;
};
