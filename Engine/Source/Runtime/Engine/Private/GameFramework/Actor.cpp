#include "GameFramework/Actor.h"

#include "Engine/GameInstance.h"
#include "Engine/LifecycleEvents.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/WorldSettings.h"

DEFINE_LOG_CATEGORY_STATIC(LogActor, Log, All);

namespace
{
// Puts a spawning actor's root in place whatever its mobility: placement is not a move in play.
void PlaceRootComponent(USceneComponent& Root, const FTransform& WorldTransform)
{
	const USceneComponent* Parent = Root.GetAttachParent();
	const FTransform Relative =
	    Parent ? WorldTransform.GetRelativeTransform(Parent->GetComponentTransform()) : WorldTransform;
	Root.RelativeLocation = Relative.GetTranslation();
	Root.RelativeRotation = Relative.Rotator();
	Root.RelativeScale3D = Relative.GetScale3D();
	Root.UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::ResetPhysics);
}
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	// TickActor skips an actor that is going away.
	if (Target)
	{
		Target->TickActor(DeltaTime * Target->CustomTimeDilation, TickType, *this);
	}
}

FString FActorTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetFullName() + TEXT("[TickActor]") : FString(TEXT("<no actor>[TickActor]"));
}

AActor::AActor() : AActor(FObjectInitializer::Get()) {}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.Target = this;
	CustomTimeDilation = 1.f;
	bCanBeDamaged = true;
}

// World and level

UWorld* AActor::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const ULevel* Level = GetLevel();
	return Level ? Level->OwningWorld : nullptr;
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

UGameInstance* AActor::GetGameInstance() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetGameInstance() : nullptr;
}

AWorldSettings* AActor::GetWorldSettings() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetWorldSettings() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	checkf(World, TEXT("GetWorldTimerManager: %s is not in a world."), *GetFullName());
	return World->GetTimerManager();
}

// Root and transform

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		UE_LOG(LogActor, Warning, TEXT("SetRootComponent: %s is not a component of %s."), *NewRootComponent->GetName(),
		       *GetName());
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector(1.f, 1.f, 1.f);
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                              ETeleportType Teleport)
{
	if (RootComponent)
	{
		const FVector Delta = NewLocation - GetActorLocation();
		return RootComponent->MoveComponent(Delta, GetActorQuat(), bSweep, OutSweepHitResult, MOVECOMP_NoFlags,
		                                    Teleport);
	}
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	return SetActorRotation(NewRotation.Quaternion(), Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	return RootComponent &&
	       RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false, nullptr, MOVECOMP_NoFlags, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                         FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	return SetActorLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep,
                                         FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		const FVector Delta = NewLocation - GetActorLocation();
		return RootComponent->MoveComponent(Delta, NewRotation, bSweep, OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
	}
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                               ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
		return true;
	}
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
	return false;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                 ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
}

void AActor::AddActorWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                   ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
	else if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
}

// Ticking

void AActor::Tick(float DeltaSeconds)
{
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveTick(DeltaSeconds);
	}
}

void AActor::TickActor(float DeltaTime, ELevelTick, FActorTickFunction&)
{
	if (!IsPendingKillPending())
	{
		Tick(DeltaTime);
	}
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	if (PrimaryActorTick.bCanEverTick && !IsTemplate())
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryActorTick.UnRegisterTickFunction();
		return;
	}
	ULevel* Level = GetLevel();
	if (!PrimaryActorTick.bCanEverTick || IsTemplate() || !Level)
	{
		return;
	}
	PrimaryActorTick.Target = this;
	PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled ||
	                                       PrimaryActorTick.IsTickFunctionEnabled());
	PrimaryActorTick.RegisterTickFunction(Level);
}

void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	RegisterActorTickFunctions(bRegister);
	if (bDoComponents)
	{
		const TArray<UActorComponent*> Components = OwnedComponents;
		for (UActorComponent* Component : Components)
		{
			if (!bRegister || Component->IsRegistered())
			{
				Component->RegisterAllComponentTickFunctions(bRegister);
			}
		}
	}
}

// Life cycle

void AActor::PreInitializeComponents() {}

void AActor::PostInitializeComponents()
{
	if (!IsPendingKill())
	{
		bActorInitialized = true;
	}
}

void AActor::InitializeComponents()
{
	// Initialisation may add components: those are handled when they register.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (!Component->IsRegistered())
		{
			continue;
		}
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

void AActor::DispatchBeginPlay()
{
	if (GetWorld() && ActorHasBegunPlay == EActorBeginPlayState::HasNotBegunPlay && !IsPendingKillPending())
	{
		ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
		BeginPlay();
		checkf(ActorHasBegunPlay != EActorBeginPlayState::BeginningPlay,
		       TEXT("%s failed to route BeginPlay: call Super::BeginPlay()."), *GetFullName());
	}
}

void AActor::BeginPlay()
{
	RegisterAllActorTickFunctions(true, false);
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->RegisterAllComponentTickFunctions(true);
			Component->BeginPlay();
		}
		if (ActorHasBegunPlay != EActorBeginPlayState::BeginningPlay)
		{
			// Destroyed by a component's BeginPlay: play has already ended.
			return;
		}
	}
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveBeginPlay();
	}
	if (ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay)
	{
		ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	}
}

void AActor::EndPlay(EEndPlayReason EndPlayReason)
{
	if (ActorHasBegunPlay == EActorBeginPlayState::HasNotBegunPlay)
	{
		return;
	}
	ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveEndPlay(EndPlayReason);
	}
	if (OnEndPlay.IsBound())
	{
		OnEndPlay.Broadcast(this, EndPlayReason);
	}
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}

void AActor::RouteEndPlay(EEndPlayReason EndPlayReason)
{
	if (!bActorInitialized)
	{
		return;
	}
	const UWorld* World = GetWorld();
	if (World && World->HasBegunPlay())
	{
		EndPlay(EndPlayReason);
	}
	UninitializeComponents();
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (IsPendingKillPending())
	{
		return true;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		UE_LOG(LogActor, Warning, TEXT("Destroy: %s is not in a world."), *GetFullName());
		return false;
	}
	World->DestroyActor(this, bNetForce, bShouldModifyLevel);
	return IsPendingKillPending();
}

void AActor::Destroyed()
{
	RouteEndPlay(EEndPlayReason::Destroyed);
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveDestroyed();
	}
	if (OnDestroyed.IsBound())
	{
		OnDestroyed.Broadcast(this);
	}
}

void AActor::PostSpawnInitialize(const FTransform& InSpawnTransform, AActor* InOwner, APawn* InInstigator,
                                 bool bDeferConstruction)
{
	SpawnTransform = InSpawnTransform;
	SetOwner(InOwner);
	Instigator = InInstigator;
	if (RootComponent)
	{
		// The template's root transform is kept relative to the spawn transform.
		PlaceRootComponent(*RootComponent, RootComponent->GetRelativeTransform() * InSpawnTransform);
	}
	RegisterAllComponents();
	if (!bDeferConstruction && !IsPendingKillPending())
	{
		FinishSpawning(InSpawnTransform, true);
	}
}

void AActor::FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform)
{
	if (!ensureMsgf(!bHasFinishedSpawning, TEXT("FinishSpawning: %s has finished spawning already."), *GetName()))
	{
		return;
	}
	bHasFinishedSpawning = true;
	if (RootComponent && !bIsDefaultTransform && !SpawnTransform.Equals(UserTransform))
	{
		const FTransform TemplateTransform = RootComponent->GetComponentTransform() * SpawnTransform.Inverse();
		PlaceRootComponent(*RootComponent, TemplateTransform * UserTransform);
	}
	// Properties set since the spawn (a content loader's) take effect.
	UpdateComponentTransforms();
	PostActorConstruction();
}

void AActor::PostActorConstruction()
{
	UWorld* World = GetWorld();
	if (!World || !World->AreActorsInitialized() || IsPendingKillPending())
	{
		return;
	}
	if (!bActorInitialized)
	{
		PreInitializeComponents();
		InitializeComponents();
		PostInitializeComponents();
		checkf(bActorInitialized || IsPendingKill(),
		       TEXT("%s failed to route PostInitializeComponents: call Super::PostInitializeComponents()."),
		       *GetFullName());
	}
	if (World->HasBegunPlay() && !IsPendingKillPending())
	{
		DispatchBeginPlay();
	}
}

void AActor::UpdateComponentTransforms()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		// Children follow their parents.
		if (SceneComponent && SceneComponent->IsRegistered() && !SceneComponent->GetAttachParent())
		{
			SceneComponent->UpdateComponentToWorld();
		}
	}
}

void AActor::MarkComponentsAsPendingKill()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (!Component->IsPendingKill())
		{
			Component->OnComponentDestroyed(true);
			Component->MarkPendingKill();
		}
	}
}

// Components

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	OutComponents = OwnedComponents;
}

TArray<UActorComponent*> AActor::GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> Result;
	if (UClass* Class = ComponentClass)
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (Component->IsA(Class))
			{
				Result.Add(Component);
			}
		}
	}
	return Result;
}

UActorComponent* AActor::FindComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	if (UClass* Class = ComponentClass)
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (Component->IsA(Class))
			{
				return Component;
			}
		}
	}
	return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	check(Component && Component->GetOwner() == this);
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.RemoveSingle(Component);
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	auto Register = [this, World](UActorComponent* Component, auto& Self) -> void
	{
		if (!Component || Component->IsRegistered() || !Component->bAutoRegister || Component->IsPendingKill())
		{
			return;
		}
		// Parents first, so that children attach to a registered parent.
		const USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		USceneComponent* Parent = SceneComponent ? SceneComponent->GetAttachParent() : nullptr;
		if (Parent && Parent->GetOwner() == this)
		{
			Self(Parent, Self);
		}
		Component->RegisterComponentWithWorld(World);
	};
	Register(RootComponent, Register);
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		Register(Component, Register);
	}
	PostRegisterAllComponents();
}

void AActor::UnregisterAllComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
}

// Owner and instigator

void AActor::SetOwner(AActor* NewOwner)
{
	for (const AActor* Check = NewOwner; Check; Check = Check->Owner)
	{
		if (Check == this)
		{
			UE_LOG(LogActor, Warning, TEXT("SetOwner: %s cannot be owned by %s, which it owns."), *GetName(),
			       *NewOwner->GetName());
			return;
		}
	}
	Owner = NewOwner;
}

AController* AActor::GetInstigatorController() const
{
	return Instigator ? Instigator->GetController() : nullptr;
}

// Notifications

void AActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveActorBeginOverlap(OtherActor);
	}
}

void AActor::NotifyActorEndOverlap(AActor* OtherActor)
{
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveActorEndOverlap(OtherActor);
	}
}

void AActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                       FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
	}
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	if (bHidden != bNewHidden)
	{
		bHidden = bNewHidden;
		for (UActorComponent* Component : OwnedComponents)
		{
			Component->MarkRenderStateDirty();
		}
	}
}
