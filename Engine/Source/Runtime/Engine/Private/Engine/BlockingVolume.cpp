#include "Engine/BlockingVolume.h"

#include "Components/BoxComponent.h"

ABlockingVolume::ABlockingVolume(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	BrushComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BrushComponent"));
	BrushComponent->InitBoxExtent(FVector(100.f));
	BrushComponent->SetCollisionProfileName(TEXT("BlockAll"));
	BrushComponent->SetMobility(EComponentMobility::Static);
	RootComponent = BrushComponent;
}
