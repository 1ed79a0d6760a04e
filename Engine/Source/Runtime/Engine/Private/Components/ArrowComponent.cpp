#include "Components/ArrowComponent.h"

#include "Engine/CollisionProfile.h"

UArrowComponent::UArrowComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
	bGenerateOverlapEvents = false;
	bHiddenInGame = true;
	ArrowColor = FColor(255, 0, 0, 255);
	ArrowSize = 1.f;
}

void UArrowComponent::SetArrowColor(FLinearColor NewColor)
{
	ArrowColor = NewColor.ToFColor(true);
	MarkRenderStateDirty();
}
