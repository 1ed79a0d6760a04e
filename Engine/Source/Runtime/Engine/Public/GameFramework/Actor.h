#pragma once

// An object placed or spawned in a level: it owns components, one of which (its root) gives it
// its transform, and it takes part in play.
//
//   AMyActor::AMyActor()
//   {
//   	PrimaryActorTick.bCanEverTick = true;
//   	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
//   }
//   void AMyActor::BeginPlay() { Super::BeginPlay(); ... }
//   void AMyActor::Tick(float DeltaSeconds) { Super::Tick(DeltaSeconds); ... }
//
// Life cycle: UWorld::SpawnActor constructs it, registers its components and initialises them
// (PreInitializeComponents, InitializeComponents, PostInitializeComponents); BeginPlay (its own,
// then its components') runs when play begins, or at once in a running world; Tick runs every
// frame while its tick is enabled; Destroy ends play (EndPlay: the actor, then its components),
// unregisters its components and tick functions and marks it pending kill. Its memory goes with
// the world.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "TimerManager.h"
#include "Actor.generated.h"

class AActor;
class APawn;
class AController;
class AWorldSettings;
class UGameInstance;
class UInputComponent;
class ULevel;
class UPrimitiveComponent;
class UWorld;

// clang-format off
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FActorDestroyedSignature, AActor*, DestroyedActor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FActorEndPlaySignature, AActor*, Actor, EEndPlayReason, EndPlayReason);
// clang-format on

UCLASS(BlueprintType)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	AActor(const FObjectInitializer& ObjectInitializer);

	// Registered with the actor's level when play begins.
	FActorTickFunction PrimaryActorTick;

	// Scales the world's delta for this actor's tick and its components' ticks.
	UPROPERTY(BlueprintReadWrite)
	float CustomTimeDilation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bHidden;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanBeDamaged;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FName> Tags;

	// The pawn responsible for what this actor does (the shooter of a projectile).
	UPROPERTY(BlueprintReadWrite)
	APawn* Instigator;

	// Broadcast when the actor is destroyed, after it ended play.
	UPROPERTY(BlueprintAssignable)
	FActorDestroyedSignature OnDestroyed;

	UPROPERTY(BlueprintAssignable)
	FActorEndPlaySignature OnEndPlay;

	// The bindings of a pawn's possessing player (see APawn::SetupPlayerInputComponent), or those a
	// player controller makes for itself.
	UPROPERTY()
	UInputComponent* InputComponent;

	// World and level

	virtual UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	UGameInstance* GetGameInstance() const;
	template <class T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetGameInstance());
	}
	AWorldSettings* GetWorldSettings() const;
	// The timer manager of the game instance, or of the world without one. Only for actors in a world.
	FTimerManager& GetWorldTimerManager() const;

	// Root and transform

	USceneComponent* GetRootComponent() const { return RootComponent; }
	// Only a component of this actor (or null) can be its root.
	bool SetRootComponent(USceneComponent* NewRootComponent);

	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	// The root's axes; without a root the world's.
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;

	// Moves the root (sweeping when asked); false without a root or when it may not move.
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr,
	                                 ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr,
	                                 ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                       ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                           ETeleportType Teleport = ETeleportType::None);

	// Ticking

	// DeltaSeconds is the world's delta times CustomTimeDilation. Fires ReceiveTick.
	virtual void Tick(float DeltaSeconds);
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const;
	bool CanEverTick() const { return PrimaryActorTick.bCanEverTick; }
	virtual void RegisterActorTickFunctions(bool bRegister);
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	// Life cycle

	virtual void PreInitializeComponents();
	virtual void PostInitializeComponents();
	// InitializeComponent of every registered component that wants it (and activation).
	void InitializeComponents();
	void UninitializeComponents();
	// BeginPlay unless play has begun (or is beginning) for this actor.
	void DispatchBeginPlay();
	virtual void EndPlay(EEndPlayReason EndPlayReason);
	// EndPlay if play has begun, then UninitializeComponents.
	void RouteEndPlay(EEndPlayReason EndPlayReason);
	// Destroys the actor in its world. Returns whether it is (now) being destroyed; a second call
	// does nothing.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	// Called when the actor is destroyed: ends play, fires ReceiveDestroyed and OnDestroyed.
	virtual void Destroyed();
	bool IsPendingKillPending() const { return bActorIsBeingDestroyed || IsPendingKill(); }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	bool HasActorBegunPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay; }
	bool IsActorBeginningPlay() const { return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay; }
	bool IsActorInitialized() const { return bActorInitialized; }

	// The end of a spawn: with SpawnActorDeferred, properties are set between the two. A transform
	// other than the spawn's moves the actor there (the template's root offset kept).
	void FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform = false);
	bool HasFinishedSpawning() const { return bHasFinishedSpawning; }

	// Components

	const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
	void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	template <class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	TArray<UActorComponent*> GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;
	UActorComponent* FindComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const;
	template <class T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	// Registers the auto-registering components with the world: the root first, parents before
	// their children.
	void RegisterAllComponents();
	void UnregisterAllComponents();
	virtual void PostRegisterAllComponents() {}

	// Owner and instigator

	AActor* GetOwner() const { return Owner; }
	virtual void SetOwner(AActor* NewOwner);
	APawn* GetInstigator() const { return Instigator; }
	AController* GetInstigatorController() const;

	// Notifications that collision sends

	virtual void NotifyActorBeginOverlap(AActor* OtherActor);
	virtual void NotifyActorEndOverlap(AActor* OtherActor);
	virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	                       FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	void SetActorHiddenInGame(bool bNewHidden);
	bool ActorHasTag(FName Tag) const { return Tags.Contains(Tag); }

protected:
	// Registers the tick functions, begins play for the registered components, fires ReceiveBeginPlay.
	virtual void BeginPlay();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveEndPlay(EEndPlayReason EndPlayReason);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveDestroyed();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveActorBeginOverlap(AActor* OtherActor);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveActorEndOverlap(AActor* OtherActor);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	                FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	UPROPERTY()
	USceneComponent* RootComponent;

private:
	friend class UWorld;

	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay
	};

	// The first half of a spawn (UWorld::SpawnActor): root transform, components registered.
	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, APawn* InInstigator,
	                         bool bDeferConstruction);
	// Initialisation once the world's actors are initialised, and BeginPlay in a running world.
	void PostActorConstruction();
	void MarkComponentsAsPendingKill();
	void UpdateComponentTransforms();

	TArray<UActorComponent*> OwnedComponents;
	AActor* Owner;
	FTransform SpawnTransform;
	EActorBeginPlayState ActorHasBegunPlay;
	bool bActorInitialized;
	bool bActorIsBeingDestroyed;
	bool bHasFinishedSpawning;
};
