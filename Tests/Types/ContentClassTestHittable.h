#pragma once

// An interface for the content-class tests: a native event that the fighter implements natively
// and content may implement, and an event for content only.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "ContentClassTestHittable.generated.h"

class AActor;

UINTERFACE(Blueprintable)
class UContentClassTestHittable : public UInterface
{
	GENERATED_BODY()
};

class IContentClassTestHittable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	bool TakeHit(AActor* Attacker, float Strength, const FVector& Direction);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void ReactToHit(float Strength);
};
