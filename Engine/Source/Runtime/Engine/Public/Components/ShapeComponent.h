#pragma once

// Base of the simple collision shapes (capsule, sphere, box). Shapes overlap everything dynamic by
// default ("OverlapAllDynamic") and are hidden in game.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

UCLASS(abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
