#pragma once

// An invisible box that blocks whatever moves into it: the walls, floors and obstacles of a level.
// Levels size it through its box ("components": { "BrushComponent": { "BoxExtent": { ... } } }) or
// the actor's scale; the box is 200 cm on each side by default, like the engine's default brush.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BlockingVolume.generated.h"

class UBoxComponent;

UCLASS()
class ENGINE_API ABlockingVolume : public AActor
{
	GENERATED_BODY()

public:
	ABlockingVolume(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UBoxComponent* GetBrushComponent() const { return BrushComponent; }

private:
	UPROPERTY(VisibleAnywhere)
	UBoxComponent* BrushComponent;
};
