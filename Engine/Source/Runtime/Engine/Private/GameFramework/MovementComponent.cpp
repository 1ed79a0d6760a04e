#include "GameFramework/MovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"

namespace
{
// Gravity outside any world.
constexpr float DefaultGravityZ = -980.f;

// Extra distance a penetration is resolved by, so that the next sweep starts clear.
constexpr float PenetrationPullbackDistance = 0.125f;
} // namespace

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bAutoRegisterUpdatedComponent = true;
	MoveComponentFlags = MOVECOMP_NoFlags;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = IsValid(NewUpdatedComponent) ? NewUpdatedComponent : nullptr;
	UpdatedPrimitive = Cast<UPrimitiveComponent>(UpdatedComponent);
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	USceneComponent* NewUpdatedComponent = UpdatedComponent;
	if (!NewUpdatedComponent && bAutoRegisterUpdatedComponent)
	{
		if (AActor* Owner = GetOwner())
		{
			NewUpdatedComponent = Owner->GetRootComponent();
		}
	}
	SetUpdatedComponent(NewUpdatedComponent);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                              FHitResult* OutHit, ETeleportType Teleport)
{
	if (!UpdatedComponent)
	{
		if (OutHit)
		{
			*OutHit = FHitResult();
		}
		return false;
	}
	return UpdatedComponent->MoveComponent(Delta, NewRotation, bSweep, OutHit, MoveComponentFlags, Teleport);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                                              FHitResult* OutHit, ETeleportType Teleport)
{
	return MoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                                  FHitResult& OutHit, ETeleportType Teleport)
{
	bool bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
	if (OutHit.bStartPenetrating && UpdatedComponent)
	{
		if (ResolvePenetration(GetPenetrationAdjustment(OutHit), OutHit, NewRotation))
		{
			bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
		}
	}
	return bMoved;
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                                                  FHitResult& OutHit, ETeleportType Teleport)
{
	return SafeMoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
}

float UMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit,
                                            bool /*bHandleImpact*/)
{
	if (!Hit.bBlockingHit || !UpdatedComponent)
	{
		return 0.f;
	}
	const FVector OldHitNormal = Normal;
	FVector SlideDelta = ComputeSlideVector(Delta, Time, Normal, Hit);
	if (FVector::DotProduct(SlideDelta, Delta) <= 0.f)
	{
		return 0.f;
	}

	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
	float PercentTimeApplied = Hit.Time;
	if (Hit.IsValidBlockingHit())
	{
		const float FirstHitPercent = Hit.Time;
		TwoWallAdjust(SlideDelta, Hit, OldHitNormal);
		if (!SlideDelta.IsNearlyZero(1e-3f) && FVector::DotProduct(SlideDelta, Delta) > 0.f)
		{
			SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
			PercentTimeApplied += Hit.Time * (1.f - FirstHitPercent);
		}
	}
	return FMath::Clamp(PercentTimeApplied, 0.f, 1.f);
}

FVector UMovementComponent::ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
                                               const FHitResult& /*Hit*/) const
{
	return FVector::VectorPlaneProject(Delta, Normal) * Time;
}

void UMovementComponent::TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const
{
	const FVector DesiredDelta = Delta;
	const FVector HitNormal = Hit.Normal;
	if (FVector::DotProduct(OldHitNormal, HitNormal) <= 0.f)
	{
		// A corner of 90 degrees or less: follow the crease.
		FVector NewDelta = FVector::CrossProduct(HitNormal, OldHitNormal).GetSafeNormal();
		NewDelta = NewDelta * (FVector::DotProduct(Delta, NewDelta) * (1.f - Hit.Time));
		if (FVector::DotProduct(DesiredDelta, NewDelta) < 0.f)
		{
			NewDelta = -NewDelta;
		}
		Delta = NewDelta;
		return;
	}
	Delta = ComputeSlideVector(Delta, 1.f - Hit.Time, HitNormal, Hit);
	if (FVector::DotProduct(Delta, DesiredDelta) <= 0.f)
	{
		Delta = FVector::ZeroVector;
	}
	else if (FMath::Abs(FVector::DotProduct(HitNormal, OldHitNormal) - 1.f) < KINDA_SMALL_NUMBER)
	{
		// The same wall again: nudge away so the next move does not graze it.
		Delta += HitNormal * 0.01f;
	}
}

FVector UMovementComponent::GetPenetrationAdjustment(const FHitResult& Hit) const
{
	if (!Hit.bStartPenetrating)
	{
		return FVector::ZeroVector;
	}
	return Hit.Normal * (FMath::Max(0.f, Hit.PenetrationDepth) + PenetrationPullbackDistance);
}

bool UMovementComponent::ResolvePenetration(const FVector& Adjustment, const FHitResult& /*Hit*/,
                                            const FQuat& NewRotation)
{
	if (Adjustment.IsNearlyZero() || !UpdatedComponent)
	{
		return false;
	}
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	if (!IsEncroachedAt(OldLocation + Adjustment, NewRotation))
	{
		MoveUpdatedComponent(Adjustment, NewRotation, false, nullptr, ETeleportType::TeleportPhysics);
	}
	else
	{
		// Still inside something there: sweep out as far as it goes (a sweep may leave a penetration).
		FHitResult SweepOutHit;
		MoveUpdatedComponent(Adjustment, NewRotation, true, &SweepOutHit, ETeleportType::TeleportPhysics);
	}
	return !UpdatedComponent->GetComponentLocation().Equals(OldLocation);
}

bool UMovementComponent::IsEncroachedAt(const FVector& Location, const FQuat& Rotation) const
{
	const FPhysScene* Scene = UpdatedPrimitive ? UpdatedPrimitive->GetPhysicsScene() : nullptr;
	if (!Scene || !UpdatedPrimitive->IsQueryCollisionEnabled())
	{
		return false;
	}
	FHitResult Hit;
	Scene->SweepSingle(Hit, UpdatedPrimitive->GetCollisionShape(), Rotation, Location, Location,
	                   UpdatedPrimitive->GetMoveQueryFilter());
	return Hit.bStartPenetrating;
}

float UMovementComponent::GetGravityZ() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetGravityZ() : DefaultGravityZ;
}

float UMovementComponent::GetMaxSpeed() const
{
	return 0.f;
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
}
