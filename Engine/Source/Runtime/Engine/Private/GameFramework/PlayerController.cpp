#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

namespace
{
// The limits the engine's default camera manager puts on the view.
constexpr float ViewPitchMin = -89.9f;
constexpr float ViewPitchMax = 89.9f;
constexpr float ViewRollMin = -89.9f;
constexpr float ViewRollMax = 89.9f;
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InputYawScale = 2.5f;
	InputPitchScale = -2.5f;
	InputRollScale = 1.f;
}

void APlayerController::InitAsLocalPlayer()
{
	bIsLocalPlayerController = true;
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, TEXT("PlayerInput"));
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

bool APlayerController::InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad)
{
	return PlayerInput && PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	return PlayerInput && PlayerInput->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

bool APlayerController::IsInputKeyDown(FKey Key) const
{
	return PlayerInput && PlayerInput->IsPressed(Key);
}

void APlayerController::PlayerTick(float DeltaTime)
{
	if (PlayerInput)
	{
		TArray<UInputComponent*> InputStack;
		BuildInputStack(InputStack);
		PlayerInput->ProcessInputStack(InputStack, DeltaTime, false);
	}
	UpdateRotation(DeltaTime);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	if (APawn* ControlledPawn = GetPawn())
	{
		if (ControlledPawn->InputComponent)
		{
			InputStack.Add(ControlledPawn->InputComponent);
		}
		for (UActorComponent* Component : ControlledPawn->GetComponents())
		{
			UInputComponent* PawnInput = Cast<UInputComponent>(Component);
			if (PawnInput && PawnInput != ControlledPawn->InputComponent && !PawnInput->IsPendingKill())
			{
				InputStack.Add(PawnInput);
			}
		}
	}
	if (InputComponent)
	{
		InputStack.Add(InputComponent);
	}
	for (int32 Index = 0; Index < CurrentInputStack.Num(); ++Index)
	{
		if (UInputComponent* Pushed = CurrentInputStack[Index].Get())
		{
			InputStack.Add(Pushed);
		}
		else
		{
			CurrentInputStack.RemoveAt(Index--);
		}
	}
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input)
	{
		CurrentInputStack.RemoveSingle(Input);
		CurrentInputStack.Add(Input);
	}
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	return Input && CurrentInputStack.RemoveSingle(Input) > 0;
}

void APlayerController::AddYawInput(float Val)
{
	RotationInput.Yaw += IsLookInputIgnored() ? 0.f : Val * InputYawScale;
}

void APlayerController::AddPitchInput(float Val)
{
	RotationInput.Pitch += IsLookInputIgnored() ? 0.f : Val * InputPitchScale;
}

void APlayerController::AddRollInput(float Val)
{
	RotationInput.Roll += Val * InputRollScale;
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	FRotator ViewRotation = GetControlRotation() + RotationInput;
	RotationInput = FRotator::ZeroRotator;
	ViewRotation.Pitch = FRotator::ClampAxis(FMath::ClampAngle(ViewRotation.Pitch, ViewPitchMin, ViewPitchMax));
	ViewRotation.Roll = FRotator::ClampAxis(FMath::ClampAngle(ViewRotation.Roll, ViewRollMin, ViewRollMax));
	ViewRotation.Yaw = FRotator::ClampAxis(ViewRotation.Yaw);
	SetControlRotation(ViewRotation);
	if (APawn* ControlledPawn = GetPawn())
	{
		ControlledPawn->FaceRotation(ViewRotation, DeltaTime);
	}
}

void APlayerController::Possess(APawn* PawnToPossess)
{
	if (!PawnToPossess || PawnToPossess->IsPendingKillPending())
	{
		return;
	}
	if (GetPawn() && GetPawn() != PawnToPossess)
	{
		UnPossess();
	}
	if (PawnToPossess->Controller && PawnToPossess->Controller != this)
	{
		PawnToPossess->Controller->UnPossess();
	}
	PawnToPossess->PossessedBy(this);
	SetControlRotation(PawnToPossess->GetActorRotation());
	SetPawn(PawnToPossess);
	if (PawnToPossess->PrimaryActorTick.bStartWithTickEnabled)
	{
		PawnToPossess->SetActorTickEnabled(true);
	}
	ClientRestart(PawnToPossess);
}

void APlayerController::UnPossess()
{
	if (APawn* OldPawn = GetPawn())
	{
		OldPawn->UnPossessed();
	}
	SetPawn(nullptr);
}

void APlayerController::ClientRestart(APawn* NewPawn)
{
	SetPawn(NewPawn);
	if (NewPawn)
	{
		NewPawn->Controller = this;
		NewPawn->PawnClientRestart();
	}
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
	if (MyHUD)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	UWorld* World = GetWorld();
	if (!World || !NewHUDClass)
	{
		return;
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = this;
	Parameters.Instigator = Instigator;
	Parameters.ObjectFlags = RF_Transient;
	MyHUD = World->SpawnActor<AHUD>(NewHUDClass, Parameters);
}

void APlayerController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!IsPendingKill())
	{
		InitPlayerState();
	}
}

void APlayerController::Destroyed()
{
	if (MyHUD)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	Super::Destroyed();
}
