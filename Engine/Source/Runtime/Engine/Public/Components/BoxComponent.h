#pragma once

// An oriented box given by its half extents, scaled per axis by the world scale.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

UCLASS(ClassGroup = "Collision", meta = (BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets the extent without touching the body: for constructors.
	void InitBoxExtent(const FVector& InBoxExtent);

	UFUNCTION(BlueprintCallable)
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

	UFUNCTION(BlueprintPure)
	FVector GetScaledBoxExtent() const;

	UFUNCTION(BlueprintPure)
	FVector GetUnscaledBoxExtent() const;

	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector BoxExtent;
};
