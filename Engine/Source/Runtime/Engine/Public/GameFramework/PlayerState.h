#pragma once

// What the game keeps about one player beside the pawn: made for each player controller and
// listed by the game state.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "PlayerState.generated.h"

UCLASS(BlueprintType, NotPlaceable)
class ENGINE_API APlayerState : public AInfo
{
	GENERATED_BODY()

public:
	APlayerState(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly)
	float Score;

	UPROPERTY(BlueprintReadOnly)
	FString PlayerName;

	virtual void PostInitializeComponents() override;
	virtual void Destroyed() override;
};
