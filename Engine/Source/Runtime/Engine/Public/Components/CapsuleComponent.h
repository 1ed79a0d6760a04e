#pragma once

// A Z-up capsule: a cylinder capped by two hemispheres. CapsuleHalfHeight runs from the centre to
// the tip of a hemisphere and is never below CapsuleRadius. Scaled uniformly by the smallest
// component of the world scale.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

UCLASS(ClassGroup = "Collision", meta = (BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets both sizes without touching the body: for constructors.
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	UFUNCTION(BlueprintCallable)
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintCallable)
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintCallable)
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintPure)
	float GetScaledCapsuleRadius() const;

	UFUNCTION(BlueprintPure)
	float GetScaledCapsuleHalfHeight() const;

	UFUNCTION(BlueprintPure)
	float GetUnscaledCapsuleRadius() const;

	UFUNCTION(BlueprintPure)
	float GetUnscaledCapsuleHalfHeight() const;

	UFUNCTION(BlueprintPure)
	float GetShapeScale() const;

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleHalfHeight;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleRadius;
};
