#include "Components/PrimitiveComponent.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"
#include "WorldCollision.h"

DEFINE_LOG_CATEGORY_STATIC(LogCollision, Log, All);

namespace
{
// Whether any component of A overlaps any component of B.
bool AreActorsOverlapping(const AActor* A, const AActor* B)
{
	if (!A || !B)
	{
		return false;
	}
	TArray<UPrimitiveComponent*> Components;
	A->GetComponents(Components);
	for (const UPrimitiveComponent* Component : Components)
	{
		for (const FOverlapInfo& Info : Component->GetOverlapInfos())
		{
			const UPrimitiveComponent* Other = Info.GetComponent();
			if (Other && Other->GetOwner() == B)
			{
				return true;
			}
		}
	}
	return false;
}

// The hit seen by one side of a blocking contact: its actor is told first, then its component's
// delegate fires.
void DispatchHitTo(UPrimitiveComponent* MyComp, UPrimitiveComponent* OtherComp, bool bSelfMoved, const FHitResult& Hit)
{
	AActor* MyActor = MyComp->GetOwner();
	AActor* OtherActor = OtherComp ? OtherComp->GetOwner() : nullptr;
	if (IsValid(MyActor))
	{
		MyActor->NotifyHit(MyComp, OtherActor, OtherComp, bSelfMoved, Hit.ImpactPoint, Hit.ImpactNormal,
		                   FVector::ZeroVector, Hit);
	}
	if (IsValid(MyComp))
	{
		MyComp->OnComponentHit.Broadcast(MyComp, OtherActor, OtherComp, FVector::ZeroVector, Hit);
	}
}

void DispatchBlockingHit(UPrimitiveComponent* MovedComp, const FHitResult& Hit)
{
	UPrimitiveComponent* OtherComp = Hit.GetComponent();
	DispatchHitTo(MovedComp, OtherComp, true, Hit);
	if (IsValid(OtherComp))
	{
		DispatchHitTo(OtherComp, MovedComp, false, FHitResult::GetReversedHit(Hit));
	}
}
} // namespace

FOverlapInfo::FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex)
{
	OverlapInfo.Component = InComponent;
	OverlapInfo.Actor = InComponent ? InComponent->GetOwner() : nullptr;
	OverlapInfo.Item = InBodyIndex;
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bGenerateOverlapEvents = true;
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	if (!BodyInstance.ApplyProfile(InCollisionProfileName))
	{
		UE_LOG(LogCollision, Warning,
		       TEXT("SetCollisionProfileName: unknown collision profile '%s' on %s; settings unchanged"),
		       *InCollisionProfileName.ToString(), *GetPathName());
		return;
	}
	OnCollisionSettingsChanged();
}

FName UPrimitiveComponent::GetCollisionProfileName() const
{
	return BodyInstance.CollisionProfileName;
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled NewType)
{
	if (BodyInstance.CollisionEnabled == NewType)
	{
		return;
	}
	BodyInstance.CollisionEnabled = NewType;
	BodyInstance.CollisionProfileName = BodyInstance.AppliedProfileName = UCollisionProfile::CustomCollisionProfileName;
	OnCollisionSettingsChanged();
}

ECollisionEnabled UPrimitiveComponent::GetCollisionEnabled() const
{
	return BodyInstance.CollisionEnabled;
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	if (BodyInstance.ObjectType == Channel)
	{
		return;
	}
	BodyInstance.ObjectType = Channel;
	BodyInstance.CollisionProfileName = BodyInstance.AppliedProfileName = UCollisionProfile::CustomCollisionProfileName;
	OnCollisionSettingsChanged();
}

ECollisionChannel UPrimitiveComponent::GetCollisionObjectType() const
{
	return BodyInstance.ObjectType;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (BodyInstance.ResponseToChannels.SetResponse(Channel, NewResponse))
	{
		BodyInstance.CollisionProfileName = BodyInstance.AppliedProfileName =
		    UCollisionProfile::CustomCollisionProfileName;
		OnCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (BodyInstance.ResponseToChannels.SetAllChannels(NewResponse))
	{
		BodyInstance.CollisionProfileName = BodyInstance.AppliedProfileName =
		    UCollisionProfile::CustomCollisionProfileName;
		OnCollisionSettingsChanged();
	}
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (BodyInstance.ResponseToChannels != NewResponses)
	{
		BodyInstance.ResponseToChannels = NewResponses;
		BodyInstance.CollisionProfileName = BodyInstance.AppliedProfileName =
		    UCollisionProfile::CustomCollisionProfileName;
		OnCollisionSettingsChanged();
	}
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
	return BodyInstance.GetResponseToChannel(Channel);
}

const FCollisionResponseContainer& UPrimitiveComponent::GetCollisionResponseToChannels() const
{
	return BodyInstance.ResponseToChannels;
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bGenerateOverlapEvents != bInGenerateOverlapEvents)
	{
		bGenerateOverlapEvents = bInGenerateOverlapEvents;
		OnCollisionSettingsChanged();
	}
}

bool UPrimitiveComponent::GetGenerateOverlapEvents() const
{
	return bGenerateOverlapEvents;
}

bool UPrimitiveComponent::IsCollisionEnabled() const
{
	return BodyInstance.CollisionEnabled != ECollisionEnabled::NoCollision;
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	return BodyInstance.IsQueryEnabled();
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const FOverlapInfo& Info : OverlappingComponents)
	{
		if (UPrimitiveComponent* Other = Info.GetComponent())
		{
			OutOverlappingComponents.AddUnique(Other);
		}
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors) const
{
	OverlappingActors.Reset();
	for (const FOverlapInfo& Info : OverlappingComponents)
	{
		const UPrimitiveComponent* Other = Info.GetComponent();
		if (AActor* OtherActor = Other ? Other->GetOwner() : nullptr)
		{
			OverlappingActors.AddUnique(OtherActor);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	return OtherComp && FindOverlapIndex(OtherComp) != INDEX_NONE;
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (!Other)
	{
		return false;
	}
	for (const FOverlapInfo& Info : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Info.GetComponent();
		if (OtherComp && OtherComp->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::ShouldOverlap(const UPrimitiveComponent* Other) const
{
	return Other && Other != this && IsValid(Other) && Other->bGenerateOverlapEvents &&
	       (!GetOwner() || Other->GetOwner() != GetOwner()) && GetPairResponse(this, Other) == ECR_Overlap;
}

void UPrimitiveComponent::UpdateOverlaps()
{
	const uint32 Serial = ++OverlapUpdateSerial;

	TArray<UPrimitiveComponent*> NewOverlaps;
	FPhysScene* Scene = GetPhysicsScene();
	if (Scene && IsRegistered() && IsValid(this) && bGenerateOverlapEvents && IsQueryCollisionEnabled())
	{
		TArray<FOverlapResult> Results;
		Scene->ComponentOverlapMulti(Results, this, GetMoveQueryFilter());
		for (const FOverlapResult& Result : Results)
		{
			UPrimitiveComponent* Other = Result.GetComponent();
			if (ShouldOverlap(Other))
			{
				NewOverlaps.AddUnique(Other);
			}
		}
	}

	// Handlers may move, destroy or re-evaluate either side: work on copies, and stop as soon as a
	// nested update has produced a newer answer.
	const TArray<FOverlapInfo> OldOverlaps = OverlappingComponents;
	for (const FOverlapInfo& Info : OldOverlaps)
	{
		UPrimitiveComponent* Other = Info.GetComponent();
		if (!Other)
		{
			OverlappingComponents.RemoveAll([](const FOverlapInfo& Entry) { return Entry.GetComponent() == nullptr; });
		}
		else if (NewOverlaps.Find(Other) == INDEX_NONE)
		{
			EndComponentOverlap(Other, true, false);
		}
		if (Serial != OverlapUpdateSerial)
		{
			return;
		}
	}
	for (UPrimitiveComponent* Other : NewOverlaps)
	{
		if (!IsValid(this) || !IsRegistered())
		{
			return;
		}
		if (IsValid(Other) && Other->IsRegistered() && FindOverlapIndex(Other) == INDEX_NONE)
		{
			BeginComponentOverlap(Other, true);
		}
		if (Serial != OverlapUpdateSerial)
		{
			return;
		}
	}
}

void UPrimitiveComponent::ClearComponentOverlaps(bool bDoNotifies, bool bSkipNotifySelf)
{
	const TArray<FOverlapInfo> OldOverlaps = OverlappingComponents;
	for (const FOverlapInfo& Info : OldOverlaps)
	{
		if (UPrimitiveComponent* Other = Info.GetComponent())
		{
			EndComponentOverlap(Other, bDoNotifies, bSkipNotifySelf);
		}
	}
	OverlappingComponents.Reset();
}

int32 UPrimitiveComponent::FindOverlapIndex(const UPrimitiveComponent* Other) const
{
	for (int32 Index = 0; Index < OverlappingComponents.Num(); ++Index)
	{
		if (OverlappingComponents[Index].GetComponent() == Other)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* Other, bool bDoNotifies)
{
	if (FindOverlapIndex(Other) != INDEX_NONE)
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = Other->GetOwner();
	const bool bNewActorOverlap = MyActor && OtherActor && !AreActorsOverlapping(MyActor, OtherActor);

	const FOverlapInfo MyInfo(this);
	const FOverlapInfo OtherInfo(Other);
	OverlappingComponents.Add(OtherInfo);
	if (Other->FindOverlapIndex(this) == INDEX_NONE)
	{
		Other->OverlappingComponents.Add(MyInfo);
	}
	if (!bDoNotifies)
	{
		return;
	}

	// A handler may end the overlap (destroying or moving either side): what follows is then not sent.
	const auto StillOverlapping = [this, Other]()
	{
		return FindOverlapIndex(Other) != INDEX_NONE;
	};
	if (IsValid(this))
	{
		OnComponentBeginOverlap.Broadcast(this, OtherActor, Other, OtherInfo.GetBodyIndex(), false,
		                                  OtherInfo.OverlapInfo);
	}
	if (IsValid(Other) && StillOverlapping())
	{
		Other->OnComponentBeginOverlap.Broadcast(Other, MyActor, this, MyInfo.GetBodyIndex(), false,
		                                         MyInfo.OverlapInfo);
	}
	if (bNewActorOverlap && StillOverlapping())
	{
		if (IsValid(MyActor))
		{
			MyActor->NotifyActorBeginOverlap(OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->NotifyActorBeginOverlap(MyActor);
		}
	}
}

void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* Other, bool bDoNotifies, bool bSkipNotifySelf)
{
	const int32 Index = FindOverlapIndex(Other);
	if (Index == INDEX_NONE)
	{
		return;
	}
	OverlappingComponents.RemoveAt(Index);
	const int32 OtherIndex = Other->FindOverlapIndex(this);
	if (OtherIndex != INDEX_NONE)
	{
		Other->OverlappingComponents.RemoveAt(OtherIndex);
	}
	if (!bDoNotifies)
	{
		return;
	}

	AActor* MyActor = GetOwner();
	AActor* OtherActor = Other->GetOwner();
	if (!bSkipNotifySelf && IsValid(this))
	{
		OnComponentEndOverlap.Broadcast(this, OtherActor, Other, INDEX_NONE);
	}
	if (IsValid(Other))
	{
		Other->OnComponentEndOverlap.Broadcast(Other, MyActor, this, INDEX_NONE);
	}
	if (MyActor && OtherActor && !AreActorsOverlapping(MyActor, OtherActor))
	{
		if (!bSkipNotifySelf && IsValid(MyActor))
		{
			MyActor->NotifyActorEndOverlap(OtherActor);
		}
		if (IsValid(OtherActor))
		{
			OtherActor->NotifyActorEndOverlap(MyActor);
		}
	}
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float /*Inflation*/) const
{
	return FCollisionShape();
}

bool UPrimitiveComponent::HasValidPhysicsBody() const
{
	const FPhysScene* Scene = GetPhysicsScene();
	return Scene && Scene->HasBody(this);
}

ECollisionResponse UPrimitiveComponent::GetPairResponse(const UPrimitiveComponent* A, const UPrimitiveComponent* B)
{
	return FMath::Min(A->GetCollisionResponseToChannel(B->GetCollisionObjectType()),
	                  B->GetCollisionResponseToChannel(A->GetCollisionObjectType()));
}

FPhysScene* UPrimitiveComponent::GetPhysicsScene() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetPhysicsScene() : nullptr;
}

FCollisionQueryFilter UPrimitiveComponent::GetMoveQueryFilter() const
{
	FCollisionQueryFilter Filter;
	Filter.Channel = GetCollisionObjectType();
	Filter.QueryResponses = GetCollisionResponseToChannels();
	Filter.IgnoreActor = GetOwner();
	Filter.IgnoreComponent = this;
	return Filter;
}

void UPrimitiveComponent::OnRegister()
{
	// Before the base registers: its transform update already adds the body and finds overlaps.
	ApplyPendingProfile();
	Super::OnRegister();
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->AddBody(this);
		Scene->RequestOverlapUpdate(this);
	}
}

void UPrimitiveComponent::OnUnregister()
{
	// A world being torn down tells nobody: the actors around have already ended play.
	const UWorld* World = GetWorld();
	ClearComponentOverlaps(!World || !World->IsTearingDown(), false);
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->RemoveBody(this);
	}
	Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	if (!IsRegistered())
	{
		return;
	}
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->SyncBody(this);
		Scene->RequestOverlapUpdate(this);
	}
}

bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
                                            FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
	FPhysScene* Scene = GetPhysicsScene();
	const FVector TraceStart = GetComponentLocation();
	const FVector TraceEnd = TraceStart + Delta;

	FHitResult BlockingHit;
	bool bBlocked = false;
	FVector ActualDelta = Delta;
	if (bSweep && Scene && IsRegistered() && IsQueryCollisionEnabled() && HasValidPhysicsBody() &&
	    !Delta.IsNearlyZero())
	{
		const bool bAllowMovingOut = !(MoveFlags & MOVECOMP_NeverIgnoreBlockingOverlaps);
		bBlocked = Scene->SweepSingle(BlockingHit, GetCollisionShape(), GetComponentQuat(), TraceStart, TraceEnd,
		                              GetMoveQueryFilter(), bAllowMovingOut);
		if (bBlocked)
		{
			ActualDelta = BlockingHit.Location - TraceStart;
		}
	}

	bool bMoved = false;
	{
		// Children follow inside the base move; their overlaps and ours are evaluated once all moved.
		FScopedDeferOverlapUpdates DeferOverlaps(Scene);
		bMoved = Super::MoveComponentImpl(ActualDelta, NewRotation, false, nullptr, MoveFlags, Teleport);
	}

	if (OutHit)
	{
		*OutHit = bBlocked ? BlockingHit : FHitResult();
	}
	if (bBlocked && IsValid(this) && !(MoveFlags & MOVECOMP_DisableBlockingOverlapDispatch))
	{
		DispatchBlockingHit(this, BlockingHit);
	}
	return bMoved;
}

void UPrimitiveComponent::UpdateCollisionShape(bool bUpdateOverlaps)
{
	if (!IsRegistered())
	{
		return;
	}
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->SyncBody(this);
		if (bUpdateOverlaps)
		{
			Scene->RequestOverlapUpdate(this);
		}
	}
}

void UPrimitiveComponent::OnCollisionSettingsChanged()
{
	if (!IsRegistered())
	{
		return;
	}
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->RequestOverlapUpdate(this);
	}
}

void UPrimitiveComponent::ApplyPendingProfile()
{
	if (BodyInstance.CollisionProfileName == BodyInstance.AppliedProfileName)
	{
		return;
	}
	if (BodyInstance.CollisionProfileName == UCollisionProfile::CustomCollisionProfileName)
	{
		BodyInstance.AppliedProfileName = BodyInstance.CollisionProfileName;
		return;
	}
	const FName Requested = BodyInstance.CollisionProfileName;
	if (!BodyInstance.ApplyProfile(Requested))
	{
		UE_LOG(LogCollision, Warning, TEXT("%s: unknown collision profile '%s'; keeping '%s'"), *GetPathName(),
		       *Requested.ToString(), *BodyInstance.AppliedProfileName.ToString());
		BodyInstance.CollisionProfileName = BodyInstance.AppliedProfileName;
	}
}
