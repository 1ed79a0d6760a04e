#pragma once

// An actor that possesses a pawn and decides what it does: a player's (APlayerController) or an
// AI's. It holds the control rotation, the direction the pawn is steered toward.
//
//   Controller->Possess(Pawn);             // takes it from any other controller
//   Pawn->GetController() == Controller;   // and the pawn ticks after the controller

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class APawn;
class APlayerState;

UCLASS(Abstract, NotPlaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly)
	APlayerState* PlayerState;

	// Where this controller's player started, when it spawned at a player start.
	TWeakObjectPtr<AActor> StartSpot;

	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();
	APawn* GetPawn() const { return Pawn; }
	template <class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn);
	}
	// The pawn, without possession; ticks follow it (the pawn ticks after this controller).
	virtual void SetPawn(APawn* InPawn);

	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation);
	virtual void SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);

	virtual bool IsLocalController() const { return false; }
	bool IsLocalPlayerController() const;
	bool IsPlayerController() const;

	// Movement and look input are ignored while any caller asks for it (counted).
	void SetIgnoreMoveInput(bool bNewMoveInput);
	void ResetIgnoreMoveInput() { IgnoreMoveInput = 0; }
	bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
	void SetIgnoreLookInput(bool bNewLookInput);
	void ResetIgnoreLookInput() { IgnoreLookInput = 0; }
	bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }

	// Spawns the game mode's PlayerStateClass for this controller.
	virtual void InitPlayerState();

	virtual void PostInitializeComponents() override;
	virtual void Destroyed() override;

protected:
	UPROPERTY()
	APawn* Pawn;

	UPROPERTY()
	FRotator ControlRotation;

private:
	void AddPawnTickDependency(APawn* NewPawn);
	void RemovePawnTickDependency(APawn* OldPawn);

	int32 IgnoreMoveInput;
	int32 IgnoreLookInput;
};
