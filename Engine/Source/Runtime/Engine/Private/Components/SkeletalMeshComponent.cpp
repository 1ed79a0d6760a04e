#include "Components/SkeletalMeshComponent.h"

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SetCollisionProfileName(FName(TEXT("NoCollision")));
	bGenerateOverlapEvents = false;
}
