#include "GameFramework/SpectatorPawn.h"

#include "Components/SphereComponent.h"

ASpectatorPawn::ASpectatorPawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bCanBeDamaged = false;
	if (USphereComponent* Collision = GetCollisionComponent())
	{
		Collision->SetCollisionProfileName(TEXT("Spectator"));
	}
}
