#pragma once

// The character's visual mesh. This runtime draws nothing and loads no meshes: the component has no
// geometry, hence no body, and takes part in no collision whatever its settings.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "SkeletalMeshComponent.generated.h"

UCLASS(ClassGroup = "Rendering", meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
