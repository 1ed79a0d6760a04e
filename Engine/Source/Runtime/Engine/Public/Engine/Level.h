#pragma once

// A collection of actors in a world, with the tick functions registered to it. Worlds have one,
// their persistent level; the actors spawned in a world live in it (their outer).

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;
class AWorldSettings;
class FTickTaskLevel;
class UWorld;

UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	ULevel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~ULevel() override;

	// The level's actors in spawn order. A destroyed actor leaves a null here until the world
	// compacts the list between frames.
	TArray<AActor*> Actors;

	UWorld* OwningWorld;

	// The tick functions registered with this level.
	FTickTaskLevel* TickTaskLevel;

	virtual UWorld* GetWorld() const override { return OwningWorld; }

	AWorldSettings* GetWorldSettings() const { return WorldSettings; }
	void SetWorldSettings(AWorldSettings* NewWorldSettings) { WorldSettings = NewWorldSettings; }

	// Drops the nulls destroyed actors left in Actors, keeping the order of the rest.
	void CompactActors();

private:
	AWorldSettings* WorldSettings;
};
