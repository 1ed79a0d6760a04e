#pragma once

// An arrow along the component's X axis, ArrowSize long in units of the default arrow. Hidden in
// game and without collision unless asked; a change of its look asks for a redraw
// (MarkRenderStateDirty).

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ArrowComponent.generated.h"

UCLASS(ClassGroup = Utility, meta = (BlueprintSpawnableComponent))
class ENGINE_API UArrowComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UArrowComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FColor ArrowColor;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ArrowSize;

	UFUNCTION(BlueprintCallable)
	void SetArrowColor(FLinearColor NewColor);
};
