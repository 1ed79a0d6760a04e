#pragma once

// A component with a transform, relative to its attach parent (or to the world without one), and
// attachment to other scene components.
//
//   Arrow->SetupAttachment(RootComponent);                 // in a constructor, before registration
//   Root->SetRelativeLocation(FVector(100.f, 0.f, 0.f));   // the children follow
//   FVector Where = Arrow->GetComponentLocation();
//
// Every change of the world transform goes through MoveComponent (and MoveComponentImpl, which
// primitives override to sweep), then OnUpdateTransform of this component and of every child.
// A registered component with Static mobility does not move in play (a warning says so).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "SceneComponent.generated.h"

struct FHitResult;

UCLASS(BlueprintType)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector RelativeScale3D;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	EComponentMobility Mobility;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bVisible;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bHiddenInGame;

	// Relative transform

	FTransform GetRelativeTransform() const;
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false,
	                          FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false,
	                                    FHitResult* OutSweepHitResult = nullptr,
	                                    ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep = false,
	                                    FHitResult* OutSweepHitResult = nullptr,
	                                    ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(const FVector& NewScale3D);
	void AddRelativeLocation(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void AddRelativeRotation(const FRotator& DeltaRotation, bool bSweep = false,
	                         FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	// Offsets along this component's own axes.
	void AddLocalOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                    ETeleportType Teleport = ETeleportType::None);
	void AddLocalRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);

	// World transform

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	const FTransform& GetComponentToWorld() const { return ComponentToWorld; }
	FVector GetComponentLocation() const;
	FRotator GetComponentRotation() const;
	FQuat GetComponentQuat() const;
	FVector GetComponentScale() const;
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;

	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                       ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr,
	                                 ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr,
	                                 ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(const FVector& NewScale);
	void AddWorldOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                    ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void AddWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);

	// Moves the world location by Delta and sets the world rotation. With bSweep a primitive stops at
	// the first blocking hit (OutHit tells where); a plain scene component never hits anything.
	// False when the component may not move (pending kill, or Static and registered).
	bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
	                   EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);
	bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
	                   EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);

	// Recomputes the world transform from the relative one and the parent's, then the children's.
	virtual void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
	                                    ETeleportType Teleport = ETeleportType::None) override;

	// Attachment

	// Only before registration: the parent this component attaches to (keeping its relative
	// transform) when it registers.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
	                       FName InSocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	int32 GetNumChildrenComponents() const { return AttachChildren.Num(); }
	USceneComponent* GetChildComponent(int32 ChildIndex) const;
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	// Whether TestComp is this component's parent, or a parent of it, up the chain.
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	// Mobility and visibility

	void SetMobility(EComponentMobility NewMobility);
	bool IsMovable() const { return Mobility == EComponentMobility::Movable; }
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);
	// Visible and not hidden in game.
	bool IsVisible() const { return bVisible && !bHiddenInGame; }

	virtual void DestroyComponent(bool bPromoteChildren = false) override;

protected:
	virtual void OnRegister() override;
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy) override;

	// Moves without any check but mobility; a primitive sweeps here. Fills OutHit with an empty hit
	// (Time 1).
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	                               EMoveComponentFlags MoveFlags, ETeleportType Teleport);

	// After every change of the world transform, this component's or a parent's.
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);

	virtual void OnVisibilityChanged();
	virtual void OnHiddenInGameChanged();

	// Sets the world location and rotation without sweeping; true when anything changed.
	bool InternalSetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation,
	                                         ETeleportType Teleport = ETeleportType::None);

private:
	// The world transform a relative transform gives under the current parent.
	FTransform CalcNewComponentToWorld(const FTransform& NewRelativeTransform) const;
	FQuat GetRelativeRotationFromWorld(const FQuat& NewWorldRotation) const;
	void UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
	// Static and registered: the move is refused.
	bool CheckStaticMobilityAndWarn(const TCHAR* ActionText) const;

	// RelativeRotation as set keeps its exact values (say yaw 180 rather than pitch and roll 180):
	// the rotator last given is remembered with its quaternion.
	FQuat RelativeRotationToQuat(const FRotator& Rotator) const;
	FRotator RelativeRotationFromQuat(const FQuat& Quat) const;

	USceneComponent* AttachParent;
	FName AttachSocketName;
	TArray<USceneComponent*> AttachChildren;
	FTransform ComponentToWorld;
	mutable FRotator CachedRotator;
	mutable FQuat CachedQuat;
};
