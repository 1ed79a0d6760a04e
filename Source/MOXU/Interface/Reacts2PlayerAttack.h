#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Interface.h"
#include "Reacts2PlayerAttack.generated.h"

UINTERFACE(MinimalAPI, Blueprintable)
class UReacts2PlayerAttack : public UInterface
{
	GENERATED_BODY()
};

// Content-only reaction to a player's attack: content implements it and content raises it.
class MOXU_API IReacts2PlayerAttack
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void React2Attack(const FHitResult& HitResult, bool bWasHitFullyCharged);
};
