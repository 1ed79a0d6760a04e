#pragma once

// Base of the components that move a scene component of their owner (the updated component, by
// default the owner's root) and keep its Velocity.
//
//   FHitResult Hit;
//   MoveUpdatedComponent(Delta, GetOwner()->GetActorQuat(), true, &Hit);      // one sweep, stops at the first block
//   SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);                      // also gets out of a starting
//   penetration if (Hit.IsValidBlockingHit()) SlideAlongSurface(Delta, 1.f - Hit.Time, Hit.Normal, Hit, true);

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "MovementComponent.generated.h"

class UPrimitiveComponent;
class USceneComponent;

UCLASS(abstract)
class ENGINE_API UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The component this one moves.
	UPROPERTY(BlueprintReadOnly, Transient)
	USceneComponent* UpdatedComponent;

	// UpdatedComponent when it is a primitive: the one that collides.
	UPROPERTY(BlueprintReadOnly, Transient)
	UPrimitiveComponent* UpdatedPrimitive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector Velocity;

	// Take the owner's root component when no updated component was set by registration time.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
	bool bAutoRegisterUpdatedComponent;

	// Flags passed to every move of the updated component.
	EMoveComponentFlags MoveComponentFlags;

	UFUNCTION(BlueprintCallable)
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);

	// Moves the updated component by Delta and turns it to NewRotation, with one sweep when bSweep
	// (stopping at the first blocking hit, which OutHit receives). It does not slide along what it
	// hits and does not get out of a penetration it starts in.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
	                          ETeleportType Teleport = ETeleportType::None);
	bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
	                          FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);

	// As MoveUpdatedComponent, but a move that starts inside blocking geometry first pushes the
	// component out along the hit normal, then tries again.
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit,
	                              ETeleportType Teleport = ETeleportType::None);
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult& OutHit,
	                              ETeleportType Teleport = ETeleportType::None);

	// Moves along the surface hit by a move of Delta, for the remaining fraction Time of it; tries a
	// second surface met on the way once. Returns the fraction of Delta's time applied.
	virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit,
	                                bool bHandleImpact = false);

	// Delta projected onto the surface, scaled by Time.
	virtual FVector ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
	                                   const FHitResult& Hit) const;

	// Adjusts a slide that ran into a second surface: along the crease of two walls, or along the
	// second one.
	virtual void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const;

	// The move that takes the updated component out of the penetration Hit started in.
	virtual FVector GetPenetrationAdjustment(const FHitResult& Hit) const;

	// Moves the updated component by Adjustment to leave a penetration; true if it moved.
	virtual bool ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation);

	// World gravity (negative: down).
	virtual float GetGravityZ() const;

	virtual float GetMaxSpeed() const;

	UFUNCTION(BlueprintCallable)
	virtual void StopMovementImmediately();

	virtual void OnRegister() override;

protected:
	// Whether the updated primitive, placed there, would start inside something that blocks it.
	bool IsEncroachedAt(const FVector& Location, const FQuat& Rotation) const;
};
