#pragma once

// The settings of a world that a map can change: its game mode, time dilation and gravity.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "WorldSettings.generated.h"

class AGameModeBase;

UCLASS(config = Game, NotPlaceable)
class ENGINE_API AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	AWorldSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static constexpr float DefaultGravityZ = -980.f;

	// The game mode this map runs; none: the project's default.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AGameModeBase> DefaultGameMode;

	// Scales the delta of every frame of the world (clamped to the bounds below).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeDilation;

	UPROPERTY(EditAnywhere)
	float MinGlobalTimeDilation;

	UPROPERTY(EditAnywhere)
	float MaxGlobalTimeDilation;

	// With it set, GlobalGravityZ replaces the default gravity.
	UPROPERTY(EditAnywhere)
	bool bGlobalGravitySet;

	UPROPERTY(EditAnywhere)
	float GlobalGravityZ;

	float GetEffectiveTimeDilation() const;
	float GetGravityZ() const;

	// BeginPlay of every actor of the world, in level order (actors spawned meanwhile included);
	// then the world has begun play.
	void NotifyBeginPlay();
};
