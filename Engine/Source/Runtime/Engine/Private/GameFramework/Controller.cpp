#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"

AController::AController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	bHidden = true;
	bCanBeDamaged = false;
}

void AController::Possess(APawn* InPawn)
{
	if (!InPawn || InPawn->IsPendingKillPending())
	{
		return;
	}
	if (Pawn && Pawn != InPawn)
	{
		UnPossess();
	}
	if (InPawn->Controller && InPawn->Controller != this)
	{
		InPawn->Controller->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
	InPawn->Restart();
}

void AController::UnPossess()
{
	if (Pawn)
	{
		Pawn->UnPossessed();
		SetPawn(nullptr);
	}
}

void AController::SetPawn(APawn* InPawn)
{
	RemovePawnTickDependency(Pawn);
	Pawn = InPawn;
	AddPawnTickDependency(Pawn);
}

void AController::AddPawnTickDependency(APawn* NewPawn)
{
	if (!NewPawn)
	{
		return;
	}
	bool bNeedsPawnPrerequisite = true;
	UPawnMovementComponent* Movement = NewPawn->GetMovementComponent();
	if (Movement && Movement->PrimaryComponentTick.bCanEverTick)
	{
		Movement->PrimaryComponentTick.AddPrerequisite(this, PrimaryActorTick);
		// A movement that ticks before its pawn already orders the pawn after this controller.
		const FTickPrerequisite MovementFirst(Movement, Movement->PrimaryComponentTick);
		if (NewPawn->PrimaryActorTick.GetPrerequisites().Contains(MovementFirst))
		{
			bNeedsPawnPrerequisite = false;
		}
	}
	if (bNeedsPawnPrerequisite)
	{
		NewPawn->PrimaryActorTick.AddPrerequisite(this, PrimaryActorTick);
	}
}

void AController::RemovePawnTickDependency(APawn* OldPawn)
{
	if (!OldPawn)
	{
		return;
	}
	if (UPawnMovementComponent* Movement = OldPawn->GetMovementComponent())
	{
		Movement->PrimaryComponentTick.RemovePrerequisite(this, PrimaryActorTick);
	}
	OldPawn->PrimaryActorTick.RemovePrerequisite(this, PrimaryActorTick);
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}

void AController::SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	SetActorLocationAndRotation(NewLocation, NewRotation, false, nullptr, ETeleportType::ResetPhysics);
	SetControlRotation(NewRotation);
}

bool AController::IsLocalPlayerController() const
{
	return IsPlayerController() && IsLocalController();
}

bool AController::IsPlayerController() const
{
	return IsA<APlayerController>();
}

void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
	IgnoreMoveInput = FMath::Max(IgnoreMoveInput + (bNewMoveInput ? 1 : -1), 0);
}

void AController::SetIgnoreLookInput(bool bNewLookInput)
{
	IgnoreLookInput = FMath::Max(IgnoreLookInput + (bNewLookInput ? 1 : -1), 0);
}

void AController::InitPlayerState()
{
	UWorld* World = GetWorld();
	const AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	if (!GameMode || PlayerState)
	{
		return;
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = this;
	Parameters.Instigator = Instigator;
	Parameters.ObjectFlags = RF_Transient;
	PlayerState = World->SpawnActor<APlayerState>(GameMode->PlayerStateClass, Parameters);
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!IsPendingKill())
	{
		if (UWorld* World = GetWorld())
		{
			World->AddController(this);
		}
	}
}

void AController::Destroyed()
{
	if (PlayerState)
	{
		PlayerState->Destroy();
		PlayerState = nullptr;
	}
	UnPossess();
	if (UWorld* World = GetWorld())
	{
		World->RemoveController(this);
	}
	Super::Destroyed();
}
