#pragma once

// The game's state above any one world: owns the timer manager that its world's GetTimerManager
// returns (so timers outlive a change of level).

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class APlayerController;
class FTimerManager;
class UWorld;

UCLASS(config = Game, Transient, BlueprintType)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~UGameInstance() override;

	// The world this game instance plays (set by UWorld::CreateWorld / SetGameInstance).
	virtual UWorld* GetWorld() const override { return World; }
	FTimerManager& GetTimerManager() const { return *TimerManager; }
	APlayerController* GetFirstLocalPlayerController() const;

private:
	friend class UWorld;

	UWorld* World;
	FTimerManager* TimerManager;
};
