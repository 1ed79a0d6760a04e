#include "Components/SceneComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All);

namespace
{
// A move whose rotation is this close to the current one and whose delta is zero changes nothing.
constexpr float SceneComponentQuatTolerance = 1.e-8f;
// A quaternion this close to the one remembered for RelativeRotation gives back the remembered
// rotator: round trips through quaternions (and through the parent) keep the rotator as set.
constexpr float RotationCacheTolerance = 1.e-6f;
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	RelativeScale3D = FVector(1.f, 1.f, 1.f);
	Mobility = EComponentMobility::Movable;
	bVisible = true;
	CachedRotator = FRotator::ZeroRotator;
	CachedQuat = FQuat::Identity;
}

// Relative transform

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotationToQuat(RelativeRotation), RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                                           ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewTransform.GetTranslation(), NewTransform.GetRotation(), bSweep, OutSweepHitResult,
	                               Teleport);
	SetRelativeScale3D(NewTransform.GetScale3D());
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RelativeRotationToQuat(RelativeRotation), bSweep, OutSweepHitResult,
	                               Teleport);
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation,
                                                     bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Remember the rotator as given, so that reading RelativeRotation back returns it.
	SetRelativeLocationAndRotation(NewLocation, RelativeRotationToQuat(NewRotation), bSweep, OutSweepHitResult,
	                               Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep,
                                                     FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FTransform DesiredWorld = CalcNewComponentToWorld(FTransform(NewRotation, NewLocation, RelativeScale3D));
	const FVector Delta = DesiredWorld.GetTranslation() - ComponentToWorld.GetTranslation();
	MoveComponent(Delta, DesiredWorld.GetRotation(), bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale3D)
{
	if (NewScale3D != RelativeScale3D)
	{
		RelativeScale3D = NewScale3D;
		UpdateComponentToWorld();
	}
}

void USceneComponent::AddRelativeLocation(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeLocation(RelativeLocation + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
	SetRelativeRotation(RelativeRotation + DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                     ETeleportType Teleport)
{
	const FVector LocalOffset = RelativeRotationToQuat(RelativeRotation).RotateVector(DeltaLocation);
	SetRelativeLocation(RelativeLocation + LocalOffset, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	const FQuat NewRelativeRotation = RelativeRotationToQuat(RelativeRotation) * DeltaRotation.Quaternion();
	SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

// World transform

FVector USceneComponent::GetComponentLocation() const
{
	return ComponentToWorld.GetTranslation();
}

FRotator USceneComponent::GetComponentRotation() const
{
	return ComponentToWorld.Rotator();
}

FQuat USceneComponent::GetComponentQuat() const
{
	return ComponentToWorld.GetRotation();
}

FVector USceneComponent::GetComponentScale() const
{
	return ComponentToWorld.GetScale3D();
}

FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Z);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                                        ETeleportType Teleport)
{
	if (AttachParent)
	{
		SetRelativeTransform(NewTransform.GetRelativeTransform(AttachParent->GetComponentTransform()), bSweep,
		                     OutSweepHitResult, Teleport);
	}
	else
	{
		SetRelativeTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	}
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	const FVector NewRelativeLocation =
	    AttachParent ? AttachParent->GetComponentTransform().InverseTransformPosition(NewLocation) : NewLocation;
	SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	if (AttachParent)
	{
		SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		// Unattached, the rotator is the relative one: keep it as given.
		SetRelativeRotation(NewRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	SetRelativeRotation(GetRelativeRotationFromWorld(NewRotation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (AttachParent)
	{
		SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
	}
	else
	{
		SetRelativeLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FVector NewRelativeLocation =
	    AttachParent ? AttachParent->GetComponentTransform().InverseTransformPosition(NewLocation) : NewLocation;
	SetRelativeLocationAndRotation(NewRelativeLocation, GetRelativeRotationFromWorld(NewRotation), bSweep,
	                               OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
	FVector NewRelativeScale = NewScale;
	if (AttachParent)
	{
		NewRelativeScale = NewScale * FTransform::GetSafeScaleReciprocal(AttachParent->GetComponentScale());
	}
	SetRelativeScale3D(NewRelativeScale);
}

void USceneComponent::AddWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                     ETeleportType Teleport)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
	SetWorldRotation(DeltaRotation * GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                                    EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	if (IsPendingKill() || CheckStaticMobilityAndWarn(TEXT("move")))
	{
		if (OutHit)
		{
			*OutHit = FHitResult();
		}
		return false;
	}
	return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit,
                                    EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	return MoveComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool /*bSweep*/,
                                        FHitResult* OutHit, EMoveComponentFlags /*MoveFlags*/, ETeleportType Teleport)
{
	if (OutHit)
	{
		*OutHit = FHitResult(1.f);
	}
	if (Delta.IsZero() && NewRotation.Equals(GetComponentQuat(), SceneComponentQuatTolerance))
	{
		return true;
	}
	InternalSetWorldLocationAndRotation(GetComponentLocation() + Delta, NewRotation, Teleport);
	return true;
}

bool USceneComponent::InternalSetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation,
                                                          ETeleportType Teleport)
{
	FVector NewRelativeLocation = NewLocation;
	FQuat NewRelativeQuat = NewRotation;
	if (AttachParent)
	{
		const FTransform& ParentToWorld = AttachParent->GetComponentTransform();
		NewRelativeLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		NewRelativeQuat = ParentToWorld.GetRotation().Inverse() * NewRotation;
	}
	const FRotator NewRelativeRotation = RelativeRotationFromQuat(NewRelativeQuat);
	// Differences below the engine's small tolerance are not moves.
	if (NewRelativeLocation.Equals(RelativeLocation) && NewRelativeRotation.Equals(RelativeRotation))
	{
		return false;
	}
	RelativeLocation = NewRelativeLocation;
	RelativeRotation = NewRelativeRotation;
	UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
	return true;
}

void USceneComponent::UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	ComponentToWorld = CalcNewComponentToWorld(GetRelativeTransform());
	OnUpdateTransform(UpdateTransformFlags, Teleport);
	UpdateChildTransforms(UpdateTransformFlags | EUpdateTransformFlags::PropagateFromParent, Teleport);
}

void USceneComponent::UpdateChildTransforms(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	// A handler may detach a child: walk a copy.
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		if (Child && Child->AttachParent == this)
		{
			Child->UpdateComponentToWorld(UpdateTransformFlags, Teleport);
		}
	}
}

void USceneComponent::OnUpdateTransform(EUpdateTransformFlags, ETeleportType) {}

FTransform USceneComponent::CalcNewComponentToWorld(const FTransform& NewRelativeTransform) const
{
	return AttachParent ? NewRelativeTransform * AttachParent->GetComponentTransform() : NewRelativeTransform;
}

FQuat USceneComponent::GetRelativeRotationFromWorld(const FQuat& NewWorldRotation) const
{
	return AttachParent ? AttachParent->GetComponentQuat().Inverse() * NewWorldRotation : NewWorldRotation;
}

bool USceneComponent::CheckStaticMobilityAndWarn(const TCHAR* ActionText) const
{
	if (Mobility != EComponentMobility::Static || !IsRegistered())
	{
		return false;
	}
	const AActor* Owner = GetOwner();
	UE_LOG(LogSceneComponent, Warning,
	       TEXT("Mobility of %s : %s has to be 'Movable' if you'd like to %s it during play."),
	       Owner ? *Owner->GetName() : TEXT("None"), *GetName(), ActionText);
	return true;
}

FQuat USceneComponent::RelativeRotationToQuat(const FRotator& Rotator) const
{
	if (Rotator != CachedRotator)
	{
		CachedRotator = Rotator;
		CachedQuat = Rotator.Quaternion().GetNormalized();
	}
	return CachedQuat;
}

FRotator USceneComponent::RelativeRotationFromQuat(const FQuat& Quat) const
{
	const FQuat Normalized = Quat.GetNormalized();
	if (!Normalized.Equals(CachedQuat, RotationCacheTolerance))
	{
		CachedQuat = Normalized;
		CachedRotator = Normalized.Rotator();
	}
	return CachedRotator;
}

// Attachment

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	if (!ensureMsgf(
	        !IsRegistered(),
	        TEXT("SetupAttachment(%s): only before registration; a registered component uses AttachToComponent."),
	        *GetName()))
	{
		return;
	}
	if (!ensureMsgf(InParent != this, TEXT("SetupAttachment(%s): a component cannot be its own parent."), *GetName()))
	{
		return;
	}
	if (!ensureMsgf(!InParent || !InParent->IsAttachedTo(this),
	                TEXT("SetupAttachment(%s): attaching to %s would form a cycle."), *GetName(), *InParent->GetName()))
	{
		return;
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules,
                                        FName InSocketName)
{
	if (!Parent || Parent == this || Parent->IsAttachedTo(this))
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("AttachToComponent: cannot attach %s to %s."), *GetName(),
		       Parent ? *Parent->GetName() : TEXT("None"));
		return false;
	}
	if (Parent == AttachParent && InSocketName == AttachSocketName && Parent->AttachChildren.Contains(this))
	{
		return true;
	}
	if (AttachParent && AttachParent->AttachChildren.Contains(this))
	{
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}

	const FTransform WorldTransform = ComponentToWorld;
	const FTransform& ParentToWorld = Parent->GetComponentTransform();
	AttachParent = Parent;
	AttachSocketName = InSocketName;
	Parent->AttachChildren.Add(this);

	switch (AttachmentRules.LocationRule)
	{
		case EAttachmentRule::KeepWorld:
			RelativeLocation = ParentToWorld.InverseTransformPosition(WorldTransform.GetTranslation());
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeLocation = FVector::ZeroVector;
			break;
		default:
			break;
	}
	switch (AttachmentRules.RotationRule)
	{
		case EAttachmentRule::KeepWorld:
			RelativeRotation =
			    RelativeRotationFromQuat(ParentToWorld.GetRotation().Inverse() * WorldTransform.GetRotation());
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeRotation = FRotator::ZeroRotator;
			break;
		default:
			break;
	}
	switch (AttachmentRules.ScaleRule)
	{
		case EAttachmentRule::KeepWorld:
			RelativeScale3D =
			    WorldTransform.GetScale3D() * FTransform::GetSafeScaleReciprocal(ParentToWorld.GetScale3D());
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeScale3D = FVector(1.f, 1.f, 1.f);
			break;
		default:
			break;
	}
	UpdateComponentToWorld();
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!AttachParent)
	{
		return;
	}
	AttachParent->AttachChildren.RemoveSingle(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = ComponentToWorld.GetTranslation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		RelativeRotation = RelativeRotationFromQuat(ComponentToWorld.GetRotation());
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld();
}

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
	return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex] : nullptr;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	Children.Reset();
	Children.Append(AttachChildren);
	if (bIncludeAllDescendants)
	{
		// Children appended while walking are visited too.
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			Children.Append(Children[Index]->AttachChildren);
		}
	}
}

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::OnRegister()
{
	// The parent set up before registration takes the child now.
	if (AttachParent && !AttachParent->AttachChildren.Contains(this))
	{
		USceneComponent* Parent = AttachParent;
		AttachParent = nullptr;
		if (!AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, AttachSocketName))
		{
			AttachSocketName = NAME_None;
		}
	}
	Super::OnRegister();
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	if (bPromoteChildren && !IsPendingKill() && !AttachChildren.IsEmpty())
	{
		AActor* Owner = GetOwner();
		const TArray<USceneComponent*> Children = AttachChildren;
		USceneComponent* NewParent = AttachParent;
		if (!NewParent && Owner && Owner->GetRootComponent() == this)
		{
			// The first child takes this root's place and the others follow it.
			NewParent = Children[0];
			NewParent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			Owner->SetRootComponent(NewParent);
		}
		for (USceneComponent* Child : Children)
		{
			if (Child != NewParent && Child->AttachParent == this)
			{
				if (NewParent)
				{
					Child->AttachToComponent(NewParent, FAttachmentTransformRules::KeepWorldTransform);
				}
				else
				{
					Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
				}
			}
		}
	}
	Super::DestroyComponent(bPromoteChildren);
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	if (bDestroyingHierarchy)
	{
		// The whole actor goes: its attachments go with it.
		return;
	}
	if (AActor* Owner = GetOwner(); Owner && Owner->GetRootComponent() == this)
	{
		Owner->SetRootComponent(nullptr);
	}
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
}

// Mobility and visibility

void USceneComponent::SetMobility(EComponentMobility NewMobility)
{
	if (NewMobility != Mobility)
	{
		Mobility = NewMobility;
		MarkRenderStateDirty();
	}
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	if (bNewVisibility != bVisible)
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
	if (bPropagateToChildren)
	{
		TArray<USceneComponent*> Descendants;
		GetChildrenComponents(true, Descendants);
		for (USceneComponent* Child : Descendants)
		{
			Child->SetVisibility(bNewVisibility, false);
		}
	}
}

void USceneComponent::SetHiddenInGame(bool NewHidden, bool bPropagateToChildren)
{
	if (NewHidden != bHiddenInGame)
	{
		bHiddenInGame = NewHidden;
		OnHiddenInGameChanged();
	}
	if (bPropagateToChildren)
	{
		TArray<USceneComponent*> Descendants;
		GetChildrenComponents(true, Descendants);
		for (USceneComponent* Child : Descendants)
		{
			Child->SetHiddenInGame(NewHidden, false);
		}
	}
}

void USceneComponent::OnVisibilityChanged()
{
	MarkRenderStateDirty();
}

void USceneComponent::OnHiddenInGameChanged()
{
	MarkRenderStateDirty();
}
