#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Engine/LifecycleEvents.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	bUseControllerRotationYaw = true;
	BaseEyeHeight = 64.f;
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

bool APawn::IsLocallyControlled() const
{
	return Controller && Controller->IsLocalController();
}

bool APawn::IsPlayerControlled() const
{
	return Controller && Controller->IsPlayerController();
}

void APawn::PossessedBy(AController* NewController)
{
	AController* const OldController = Controller;
	Controller = NewController;
	if (NewController && NewController->PlayerState)
	{
		PlayerState = NewController->PlayerState;
	}
	if (APlayerController* PlayerController = Cast<APlayerController>(NewController))
	{
		SetOwner(PlayerController);
	}
	if (OldController != NewController && ShouldFireLifecycleEvents(this))
	{
		ReceivePossessed(NewController);
	}
}

void APawn::UnPossessed()
{
	AController* const OldController = Controller;
	PlayerState = nullptr;
	SetOwner(nullptr);
	Controller = nullptr;
	DestroyPlayerInputComponent();
	if (OldController && ShouldFireLifecycleEvents(this))
	{
		ReceiveUnpossessed(OldController);
	}
	ConsumeMovementInputVector();
}

void APawn::Restart()
{
	if (UPawnMovementComponent* Movement = GetMovementComponent())
	{
		Movement->StopMovementImmediately();
	}
	ConsumeMovementInputVector();
}

void APawn::PawnClientRestart()
{
	Restart();
	const APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (PlayerController && PlayerController->IsLocalController() && !InputComponent)
	{
		InputComponent = CreatePlayerInputComponent();
		if (InputComponent)
		{
			SetupPlayerInputComponent(InputComponent);
			InputComponent->RegisterComponent();
		}
	}
}

void APawn::FaceRotation(FRotator NewControlRotation, float)
{
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	const FRotator CurrentRotation = GetActorRotation();
	if (!bUseControllerRotationPitch)
	{
		NewControlRotation.Pitch = CurrentRotation.Pitch;
	}
	if (!bUseControllerRotationYaw)
	{
		NewControlRotation.Yaw = CurrentRotation.Yaw;
	}
	if (!bUseControllerRotationRoll)
	{
		NewControlRotation.Roll = CurrentRotation.Roll;
	}
	SetActorRotation(NewControlRotation);
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	// A pawn possessed again gets a new component; the old one's name stays taken until teardown.
	const FName Name = MakeUniqueObjectName(this, UInputComponent::StaticClass(), TEXT("PawnInputComponent"));
	return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), Name);
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (UPawnMovementComponent* Movement = GetMovementComponent())
	{
		Movement->AddInputVector(WorldDirection * ScaleValue, bForce);
	}
	else
	{
		Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	if (UPawnMovementComponent* Movement = GetMovementComponent())
	{
		return Movement->ConsumeInputVector();
	}
	return Internal_ConsumeMovementInputVector();
}

bool APawn::IsMoveInputIgnored() const
{
	return Controller && Controller->IsMoveInputIgnored();
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
	if (bForce || !IsMoveInputIgnored())
	{
		ControlInputVector += WorldAccel;
	}
}

FVector APawn::Internal_ConsumeMovementInputVector()
{
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

void APawn::AddControllerYawInput(float Val)
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (Val != 0.f && PlayerController && PlayerController->IsLocalController())
	{
		PlayerController->AddYawInput(Val);
	}
}

void APawn::AddControllerPitchInput(float Val)
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (Val != 0.f && PlayerController && PlayerController->IsLocalController())
	{
		PlayerController->AddPitchInput(Val);
	}
}

void APawn::AddControllerRollInput(float Val)
{
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (Val != 0.f && PlayerController && PlayerController->IsLocalController())
	{
		PlayerController->AddRollInput(Val);
	}
}

void APawn::Destroyed()
{
	if (Controller && Controller->GetPawn() == this)
	{
		Controller->UnPossess();
	}
	Super::Destroyed();
}
