#include "GameFramework/HUD.h"

#include "GameFramework/PlayerController.h"

AHUD::AHUD(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bHidden = true;
	bCanBeDamaged = false;
	bShowHUD = true;
}

void AHUD::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	PlayerOwner = Cast<APlayerController>(GetOwner());
}
