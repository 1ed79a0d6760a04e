#pragma once

// The player's heads-up display: one per player controller, which owns it. Nothing is drawn in
// this runtime; the actor carries what a HUD subclass keeps.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "HUD.generated.h"

class APlayerController;

UCLASS(config = Game, NotPlaceable, Transient, BlueprintType)
class ENGINE_API AHUD : public AActor
{
	GENERATED_BODY()

public:
	AHUD(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly)
	APlayerController* PlayerOwner;

	UPROPERTY(BlueprintReadWrite)
	bool bShowHUD;

	APlayerController* GetOwningPlayerController() const { return PlayerOwner; }

	virtual void PostInitializeComponents() override;
};
