#pragma once

// Moves an ACharacter's capsule each tick in one of three modes:
// - Walking: on a walkable floor found by a short downward sweep; input accelerates along the floor,
//   friction and braking slow the character, walls are slid along and low steps climbed; no floor
//   means Falling.
// - Falling: gravity (times GravityScale) and a little air control; landing on a walkable floor
//   returns to Walking.
// - Flying: no gravity; input accelerates in any direction up to MaxFlySpeed and fluid friction
//   slows the character.
// The input is the pawn's pending movement input, clamped to length 1: its length scales the top
// speed (an input of 0.4 reaches 0.4 of MaxWalkSpeed). With bOrientRotationToMovement the
// character turns its yaw toward the acceleration at RotationRate.
//
// The component ticks right after its character. Physics runs whether or not a controller
// possesses the character.

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;
class UCapsuleComponent;

// What the last floor check found under the capsule.
struct ENGINE_API FFindFloorResult
{
	bool bBlockingHit = false;
	bool bWalkableFloor = false;
	// Gap between the capsule's bottom and the floor.
	float FloorDist = 0.f;
	FHitResult HitResult;

	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
	void Clear() { *this = FFindFloorResult(); }
};

UCLASS()
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Scales the world's gravity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GravityScale;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxStepHeight;

	// Vertical speed of a jump.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float JumpZVelocity;

	// Share of the lateral acceleration available while falling.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AirControl;

	// Air control is multiplied by this while the lateral speed is below AirControlBoostVelocityThreshold.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AirControlBoostMultiplier;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AirControlBoostVelocityThreshold;

	// Lateral friction while falling.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float FallingLateralFriction;

	// Floors whose normal has at least this Z can be walked on (cosine of the steepest walkable slope).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float WalkableFloorZ;

	// Turns velocity toward the acceleration while walking, and brakes (times BrakingFrictionFactor)
	// without acceleration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GroundFriction;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxWalkSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxFlySpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxAcceleration;

	// Constant deceleration without acceleration, per mode.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BrakingDecelerationWalking;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BrakingDecelerationFalling;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BrakingDecelerationFlying;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BrakingFrictionFactor;

	// Degrees per second on each axis; a negative rate turns at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRotator RotationRate;

	// Turn the character toward its acceleration (yaw only while walking or falling).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bOrientRotationToMovement;

	UPROPERTY(BlueprintReadOnly)
	EMovementMode MovementMode;

	UPROPERTY(BlueprintReadOnly)
	uint8 CustomMovementMode;

	UFUNCTION(BlueprintCallable)
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);

	UFUNCTION(BlueprintPure)
	bool IsFalling() const;

	UFUNCTION(BlueprintPure)
	bool IsMovingOnGround() const;

	UFUNCTION(BlueprintPure)
	bool IsFlying() const;

	UFUNCTION(BlueprintPure)
	FVector GetCurrentAcceleration() const;

	UFUNCTION(BlueprintPure)
	float GetMaxAcceleration() const;

	UFUNCTION(BlueprintPure)
	float GetAnalogInputModifier() const;

	UFUNCTION(BlueprintCallable)
	void SetWalkableFloorAngle(float InWalkableFloorAngle);

	UFUNCTION(BlueprintPure)
	float GetWalkableFloorAngle() const;

	// Starts a jump from the ground: JumpZVelocity up, Falling. False when not on the ground.
	virtual bool DoJump();

	ACharacter* GetCharacterOwner() const;

	const FFindFloorResult& GetCurrentFloor() const { return CurrentFloor; }

	// Sweeps the capsule down from CapsuleLocation (MaxStepHeight and a little more).
	void FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult) const;

	// Whether a hit surface can be stood on.
	bool IsWalkable(const FHitResult& Hit) const;

	virtual float GetMaxSpeed() const override;
	virtual float GetGravityZ() const override;
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType,
	                           FActorComponentTickFunction* ThisTickFunction) override;
	virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit,
	                                bool bHandleImpact = false) override;
	virtual void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const override;

protected:
	// One update of DeltaTime, cut into steps and run in the current mode.
	void PerformMovement(float DeltaTime);
	// Each returns the part of DeltaTime left unused when the mode changed during the step.
	float PhysWalking(float DeltaTime);
	float PhysFalling(float DeltaTime);
	float PhysFlying(float DeltaTime);
	void PhysicsRotation(float DeltaTime);

	virtual void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode);

	// Velocity after DeltaTime of the current acceleration, with friction, fluid friction and braking.
	void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
	void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
	float GetMaxBrakingDeceleration() const;
	FVector ConstrainInputAcceleration(const FVector& InputAcceleration) const;
	FVector ScaleInputAcceleration(const FVector& InputAcceleration) const;
	FVector GetFallingLateralAcceleration() const;

	// Moves by Delta along the current floor: up ramps, over low steps, along walls.
	void MoveAlongFloor(const FVector& Delta);
	// Delta along the floor surface, keeping its horizontal part.
	FVector ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit) const;
	// Tries to climb what InHit blocked: up, forward by Delta, down onto a walkable floor.
	bool StepUp(const FVector& Delta, const FHitResult& InHit);
	// Keeps the capsule's bottom a small gap above the floor.
	void AdjustFloorHeight();
	bool IsValidLandingSpot(const FHitResult& Hit) const;

	float GetCapsuleRadius() const;
	float GetCapsuleHalfHeight() const;

	UPROPERTY(Transient)
	ACharacter* CharacterOwner;

	// Of the current update, from the consumed input.
	FVector Acceleration;
	float AnalogInputModifier;
	FFindFloorResult CurrentFloor;
};
