#include "GameFramework/DefaultPawn.h"

#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"

FName ADefaultPawn::CollisionComponentName(TEXT("CollisionComponent0"));

ADefaultPawn::ADefaultPawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bCanBeDamaged = false;
	bUseControllerRotationPitch = true;
	bUseControllerRotationYaw = true;
	bUseControllerRotationRoll = true;
	BaseEyeHeight = 0.f;

	CollisionComponent = CreateDefaultSubobject<USphereComponent>(CollisionComponentName);
	CollisionComponent->InitSphereRadius(35.f);
	CollisionComponent->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	RootComponent = CollisionComponent;
}
