#pragma once

// The world: its level and actors, the frame that ticks them, its collision scene and timers.
//
//   UWorld* World = UWorld::CreateWorld(GameInstance, TEXT("Arena"));
//   AMyActor* A = World->SpawnActor<AMyActor>(FVector(0.f, 0.f, 100.f), FRotator::ZeroRotator);
//   AThing* T = World->SpawnActorDeferred<AThing>(AThing::StaticClass(), Transform);
//   T->Speed = 3.f;                               // before its components initialise
//   T->FinishSpawning(Transform);
//   FString Error;
//   World->SetGameMode(FString(), Error);          // the map's, the project's, or AGameModeBase
//   World->InitializeActorsForPlay();
//   World->SpawnPlayActor(FString(), Error);       // the local player: controller, pawn, input
//   World->BeginPlay();
//   World->Tick(LEVELTICK_All, 1.f / 60.f);
//   World->DestroyWorld();                         // ends play and frees every object it made
//
// A frame (Tick): the world's delta is the given one times the world settings' time dilation;
// then (1) every local player controller processes its input, (2) the tick groups run in order
// (TG_PrePhysics to TG_PostPhysics), (3) the timers of GetTimerManager() tick, between
// TG_PostPhysics and TG_PostUpdateWork as the engine's do, then TG_PostUpdateWork runs, (4) the
// engine's on-screen messages age, and the frame counters move on.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "CollisionQueryParams.h"
#include "WorldCollision.h"
#include "GameFramework/Actor.h"
#include "World.generated.h"

class AController;
class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerController;
class AWorldSettings;
class FPhysScene;
class FTickTaskManager;
class FTimerManager;
class UGameInstance;
class ULevel;

DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Warning, All);
DECLARE_LOG_CATEGORY_EXTERN(LogWorld, Log, All);

struct ENGINE_API FActorSpawnParameters
{
	// None: a unique name from the class. A name already taken in the level fails the spawn.
	FName Name;
	// Property values are copied from it (it must be of the spawned class).
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	// The level to spawn in; the persistent level by default.
	ULevel* OverrideLevel = nullptr;
	// A name already taken gets a unique one instead of failing.
	bool bNoFail = false;
	// The caller finishes the spawn with FinishSpawning.
	bool bDeferConstruction = false;
	EObjectFlags ObjectFlags = RF_Transactional;
};

UCLASS(Transient)
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~UWorld() override;

	// A new world with its persistent level, world settings, collision scene and timers.
	static UWorld* CreateWorld(UGameInstance* InOwningGameInstance = nullptr, FName WorldName = NAME_None);
	// Made by CreateWorld: the collision scene, the timers, the tick manager, the world settings.
	void InitWorld();

	// Play

	// Spawns the game mode of the world settings (DefaultGameMode), else the project's
	// (GlobalDefaultGameMode in [/Script/EngineSettings.GameMapsSettings] of the engine ini), else
	// AGameModeBase, and runs its InitGame. False with OutError when the class named cannot be used.
	bool SetGameMode(const FString& Options, FString& OutError);
	// Initialises the components of every actor spawned so far; later spawns initialise at once.
	void InitializeActorsForPlay();
	// The local player joins: the game mode's Login and PostLogin (controller, pawn at a player
	// start, input). Null with OutError without a game mode or when the login is refused.
	APlayerController* SpawnPlayActor(const FString& Options, FString& OutError);
	// StartPlay of the game mode (BeginPlay of every actor, in level order); without a game mode
	// the world settings start play.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	bool AreActorsInitialized() const { return bActorsInitialized; }
	bool IsGameWorld() const { return true; }
	bool IsTearingDown() const { return bIsTearingDown; }

	void Tick(ELevelTick TickType, float DeltaSeconds);

	// Ends play for every actor (with EndPlayReason), unregisters every component and tick
	// function and frees every object inside the world. Weak pointers to them read null.
	void CleanupWorld(EEndPlayReason EndPlayReason = EEndPlayReason::Quit);
	// CleanupWorld, then frees the world itself.
	void DestroyWorld(EEndPlayReason EndPlayReason = EEndPlayReason::Quit);

	// Spawning. A class that is null, abstract or not an actor fails with a warning (LogSpawn).

	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
	                   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FTransform* Transform,
	                   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FTransform& Transform,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}

	// Spawns without finishing: set properties, then call FinishSpawning on the result.
	template <class T>
	T* SpawnActorDeferred(UClass* Class, const FTransform& Transform, AActor* Owner = nullptr,
	                      APawn* Instigator = nullptr)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Owner = Owner;
		SpawnParameters.Instigator = Instigator;
		SpawnParameters.bDeferConstruction = true;
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}

	// See AActor::Destroy. The world settings actor cannot be destroyed.
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// Time

	// The delta of the frame being ticked (or last ticked), dilated.
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	// Game time since the world was created (dilated).
	float GetTimeSeconds() const { return float(TimeSeconds); }
	float GetRealTimeSeconds() const { return float(RealTimeSeconds); }
	// Frames this world has ticked.
	uint64 GetFrameCounter() const { return FrameCounter; }

	// Parts and players

	// The game instance's timer manager when there is one, else the world's own.
	FTimerManager& GetTimerManager() const;
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	void SetGameInstance(UGameInstance* NewGameInstance);
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template <class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode);
	}
	AGameStateBase* GetGameState() const { return GameState; }
	template <class T>
	T* GetGameState() const
	{
		return Cast<T>(GameState);
	}
	void SetGameState(AGameStateBase* NewGameState) { GameState = NewGameState; }
	AWorldSettings* GetWorldSettings() const;
	const TArray<ULevel*>& GetLevels() const { return Levels; }
	// World gravity, negative (down): the world settings' (-980 cm/s^2 unless a level sets its own).
	float GetGravityZ() const;

	// Controllers add themselves when they initialise and leave when destroyed.
	void AddController(AController* Controller);
	void RemoveController(AController* Controller);
	APlayerController* GetFirstPlayerController() const;
	template <class T>
	T* GetFirstPlayerController() const
	{
		return Cast<T>(GetFirstPlayerController());
	}
	const TArray<TWeakObjectPtr<APlayerController>>& GetPlayerControllerList() const { return PlayerControllerList; }
	int32 GetNumPlayerControllers() const { return PlayerControllerList.Num(); }

	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Collision queries (see WorldCollision.h)

	bool LineTraceSingleByChannel(
	    FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByChannel(
	    FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
	    const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapMultiByChannel(
	    TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
	    const FCollisionShape& CollisionShape,
	    const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
	    const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	FPhysScene* GetPhysicsScene() const { return PhysicsScene; }

	// The level actors spawn in.
	ULevel* PersistentLevel;

private:
	friend class AWorldSettings;

	UClass* FindGameModeClass(FString& OutError) const;
	void RemoveActor(AActor* Actor);

	TArray<ULevel*> Levels;
	UGameInstance* OwningGameInstance;
	AGameModeBase* AuthorityGameMode;
	AGameStateBase* GameState;
	TArray<AController*> ControllerList;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;
	FPhysScene* PhysicsScene;
	FTimerManager* TimerManager;
	FTickTaskManager* TickTaskManager;
	double TimeSeconds;
	double RealTimeSeconds;
	float DeltaTimeSeconds;
	uint64 FrameCounter;
	bool bActorsInitialized;
	bool bBegunPlay;
	bool bIsTearingDown;
	// A destroyed actor left a null in a level's list.
	bool bActorListsHaveHoles;
};
