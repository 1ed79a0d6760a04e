#pragma once

// The controller of a human player: owns the player's input (UPlayerInput), turns it into calls
// of the bindings on its input stack each frame, applies look input to the control rotation and
// has the possessed pawn face it.
//
//   PlayerController->InputKey(EKeys::SpaceBar, IE_Pressed, 1.f, false);
//   PlayerController->InputAxis(EKeys::Gamepad_LeftX, 0.5f, DeltaTime, 1, true);
//
// The input stack of a frame, lowest first: the possessed pawn's input components, this
// controller's own, then the components pushed with PushInputComponent (last pushed on top).

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "InputCoreTypes.h"
#include "PlayerController.generated.h"

class AHUD;
class UInputComponent;
class UPlayerInput;

UCLASS(config = Game, BlueprintType)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(Transient)
	UPlayerInput* PlayerInput;

	UPROPERTY()
	AHUD* MyHUD;

	// Look input scales (AddYawInput and the others multiply by them).
	UPROPERTY(config)
	float InputYawScale;

	UPROPERTY(config)
	float InputPitchScale;

	UPROPERTY(config)
	float InputRollScale;

	// Look input gathered this frame; UpdateRotation applies and clears it.
	FRotator RotationInput;

	// Makes this the controller of the local player: its PlayerInput and input component.
	void InitAsLocalPlayer();
	virtual bool IsLocalController() const override { return bIsLocalPlayerController; }

	// Input events from the platform (or a script) for this player.
	virtual bool InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);
	bool IsInputKeyDown(FKey Key) const;

	// Once per frame, before the tick groups: input through the stack, then UpdateRotation.
	virtual void PlayerTick(float DeltaTime);
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
	void PushInputComponent(UInputComponent* Input);
	bool PopInputComponent(UInputComponent* Input);

	virtual void AddYawInput(float Val);
	virtual void AddPitchInput(float Val);
	virtual void AddRollInput(float Val);
	// Adds RotationInput to the control rotation (pitch and roll kept within 89.9 degrees of level),
	// clears it, and has the pawn face the result.
	virtual void UpdateRotation(float DeltaTime);

	virtual void Possess(APawn* PawnToPossess) override;
	virtual void UnPossess() override;
	// The possessing side of a restart: the pawn makes its input component when it has none.
	virtual void ClientRestart(APawn* NewPawn);

	AHUD* GetHUD() const { return MyHUD; }
	template <class T>
	T* GetHUD() const
	{
		return Cast<T>(MyHUD);
	}
	// Replaces the HUD with one of NewHUDClass (none for a null class).
	virtual void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);

	virtual void PostInitializeComponents() override;
	virtual void Destroyed() override;

protected:
	// Makes this controller's own input component.
	virtual void SetupInputComponent();

private:
	TArray<TWeakObjectPtr<UInputComponent>> CurrentInputStack;
	bool bIsLocalPlayerController;
};
