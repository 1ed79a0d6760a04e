#pragma once

// Where a player's pawn starts: the game mode spawns it at this actor's location, facing its yaw.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

class UCapsuleComponent;

UCLASS(BlueprintType)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Picks this start by name (AGameModeBase::FindPlayerStart's IncomingName).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName PlayerStartTag;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
	// The room a pawn needs here; it collides with nothing.
	UPROPERTY(VisibleAnywhere)
	UCapsuleComponent* CapsuleComponent;
};
