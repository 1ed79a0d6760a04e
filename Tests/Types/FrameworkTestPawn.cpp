#include "FrameworkTestPawn.h"

#include "Components/InputComponent.h"

AFrameworkTestPawn::AFrameworkTestPawn()
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AFrameworkTestPawn::Write(const TCHAR* What) const
{
	if (Log)
	{
		Log->Add(GetName() + TEXT(".") + What);
	}
}

void AFrameworkTestPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	check(PlayerInputComponent);
	++SetupCount;
	LastSetupComponent = PlayerInputComponent;
	PlayerInputComponent->BindAction("TestAction", IE_Pressed, this, &AFrameworkTestPawn::ActionPressed);
	PlayerInputComponent->BindAction("TestAction", IE_Released, this, &AFrameworkTestPawn::ActionReleased);
	PlayerInputComponent->BindAxis("TestAxis", this, &AFrameworkTestPawn::Axis);
}

void AFrameworkTestPawn::ActionPressed()
{
	Write(TEXT("ActionPressed"));
}

void AFrameworkTestPawn::ActionReleased()
{
	Write(TEXT("ActionReleased"));
}

void AFrameworkTestPawn::Axis(float Value)
{
	++AxisCalls;
	LastAxisValue = Value;
}

void AFrameworkTestPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Write(TEXT("Tick"));
}
