#include "ContentTestActor.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"

AContentTestActor::AContentTestActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	RootComponent = Box;
	DefaultsSphere = CreateDefaultSubobject<USphereComponent>(TEXT("DefaultsSphere"));
	DefaultsSphere->SetupAttachment(Box);
	Speed = 1.f;
}
