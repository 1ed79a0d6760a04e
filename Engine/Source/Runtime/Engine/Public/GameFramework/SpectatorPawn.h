#pragma once

// The default pawn of a spectating player: it cannot be damaged and collides only with the
// world's static geometry.

#include "CoreMinimal.h"
#include "GameFramework/DefaultPawn.h"
#include "SpectatorPawn.generated.h"

UCLASS(config = Game, BlueprintType, NotPlaceable)
class ENGINE_API ASpectatorPawn : public ADefaultPawn
{
	GENERATED_BODY()

public:
	ASpectatorPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
