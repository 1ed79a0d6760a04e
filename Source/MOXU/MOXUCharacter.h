#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Character.h"
#include "Interface/Punchable.h"
#include "TimerManager.h"
#include "MOXUCharacter.generated.h"

class AMOXUCharacter;
class UArrowComponent;
class UBaseAbilityComponent;
class UInputComponent;
class UPrimitiveComponent;

UENUM(BlueprintType)
enum class EPunchingState : uint8
{
	VE_NotPunching,
	VE_LoadingPunch,
	VE_Punching
};

UENUM(BlueprintType)
enum class EMOXUCharacterState : uint8
{
	VE_Idle,
	VE_Walking,
	VE_Running,
	VE_Knocked,
	VE_Punching,
	VE_Jumping,
	VE_Falling
};

// clang-format off
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnCharacterStateChanged, EMOXUCharacterState, OldState, EMOXUCharacterState, NewState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAbilityPicked, TSubclassOf<UBaseAbilityComponent>, AbilityClass);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAbilityDroped, TSubclassOf<UBaseAbilityComponent>, AbilityClass);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStunned);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnUnStunned);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FOnGotPunched, AMOXUCharacter*, CharacterPunching, FHitResult, Hit, float, PunchLoadProgress, FVector, PunchDir);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnKnockedBack);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCurrentFlightEnded);
// clang-format on

// The player's fighter: runs under the player's input, loads and throws punches that carry it forward in a
// short flight, is knocked back and stunned when punched, and carries abilities in four action slots.
//
// One frame (Tick): base tick, then punch cooldown, punch load, movement, flight, punch arrow.
// Punch and knock-back flights share one mechanism: the starter rebinds OnCurrentFlightEndedEvent to its end
// handler (StopPunching or StopBeingKnockedBack) and calls StartFlight; UpdateFlight sweeps the capsule along
// and EndFlight broadcasts the delegate once when the distance runs out or something blocks the sweep.
UCLASS(config = Game, Blueprintable)
class AMOXUCharacter : public ACharacter, public IPunchable
{
	GENERATED_BODY()

public:
	AMOXUCharacter();

	UPROPERTY(BlueprintAssignable, Category = "Character")
	FOnCharacterStateChanged OnCharacterStateChangedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnAbilityPicked OnAbilityPickedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Abilities")
	FOnAbilityDroped OnAbilityDropedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Stun")
	FOnStunned OnStunnedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Stun")
	FOnUnStunned OnUnStunnedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Punch")
	FOnGotPunched OnGotPunchedEvent;

	UPROPERTY(BlueprintAssignable, Category = "Punch")
	FOnKnockedBack OnKnockedBackEvent;

	// Bound only natively, by name, to the end handler of the running flight.
	UPROPERTY()
	FOnCurrentFlightEnded OnCurrentFlightEndedEvent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	float BaseTurnRate;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	float BaseLookUpRate;

	// Oldest first; the newest is dropped on a knock-back.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Abilities")
	TArray<UBaseAbilityComponent*> CarriedAbilities;

	// Keyed by each ability's AbilitySlotNo as read at pickup.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Abilities")
	TMap<int32, UBaseAbilityComponent*> CarriedAbilitiesMap;

	FTimerHandle StunTimerHandle;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	FVector PunchDirection;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	float PunchLoadingProgress;

	// The frame's delta time, read by every step of the frame.
	float LastDeltaSeconds;

	// Taken at BeginPlay, put back when a flight ends.
	float SavedGravityScale;

protected:
	UPROPERTY(BlueprintReadOnly, Category = "Movement")
	FVector MovementInputVector;

	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	FRotator TargetRotation;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	bool bIsHoldingPunchButton;

	UPROPERTY(BlueprintReadWrite, Category = "Flight")
	bool bIsFlying;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Movement")
	float MinRotationRate;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Movement")
	float MaxRotationRate;

	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	bool bCanMove;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PunchMovementSpeedModifier;

	// Reset to 1 at the start of every frame.
	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	float MovementSpeedModifier;

	// Written by content only.
	UPROPERTY(BlueprintReadWrite, Category = "Movement")
	float AbilityMovementSpeedModifier;

	UPROPERTY(BlueprintReadOnly, Category = "Movement")
	float CurrentPostFlightSpeedMod;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PostPunchMoveSpeedModifier;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PostSuccessfulPunchMoveSpeedModifier;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Movement")
	float PostFlightSpeedModRecoverySpeed;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Knockback")
	float PostKnockMoveSpeedModifier;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Knockback")
	float PostKnockbackStunDuration;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	float PunchLoadingTime;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PunchLoadingTimeMax;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	bool bIsPunchFullyLoaded;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PunchMinDistance;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PunchMaxDistance;

	UPROPERTY(BlueprintReadOnly, Category = "Knockback")
	float KnockBackDistance;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PunchFlightMaxSpeed;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PunchFlightMinSpeed;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	AActor* LastPunchedActor;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	UPrimitiveComponent* LastPunchedComponent;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	float FlightDistToTravel;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	FVector FlightDirection;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	float FlightMaxSpeed;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	float FlightMinSpeed;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	float FlightMaxSpeedDistance;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	float FlightMinSpeedDistance;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	float DistFlightTravelSpeedMod;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	bool bFlightGotHit;

	UPROPERTY(BlueprintReadOnly, Category = "Flight")
	FHitResult LastFlightHit;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Knockback")
	float KnockBackMinDist;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Knockback")
	float KnockBackMaxDist;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Knockback")
	float KnockBackMinSpeed;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Knockback")
	float KnockBackMaxSpeed;

	UPROPERTY(BlueprintReadOnly, Category = "Character")
	EMOXUCharacterState CharacterState;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	EPunchingState PunchingState;

	UPROPERTY(BlueprintReadWrite, Category = "Stun")
	bool bIsStunned;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	float PunchArrowMinLength;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	float PunchArrowMaxLength;

	UPROPERTY(EditInstanceOnly, BlueprintReadOnly, Category = "Abilities")
	int32 MaxAbilitiesNum;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Punch")
	float PunchDistToArrowLengthMod;

public:
	// Frames the released arrow stays visible.
	int32 PunchArrowHideCountdown;

	// Shown from the start of a load until the punch is released.
	bool bKeepPunchArrowVisible;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Punch")
	UArrowComponent* PunchArrow;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	bool bIsOnPunchCooldown;

	UPROPERTY(BlueprintReadOnly, Category = "Punch")
	float PunchCooldownTimer;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Punch")
	float PunchCooldownTotalTime;

	// Reflected functions.

	UFUNCTION(BlueprintCallable, Category = "Punch")
	bool IsPunching();

	// Capsule hits; punch hits come from the flight's own sweeps instead.
	UFUNCTION()
	void OnPlayerHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	                 FVector NormalImpulse, const FHitResult& Hit);

	UFUNCTION(BlueprintCallable, Category = "Abilities")
	void PickupAbility(TSubclassOf<UBaseAbilityComponent> Ability);

	UFUNCTION()
	void PressAbility1();

	UFUNCTION()
	void PressAbility2();

	UFUNCTION()
	void PressAbility3();

	UFUNCTION()
	void PressAbility4();

	UFUNCTION()
	void ReleaseAbility1();

	UFUNCTION()
	void ReleaseAbility2();

	UFUNCTION()
	void ReleaseAbility3();

	UFUNCTION()
	void ReleaseAbility4();

	UFUNCTION(BlueprintCallable, Category = "Movement")
	void RotateToFaceOvertime(FRotator TargetRotation, float DeltaSeconds);

protected:
	UFUNCTION(BlueprintCallable, Category = "Punch")
	void PunchInstantly(FVector punchDir, float Distance);

	UFUNCTION()
	void SetCharacterState(EMOXUCharacterState NewState);

	UFUNCTION(BlueprintCallable, Category = "Knockback")
	void StartBeingKnockedBack(FVector KnockBackDir, float KnockBackDistance, bool ForceKnockback);

	UFUNCTION()
	void StopBeingKnockedBack();

	UFUNCTION()
	void StopPunching();

	UFUNCTION(BlueprintCallable, Category = "Stun")
	void Stun(float Duration);

	UFUNCTION(BlueprintCallable, Category = "Stun")
	void UnStun();

	// Blueprint events.

	UFUNCTION(BlueprintImplementableEvent, Category = "Character")
	void OnCharacterStateChanged(EMOXUCharacterState OldState, EMOXUCharacterState NewState);

	UFUNCTION(BlueprintImplementableEvent, Category = "Punch")
	void OnPunchedSomething(AActor* PunchedActor, UPrimitiveComponent* OtherComp);

	UFUNCTION(BlueprintImplementableEvent, Category = "Punch")
	void OnStartedLoadingPunch();

	UFUNCTION(BlueprintImplementableEvent, Category = "Punch")
	void OnStartedPunching();

	UFUNCTION(BlueprintImplementableEvent, Category = "Punch")
	void OnStoppedPunching();

	UFUNCTION(BlueprintImplementableEvent, Category = "Stun")
	void OnStunned(float Duration);

	UFUNCTION(BlueprintImplementableEvent, Category = "Stun")
	void OnUnStunned();

public:
	// Content spawns a pickable of the dropped ability's class at the given offset.
	UFUNCTION(BlueprintImplementableEvent, Category = "Abilities")
	void SpawnPickableAbility(TSubclassOf<UBaseAbilityComponent> Class, const FVector& LaunchTarget);

	// Engine overrides.

	virtual void BeginPlay() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

	virtual bool GotPunched_Implementation(AMOXUCharacter* CharacterPunching, const FHitResult& Hit, bool FullyCharged,
	                                       float DistanceLeft, float PunchLoadProgress, FVector PunchDir) override;

	// Input handlers.

	void BaseAttackPressed();
	void BaseAttackReleased();
	void MoveForward(float Value);
	void MoveRight(float Value);
	void TurnAtRate(float Rate);
	void LookUpAtRate(float Rate);

	// Movement and state.

	void UpdateMovement();
	void RecoverPostFlightSpeedMod();
	bool HasCarriedAbilities() const;
	void ResetMovementInput();

	// Punch loading, punch arrow and cooldown.

	void UpdatePunchLoading();
	void UpdatePunchCooldown();
	void StartLoadingPunch();
	void ContinueLoadingPunch();
	void StopLoadingPunch();
	void ShowPunchArrow();
	void ReleasePunchArrow();
	void UpdatePunchArrow();
	void UpdatePunchArrowVisibility();
	void StartPunching();
	void StartPunchCooldown();

	// Flights.

	void StartFlight(FVector Direction, float Distance, float MinSpeed, float MaxSpeed, float MinSpeedDistance,
	                 float MaxSpeedDistance);
	void UpdateFlight();
	void EndFlight();
	void HandlePunchHit(UPrimitiveComponent* OtherComp, const FHitResult& Hit, AActor* OtherActor, bool FullyCharged,
	                    float DistanceLeft, float PunchLoadProgress, FVector PunchDir);

	// Stun and knock-back.

	void ClearStunTimer();
	FVector GetRandomDropOffset() const;
	void DropLastAbility(const FVector& LaunchTarget);

	// Ability slots.

	bool CanPickupAbility() const;
	void PressAbilityInSlot(int32 SlotNo);
	void ReleaseAbilityInSlot(int32 SlotNo);

private:
	// Counts flight starts, so that EndFlight can tell whether its broadcast started a new flight (a mutual
	// punch knocks the puncher back from inside its own StopPunching) and leave that flight alone.
	uint32 FlightGeneration;
};
