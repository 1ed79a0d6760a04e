#pragma once

// The pawn a game mode spawns when nothing else is configured: a sphere that turns with its
// controller on all three axes.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "DefaultPawn.generated.h"

class USphereComponent;

UCLASS(config = Game, BlueprintType)
class ENGINE_API ADefaultPawn : public APawn
{
	GENERATED_BODY()

public:
	ADefaultPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FName CollisionComponentName;

	USphereComponent* GetCollisionComponent() const { return CollisionComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* CollisionComponent;
};
