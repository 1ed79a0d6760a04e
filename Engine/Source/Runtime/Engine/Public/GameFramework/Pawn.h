#pragma once

// An actor a controller can possess: it gathers movement input for its movement component and
// turns toward the control rotation on the axes that ask for it.
//
//   void AMyPawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
//   {
//   	PlayerInputComponent->BindAxis("MoveForward", this, &AMyPawn::MoveForward);
//   }
//   void AMyPawn::MoveForward(float Value) { AddMovementInput(FVector(1.f, 0.f, 0.f), Value); }
//
// When a local player controller possesses a pawn without an input component, the engine makes
// one, lets SetupPlayerInputComponent bind it and registers it; the controller then feeds it every
// frame, before the pawn ticks.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class APlayerState;
class UInputComponent;
class UPawnMovementComponent;

UCLASS(config = Game, BlueprintType)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// FaceRotation takes the control rotation on these axes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRotationPitch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRotationYaw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUseControllerRotationRoll;

	// Eye height above the pawn's centre.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float BaseEyeHeight;

	UPROPERTY(BlueprintReadOnly)
	APlayerState* PlayerState;

	UPROPERTY()
	AController* Controller;

	// Controllers

	AController* GetController() const { return Controller; }
	template <class T>
	T* GetController() const
	{
		return Cast<T>(Controller);
	}
	// The controller's control rotation (zero without one).
	virtual FRotator GetControlRotation() const;
	bool IsLocallyControlled() const;
	bool IsPlayerControlled() const;

	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();
	// Possession (re)starts the pawn: movement stopped, input cleared.
	virtual void Restart();
	// The possessing local player's side of a restart: the input component is made and bound.
	virtual void PawnClientRestart();

	// Sets the actor's rotation to NewControlRotation on the axes whose bUseControllerRotation flag
	// is set, keeping the others. DeltaTime is not used.
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);

	// Input

	virtual UInputComponent* CreatePlayerInputComponent();
	virtual void DestroyPlayerInputComponent();

	// Movement input: accumulated until the movement component consumes it.

	UFUNCTION(BlueprintCallable)
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	FVector ConsumeMovementInputVector();
	virtual bool IsMoveInputIgnored() const;
	virtual UPawnMovementComponent* GetMovementComponent() const;

	// For the movement component.
	void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
	FVector Internal_ConsumeMovementInputVector();
	FVector Internal_GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector Internal_GetLastMovementInputVector() const { return LastControlInputVector; }

	// Look input, for the possessing local player controller (scaled by its input scales).

	UFUNCTION(BlueprintCallable)
	virtual void AddControllerYawInput(float Val);

	UFUNCTION(BlueprintCallable)
	virtual void AddControllerPitchInput(float Val);

	UFUNCTION(BlueprintCallable)
	virtual void AddControllerRollInput(float Val);

	virtual void Destroyed() override;

protected:
	// Binds the possessing local player's input; see the top of this file.
	virtual void SetupPlayerInputComponent(UInputComponent* /*PlayerInputComponent*/) {}

	UFUNCTION(BlueprintImplementableEvent)
	void ReceivePossessed(AController* NewController);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveUnpossessed(AController* OldController);

	FVector ControlInputVector;
	FVector LastControlInputVector;
};
