#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"
#include "Physics/PhysScene.h"

namespace
{
// The capsule's bottom is kept between these heights above a walkable floor, so that walking
// sweeps never graze the floor they move along.
constexpr float MinFloorDist = 1.9f;
constexpr float MaxFloorDist = 2.4f;
constexpr float AvgFloorDist = (MinFloorDist + MaxFloorDist) * 0.5f;

// Updates are cut into steps of at most this long, at most this many per update.
constexpr float MaxSimulationTimeStep = 0.05f;
constexpr int32 MaxSimulationIterations = 8;
constexpr float MinTickTime = 1e-6f;

// Braking below this speed stops the character.
constexpr float BrakeToStopVelocity = 10.f;
// Braking is integrated in sub-steps of at most this long.
constexpr float MaxBrakingTimeStep = 1.f / 33.f;

// Fluid friction of the default physics volume, which flying moves through.
constexpr float FlyingFluidFriction = 0.3f;
constexpr float TerminalFallSpeed = 4000.f;

// Rotations closer than this (degrees) count as equal.
constexpr float RotationTolerance = 1e-3f;

float AxisDeltaRotation(float AxisRotationRate, float DeltaTime)
{
	return AxisRotationRate >= 0.f ? AxisRotationRate * DeltaTime : 360.f;
}

// Steps Current toward Desired by at most DeltaRate degrees, the shorter way round.
float FixedTurn(float Current, float Desired, float DeltaRate)
{
	const float Delta = FRotator::NormalizeAxis(Desired - Current);
	if (FMath::Abs(Delta) <= DeltaRate + RotationTolerance)
	{
		return Desired;
	}
	return FRotator::NormalizeAxis(Current + (Delta > 0.f ? DeltaRate : -DeltaRate));
}
} // namespace

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;

	GravityScale = 1.f;
	MaxStepHeight = 45.f;
	JumpZVelocity = 420.f;
	AirControl = 0.05f;
	AirControlBoostMultiplier = 2.f;
	AirControlBoostVelocityThreshold = 25.f;
	FallingLateralFriction = 0.f;
	SetWalkableFloorAngle(44.765f);
	GroundFriction = 8.f;
	MaxWalkSpeed = 600.f;
	MaxFlySpeed = 600.f;
	MaxAcceleration = 2048.f;
	BrakingDecelerationWalking = 2048.f;
	BrakingDecelerationFalling = 0.f;
	BrakingDecelerationFlying = 0.f;
	BrakingFrictionFactor = 2.f;
	RotationRate = FRotator(0.f, 360.f, 0.f);
	bOrientRotationToMovement = false;
	MovementMode = MOVE_Walking;
	CustomMovementMode = 0;
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
	CurrentFloor.Clear();
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
	return CharacterOwner;
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	if (NewMovementMode != MOVE_Custom)
	{
		NewCustomMode = 0;
	}
	if (MovementMode == NewMovementMode && CustomMovementMode == NewCustomMode)
	{
		return;
	}
	const EMovementMode PreviousMovementMode = MovementMode;
	const uint8 PreviousCustomMode = CustomMovementMode;
	MovementMode = NewMovementMode;
	CustomMovementMode = NewCustomMode;
	OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
}

void UCharacterMovementComponent::OnMovementModeChanged(EMovementMode /*PreviousMovementMode*/,
                                                        uint8 /*PreviousCustomMode*/)
{
	if (IsMovingOnGround())
	{
		// Walking starts on the floor below, wherever the character was left.
		Velocity.Z = 0.f;
		if (UpdatedComponent)
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor);
			AdjustFloorHeight();
		}
	}
	else
	{
		CurrentFloor.Clear();
	}
}

bool UCharacterMovementComponent::IsFalling() const
{
	return MovementMode == MOVE_Falling && UpdatedComponent;
}

bool UCharacterMovementComponent::IsMovingOnGround() const
{
	return (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking) && UpdatedComponent;
}

bool UCharacterMovementComponent::IsFlying() const
{
	return MovementMode == MOVE_Flying && UpdatedComponent;
}

FVector UCharacterMovementComponent::GetCurrentAcceleration() const
{
	return Acceleration;
}

float UCharacterMovementComponent::GetMaxAcceleration() const
{
	return MaxAcceleration;
}

float UCharacterMovementComponent::GetAnalogInputModifier() const
{
	return AnalogInputModifier;
}

void UCharacterMovementComponent::SetWalkableFloorAngle(float InWalkableFloorAngle)
{
	WalkableFloorZ = FMath::Cos(FMath::DegreesToRadians(FMath::Clamp(InWalkableFloorAngle, 0.f, 90.f)));
}

float UCharacterMovementComponent::GetWalkableFloorAngle() const
{
	return FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(WalkableFloorZ, -1.f, 1.f)));
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
		case MOVE_Walking:
		case MOVE_NavWalking:
		case MOVE_Falling:
			return MaxWalkSpeed;
		case MOVE_Flying:
			return MaxFlySpeed;
		default:
			return 0.f;
	}
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return Super::GetGravityZ() * GravityScale;
}

float UCharacterMovementComponent::GetMaxBrakingDeceleration() const
{
	switch (MovementMode)
	{
		case MOVE_Walking:
		case MOVE_NavWalking:
			return BrakingDecelerationWalking;
		case MOVE_Falling:
			return BrakingDecelerationFalling;
		case MOVE_Flying:
			return BrakingDecelerationFlying;
		default:
			return 0.f;
	}
}

bool UCharacterMovementComponent::DoJump()
{
	if (!IsMovingOnGround())
	{
		return false;
	}
	Velocity.Z = FMath::Max(Velocity.Z, JumpZVelocity);
	SetMovementMode(MOVE_Falling);
	return true;
}

float UCharacterMovementComponent::GetCapsuleRadius() const
{
	const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(UpdatedComponent);
	return Capsule ? Capsule->GetScaledCapsuleRadius() : 0.f;
}

float UCharacterMovementComponent::GetCapsuleHalfHeight() const
{
	const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(UpdatedComponent);
	return Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.f;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!UpdatedComponent || !IsValid(CharacterOwner) || DeltaTime < MinTickTime)
	{
		return;
	}

	const FVector InputVector = ConsumeInputVector();
	if (MovementMode == MOVE_None)
	{
		return;
	}
	if (CharacterOwner->bPressedJump)
	{
		DoJump();
		CharacterOwner->bPressedJump = false;
	}

	Acceleration = ScaleInputAcceleration(ConstrainInputAcceleration(InputVector));
	AnalogInputModifier = MaxAcceleration > 0.f ? FMath::Clamp(Acceleration.Size() / MaxAcceleration, 0.f, 1.f) : 0.f;
	PerformMovement(DeltaTime);
}

FVector UCharacterMovementComponent::ConstrainInputAcceleration(const FVector& InputAcceleration) const
{
	// On the ground and in the air, input only pushes sideways.
	if (InputAcceleration.Z != 0.f && (IsMovingOnGround() || IsFalling()))
	{
		return FVector(InputAcceleration.X, InputAcceleration.Y, 0.f);
	}
	return InputAcceleration;
}

FVector UCharacterMovementComponent::ScaleInputAcceleration(const FVector& InputAcceleration) const
{
	return InputAcceleration.GetClampedToMaxSize(1.f) * MaxAcceleration;
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	float RemainingTime = DeltaTime;
	for (int32 Iteration = 1; RemainingTime >= MinTickTime && Iteration <= MaxSimulationIterations; ++Iteration)
	{
		if (!UpdatedComponent || !IsValid(CharacterOwner) || MovementMode == MOVE_None)
		{
			return;
		}
		// The last allowed step takes whatever time is left.
		const float Step =
		    Iteration == MaxSimulationIterations ? RemainingTime : FMath::Min(RemainingTime, MaxSimulationTimeStep);
		RemainingTime -= Step;
		switch (MovementMode)
		{
			case MOVE_Walking:
			case MOVE_NavWalking:
				RemainingTime += PhysWalking(Step);
				break;
			case MOVE_Falling:
				RemainingTime += PhysFalling(Step);
				break;
			case MOVE_Flying:
				RemainingTime += PhysFlying(Step);
				break;
			default:
				break;
		}
	}
	if (UpdatedComponent && IsValid(CharacterOwner))
	{
		PhysicsRotation(DeltaTime);
	}
}

void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	Friction = FMath::Max(0.f, Friction);
	// The analog modifier scales the top speed: half a stick reaches half the speed.
	const float MaxInputSpeed = GetMaxSpeed() * AnalogInputModifier;
	const bool bZeroAcceleration = Acceleration.IsZero();
	const auto IsExceeding = [this](float MaxSpeed)
	{
		// A percent of tolerance, so that speeds at the cap do not brake.
		return Velocity.SizeSquared() > FMath::Square(MaxSpeed * 1.01f);
	};
	const bool bVelocityOverMax = IsExceeding(MaxInputSpeed);

	if (bZeroAcceleration || bVelocityOverMax)
	{
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, Friction, BrakingDeceleration);
		// Braking to the cap never goes below it while still accelerating forward.
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(MaxInputSpeed) &&
		    FVector::DotProduct(Acceleration, OldVelocity) > 0.f)
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxInputSpeed;
		}
	}
	else
	{
		// Friction turns the velocity toward the acceleration.
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const float Speed = Velocity.Size();
		Velocity = Velocity - (Velocity - AccelDir * Speed) * FMath::Min(DeltaTime * Friction, 1.f);
	}

	if (bFluid)
	{
		Velocity = Velocity * (1.f - FMath::Min(Friction * DeltaTime, 1.f));
	}

	if (!bZeroAcceleration)
	{
		const float NewMaxInputSpeed = IsExceeding(MaxInputSpeed) ? Velocity.Size() : MaxInputSpeed;
		Velocity += Acceleration * DeltaTime;
		Velocity = Velocity.GetClampedToMaxSize(NewMaxInputSpeed);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	if (Velocity.IsZero() || DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction * FMath::Max(0.f, BrakingFrictionFactor));
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.f;
	const bool bZeroBraking = BrakingDeceleration == 0.f;
	if (bZeroFriction && bZeroBraking)
	{
		return;
	}

	const FVector OldVelocity = Velocity;
	const FVector ReverseAccel = bZeroBraking ? FVector::ZeroVector : Velocity.GetSafeNormal() * -BrakingDeceleration;
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MinTickTime)
	{
		// Friction is proportional to speed: integrate it in short steps to stay stable at low frame rates.
		const float Step = (RemainingTime > MaxBrakingTimeStep && !bZeroFriction)
		                       ? FMath::Min(MaxBrakingTimeStep, RemainingTime * 0.5f)
		                       : RemainingTime;
		RemainingTime -= Step;
		Velocity = Velocity + (Velocity * -Friction + ReverseAccel) * Step;
		if (FVector::DotProduct(Velocity, OldVelocity) <= 0.f)
		{
			// Braking never reverses the direction.
			Velocity = FVector::ZeroVector;
			return;
		}
	}
	const float SpeedSquared = Velocity.SizeSquared();
	if (SpeedSquared <= KINDA_SMALL_NUMBER || (!bZeroBraking && SpeedSquared <= FMath::Square(BrakeToStopVelocity)))
	{
		Velocity = FVector::ZeroVector;
	}
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	return Hit.IsValidBlockingHit() && Hit.ImpactNormal.Z >= WalkableFloorZ - KINDA_SMALL_NUMBER;
}

void UCharacterMovementComponent::FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult) const
{
	OutFloorResult.Clear();
	const FPhysScene* Scene = UpdatedPrimitive ? UpdatedPrimitive->GetPhysicsScene() : nullptr;
	if (!Scene || !UpdatedPrimitive->IsQueryCollisionEnabled())
	{
		return;
	}
	// On the ground the floor may be a step's height below (walking down stairs and slopes);
	// otherwise only a floor in contact counts.
	const float SweepDistance = IsMovingOnGround() ? MaxStepHeight + MaxFloorDist : MaxFloorDist;
	FHitResult Hit;
	Scene->SweepSingle(Hit, UpdatedPrimitive->GetCollisionShape(), UpdatedComponent->GetComponentQuat(),
	                   CapsuleLocation, CapsuleLocation - FVector(0.f, 0.f, SweepDistance),
	                   UpdatedPrimitive->GetMoveQueryFilter());
	if (!Hit.bBlockingHit)
	{
		return;
	}
	OutFloorResult.bBlockingHit = true;
	OutFloorResult.HitResult = Hit;
	if (Hit.bStartPenetrating)
	{
		// Sunk into the floor: a negative gap, which the floor adjustment lifts out of.
		OutFloorResult.FloorDist = -Hit.PenetrationDepth;
		OutFloorResult.bWalkableFloor = Hit.ImpactNormal.Z >= WalkableFloorZ;
		return;
	}
	OutFloorResult.FloorDist = Hit.Distance;
	OutFloorResult.bWalkableFloor = IsWalkable(Hit);
}

void UCharacterMovementComponent::AdjustFloorHeight()
{
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	const float OldFloorDist = CurrentFloor.FloorDist;
	if (OldFloorDist >= MinFloorDist && OldFloorDist <= MaxFloorDist)
	{
		return;
	}
	const float MoveDist = AvgFloorDist - OldFloorDist;
	FHitResult AdjustHit;
	SafeMoveUpdatedComponent(FVector(0.f, 0.f, MoveDist), UpdatedComponent->GetComponentQuat(), true, AdjustHit,
	                         ETeleportType::None);
	if (AdjustHit.IsValidBlockingHit())
	{
		CurrentFloor.FloorDist = MoveDist > 0.f ? OldFloorDist + MoveDist * AdjustHit.Time
		                                        : FMath::Max(0.f, OldFloorDist + MoveDist * AdjustHit.Time);
	}
	else
	{
		CurrentFloor.FloorDist = AvgFloorDist;
	}
}

FVector UCharacterMovementComponent::ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit) const
{
	const FVector FloorNormal = RampHit.ImpactNormal;
	if (FloorNormal.Z < 1.f - KINDA_SMALL_NUMBER && FloorNormal.Z > KINDA_SMALL_NUMBER && IsWalkable(RampHit))
	{
		// Follow the plane of the ramp: the horizontal part stays, Z makes the move lie in the plane.
		const float RampZ = -(FloorNormal.X * Delta.X + FloorNormal.Y * Delta.Y) / FloorNormal.Z;
		return FVector(Delta.X, Delta.Y, RampZ);
	}
	return FVector(Delta.X, Delta.Y, 0.f);
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& Delta)
{
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	const FVector MoveDelta = ComputeGroundMovementDelta(Delta, CurrentFloor.HitResult);
	FHitResult Hit;
	SafeMoveUpdatedComponent(MoveDelta, Rotation, true, Hit);
	float PercentTimeApplied = Hit.Time;

	if (Hit.bStartPenetrating)
	{
		SlideAlongSurface(Delta, 1.f, Hit.Normal, Hit, true);
		return;
	}
	if (!Hit.IsValidBlockingHit())
	{
		return;
	}
	if (Hit.Time > 0.f && Hit.Normal.Z > KINDA_SMALL_NUMBER && IsWalkable(Hit))
	{
		// Onto a ramp: go on along its surface for the rest of the move.
		const float PercentRemaining = 1.f - PercentTimeApplied;
		SafeMoveUpdatedComponent(ComputeGroundMovementDelta(Delta * PercentRemaining, Hit), Rotation, true, Hit);
		PercentTimeApplied = PercentTimeApplied + Hit.Time * PercentRemaining;
		if (!Hit.IsValidBlockingHit())
		{
			return;
		}
	}
	const FVector RemainingDelta = Delta * (1.f - PercentTimeApplied);
	if (!StepUp(RemainingDelta, Hit))
	{
		SlideAlongSurface(Delta, 1.f - PercentTimeApplied, Hit.Normal, Hit, true);
	}
}

bool UCharacterMovementComponent::StepUp(const FVector& Delta, const FHitResult& InHit)
{
	if (MaxStepHeight <= 0.f || Delta.IsNearlyZero() || !UpdatedPrimitive)
	{
		return false;
	}
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	const float HalfHeight = GetCapsuleHalfHeight();

	// Heights relative to the floor the character stands on.
	const float FloorDist = CurrentFloor.IsWalkableFloor() ? FMath::Max(0.f, CurrentFloor.FloorDist) : 0.f;
	const float FloorZ = OldLocation.Z - HalfHeight - FloorDist;
	const float ImpactHeight = InHit.ImpactPoint.Z - FloorZ;
	if (ImpactHeight <= KINDA_SMALL_NUMBER || ImpactHeight > MaxStepHeight)
	{
		return false;
	}

	// Trial moves: handlers see only where the character ends up, and no hit is reported for them.
	FScopedDeferOverlapUpdates DeferOverlaps(UpdatedPrimitive->GetPhysicsScene());
	const EMoveComponentFlags SavedFlags = MoveComponentFlags;
	MoveComponentFlags = MoveComponentFlags | MOVECOMP_DisableBlockingOverlapDispatch;
	const auto Revert = [&]()
	{
		MoveUpdatedComponent(OldLocation - UpdatedComponent->GetComponentLocation(), Rotation, false, nullptr,
		                     ETeleportType::TeleportPhysics);
		MoveComponentFlags = SavedFlags;
		return false;
	};

	const float StepUpHeight = FMath::Max(0.f, MaxStepHeight - FloorDist);
	FHitResult Hit;
	MoveUpdatedComponent(FVector(0.f, 0.f, StepUpHeight), Rotation, true, &Hit);
	if (Hit.bStartPenetrating)
	{
		return Revert();
	}
	MoveUpdatedComponent(Delta, Rotation, true, &Hit);
	if (Hit.bStartPenetrating || (Hit.bBlockingHit && Hit.Time <= 0.f))
	{
		return Revert();
	}
	const float StepDownHeight = StepUpHeight + 2.f * MaxFloorDist;
	MoveUpdatedComponent(FVector(0.f, 0.f, -StepDownHeight), Rotation, true, &Hit);
	if (!Hit.IsValidBlockingHit() || !IsWalkable(Hit))
	{
		return Revert();
	}
	const float NewFloorZ = UpdatedComponent->GetComponentLocation().Z - HalfHeight;
	if (NewFloorZ - FloorZ > MaxStepHeight)
	{
		return Revert();
	}
	MoveComponentFlags = SavedFlags;
	FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor);
	return true;
}

float UCharacterMovementComponent::PhysWalking(float DeltaTime)
{
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	FindFloor(OldLocation, CurrentFloor);
	if (!CurrentFloor.IsWalkableFloor())
	{
		SetMovementMode(MOVE_Falling);
		return DeltaTime;
	}
	AdjustFloorHeight();
	const FVector StartLocation = UpdatedComponent->GetComponentLocation();

	Velocity.Z = 0.f;
	Acceleration.Z = 0.f;
	CalcVelocity(DeltaTime, GroundFriction, false, BrakingDecelerationWalking);
	MoveAlongFloor(Velocity * DeltaTime);
	if (!UpdatedComponent || !IsMovingOnGround())
	{
		return 0.f;
	}

	const FVector NewLocation = UpdatedComponent->GetComponentLocation();
	FindFloor(NewLocation, CurrentFloor);
	if (!CurrentFloor.IsWalkableFloor())
	{
		// Walked off a ledge: keep the speed the character had on the ground.
		Velocity = (NewLocation - StartLocation) / DeltaTime;
		Velocity.Z = 0.f;
		SetMovementMode(MOVE_Falling);
		return 0.f;
	}
	AdjustFloorHeight();
	// Velocity follows what the move achieved (a wall stops it), along the ground only.
	Velocity = (UpdatedComponent->GetComponentLocation() - StartLocation) / DeltaTime;
	Velocity.Z = 0.f;
	return 0.f;
}

FVector UCharacterMovementComponent::GetFallingLateralAcceleration() const
{
	FVector FallAcceleration(Acceleration.X, Acceleration.Y, 0.f);
	if (FallAcceleration.IsZero())
	{
		return FallAcceleration;
	}
	float TickAirControl = AirControl;
	// A boost of control at low lateral speed helps to start moving in the air.
	if (TickAirControl != 0.f &&
	    FVector(Velocity.X, Velocity.Y, 0.f).SizeSquared() < FMath::Square(AirControlBoostVelocityThreshold))
	{
		TickAirControl = FMath::Min(1.f, AirControlBoostMultiplier * TickAirControl);
	}
	return FallAcceleration * TickAirControl;
}

bool UCharacterMovementComponent::IsValidLandingSpot(const FHitResult& Hit) const
{
	if (!IsWalkable(Hit) || !UpdatedComponent)
	{
		return false;
	}
	// The contact must be on the lower hemisphere, not on the side of the capsule.
	const float LowerHemisphereZ = Hit.Location.Z - GetCapsuleHalfHeight() + GetCapsuleRadius();
	return Hit.ImpactPoint.Z <= LowerHemisphereZ + KINDA_SMALL_NUMBER;
}

float UCharacterMovementComponent::PhysFalling(float DeltaTime)
{
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	const FVector OldVelocity = Velocity;

	// Lateral: air control, with the walking speed as the cap.
	const FVector SavedAcceleration = Acceleration;
	Acceleration = GetFallingLateralAcceleration();
	Velocity.Z = 0.f;
	CalcVelocity(DeltaTime, FallingLateralFriction, false, BrakingDecelerationFalling);
	Acceleration = SavedAcceleration;
	Velocity.Z = FMath::Clamp(OldVelocity.Z + GetGravityZ() * DeltaTime, -TerminalFallSpeed, TerminalFallSpeed);

	const FVector Adjusted = (OldVelocity + Velocity) * (0.5f * DeltaTime);
	FHitResult Hit;
	SafeMoveUpdatedComponent(Adjusted, Rotation, true, Hit);
	if (!Hit.bBlockingHit || !UpdatedComponent)
	{
		return 0.f;
	}

	const auto Land = [&](float TimeUsed)
	{
		SetMovementMode(MOVE_Walking);
		return DeltaTime * (1.f - TimeUsed);
	};
	if (IsValidLandingSpot(Hit))
	{
		return Land(Hit.Time);
	}

	// A wall or ceiling: lose the speed into it and slide along it for the rest of the step.
	const FVector HitNormal = Hit.Normal;
	if (FVector::DotProduct(Velocity, HitNormal) < 0.f)
	{
		Velocity = FVector::VectorPlaneProject(Velocity, HitNormal);
	}
	const float FirstHitTime = Hit.Time;
	FVector SlideDelta = ComputeSlideVector(Adjusted, 1.f - FirstHitTime, HitNormal, Hit);
	if (FVector::DotProduct(SlideDelta, Adjusted) > 0.f)
	{
		SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
		if (Hit.bBlockingHit)
		{
			const float TimeUsed = FirstHitTime + (1.f - FirstHitTime) * Hit.Time;
			if (IsValidLandingSpot(Hit))
			{
				return Land(TimeUsed);
			}
			TwoWallAdjust(SlideDelta, Hit, HitNormal);
			if (FVector::DotProduct(Velocity, Hit.Normal) < 0.f)
			{
				Velocity = FVector::VectorPlaneProject(Velocity, Hit.Normal);
			}
			if (!SlideDelta.IsNearlyZero(1e-3f) && FVector::DotProduct(SlideDelta, Adjusted) > 0.f)
			{
				SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
				if (IsValidLandingSpot(Hit))
				{
					return Land(1.f);
				}
			}
		}
	}
	return 0.f;
}

float UCharacterMovementComponent::PhysFlying(float DeltaTime)
{
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	CalcVelocity(DeltaTime, 0.5f * FlyingFluidFriction, true, BrakingDecelerationFlying);

	const FVector Adjusted = Velocity * DeltaTime;
	FHitResult Hit;
	SafeMoveUpdatedComponent(Adjusted, UpdatedComponent->GetComponentQuat(), true, Hit);
	if (Hit.IsValidBlockingHit())
	{
		SlideAlongSurface(Adjusted, 1.f - Hit.Time, Hit.Normal, Hit, true);
	}
	if (UpdatedComponent)
	{
		Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / DeltaTime;
	}
	return 0.f;
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	if (!bOrientRotationToMovement || Acceleration.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return;
	}
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
	FRotator DesiredRotation = Acceleration.GetSafeNormal().Rotation();
	if (IsMovingOnGround() || IsFalling())
	{
		// Walking and falling characters stay upright.
		DesiredRotation.Pitch = 0.f;
		DesiredRotation.Roll = 0.f;
	}

	const FRotator NewRotation(
	    FixedTurn(CurrentRotation.Pitch, DesiredRotation.Pitch, AxisDeltaRotation(RotationRate.Pitch, DeltaTime)),
	    FixedTurn(CurrentRotation.Yaw, DesiredRotation.Yaw, AxisDeltaRotation(RotationRate.Yaw, DeltaTime)),
	    FixedTurn(CurrentRotation.Roll, DesiredRotation.Roll, AxisDeltaRotation(RotationRate.Roll, DeltaTime)));
	if (!NewRotation.Equals(CurrentRotation, RotationTolerance))
	{
		MoveUpdatedComponent(FVector::ZeroVector, NewRotation, false);
	}
}

float UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& InNormal,
                                                     FHitResult& Hit, bool bHandleImpact)
{
	if (!Hit.bBlockingHit)
	{
		return 0.f;
	}
	FVector Normal = InNormal;
	if (IsMovingOnGround())
	{
		// A surface too steep to walk is a wall: slide sideways along it, never up or down it.
		if ((Normal.Z > 0.f && !IsWalkable(Hit)) || Normal.Z < -KINDA_SMALL_NUMBER)
		{
			Normal = FVector(Normal.X, Normal.Y, 0.f).GetSafeNormal();
		}
	}
	return Super::SlideAlongSurface(Delta, Time, Normal, Hit, bHandleImpact);
}

void UCharacterMovementComponent::TwoWallAdjust(FVector& Delta, const FHitResult& Hit,
                                                const FVector& OldHitNormal) const
{
	Super::TwoWallAdjust(Delta, Hit, OldHitNormal);
	if (IsMovingOnGround() && ((Delta.Z > 0.f && !IsWalkable(Hit)) || Delta.Z < 0.f))
	{
		// Along the ground only: no climbing walls, no pushing into the floor.
		Delta.Z = 0.f;
	}
}
