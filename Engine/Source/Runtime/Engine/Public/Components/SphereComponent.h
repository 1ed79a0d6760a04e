#pragma once

// A sphere, scaled uniformly by the smallest component of the world scale.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

UCLASS(ClassGroup = "Collision", meta = (BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets the radius without touching the body: for constructors.
	void InitSphereRadius(float InSphereRadius);

	UFUNCTION(BlueprintCallable)
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintPure)
	float GetScaledSphereRadius() const;

	UFUNCTION(BlueprintPure)
	float GetUnscaledSphereRadius() const;

	UFUNCTION(BlueprintPure)
	float GetShapeScale() const;

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float SphereRadius;
};
