#include "Engine/World.h"

#include "Content/ContentLoader.h"
#include "Content/ContentPaths.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Physics/PhysScene.h"
#include "TickTaskLevel.h"
#include "TickTaskManager.h"
#include "TimerManager.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY(LogSpawn);
DEFINE_LOG_CATEGORY(LogWorld);

namespace
{
const TCHAR* const GameMapsSettingsSection = TEXT("/Script/EngineSettings.GameMapsSettings");

// "/Script/MOXU.MOXUGameMode" (a path) or "MOXUGameMode" (a registered name).
UClass* FindClassByPathOrName(const FString& ClassName)
{
	if (UClass* Found = FindObject<UClass>(nullptr, *ClassName))
	{
		return Found;
	}
	const int32 Dot = ClassName.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	const FString ShortName = Dot == INDEX_NONE ? ClassName : ClassName.Mid(Dot + 1);
	return FindObject<UClass>(ANY_PACKAGE, *ShortName);
}
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UWorld::~UWorld()
{
	delete TickTaskManager;
	delete TimerManager;
	delete PhysicsScene;
}

UWorld* UWorld::CreateWorld(UGameInstance* InOwningGameInstance, FName WorldName)
{
	UObject* Outer = GetTransientPackageAsObject();
	const bool bNameFree = !WorldName.IsNone() && !StaticFindObjectFast(nullptr, Outer, WorldName, false, false);
	const FName Name = bNameFree ? WorldName : MakeUniqueObjectName(Outer, UWorld::StaticClass(), WorldName);
	UWorld* World = NewObject<UWorld>(Outer, Name, RF_Transient);
	World->PersistentLevel = NewObject<ULevel>(World, TEXT("PersistentLevel"), RF_Transient);
	World->PersistentLevel->OwningWorld = World;
	World->Levels.Add(World->PersistentLevel);
	World->SetGameInstance(InOwningGameInstance);
	World->InitWorld();
	return World;
}

void UWorld::InitWorld()
{
	if (!PhysicsScene)
	{
		PhysicsScene = new FPhysScene();
	}
	if (!TimerManager)
	{
		TimerManager = new FTimerManager();
	}
	if (!TickTaskManager)
	{
		TickTaskManager = new FTickTaskManager();
	}
	if (!PersistentLevel->GetWorldSettings())
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = TEXT("WorldSettings");
		Parameters.ObjectFlags = RF_Transient;
		PersistentLevel->SetWorldSettings(SpawnActor<AWorldSettings>(Parameters));
	}
}

// Play

UClass* UWorld::FindGameModeClass(FString& OutError) const
{
	const AWorldSettings* Settings = GetWorldSettings();
	if (UClass* MapGameMode = Settings ? Settings->DefaultGameMode.Get() : nullptr)
	{
		return MapGameMode;
	}
	FString GlobalDefault;
	if (GConfig &&
	    GConfig->GetString(GameMapsSettingsSection, TEXT("GlobalDefaultGameMode"), GlobalDefault, GEngineIni) &&
	    !GlobalDefault.IsEmpty())
	{
		// A content class path ("/Game/Blueprints/BP_Mode") is loaded on first use.
		FString ContentError;
		UClass* Class = FContentPaths::IsGamePath(GlobalDefault) ? FContentLoader::ResolveClass(GlobalDefault, ContentError)
		                                                         : FindClassByPathOrName(GlobalDefault);
		if (!Class || !Class->IsChildOf(AGameModeBase::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			OutError = FString::Printf(TEXT("%s: [%s] GlobalDefaultGameMode=%s is not a game mode class that can be "
			                                "spawned."),
			                           *GEngineIni, GameMapsSettingsSection, *GlobalDefault);
			if (!ContentError.IsEmpty())
			{
				OutError += TEXT(" ") + ContentError;
			}
			return nullptr;
		}
		return Class;
	}
	return AGameModeBase::StaticClass();
}

bool UWorld::SetGameMode(const FString& Options, FString& OutError)
{
	if (AuthorityGameMode)
	{
		return true;
	}
	UClass* GameModeClass = FindGameModeClass(OutError);
	if (!GameModeClass)
	{
		return false;
	}
	FActorSpawnParameters Parameters;
	Parameters.ObjectFlags = RF_Transient;
	AuthorityGameMode = SpawnActor<AGameModeBase>(GameModeClass, Parameters);
	if (!AuthorityGameMode)
	{
		OutError = FString::Printf(TEXT("Could not spawn the game mode %s."), *GameModeClass->GetName());
		return false;
	}
	FString InitError;
	AuthorityGameMode->InitGame(GetName(), Options, InitError);
	if (!InitError.IsEmpty())
	{
		OutError = InitError;
		return false;
	}
	return true;
}

void UWorld::InitializeActorsForPlay()
{
	if (bActorsInitialized)
	{
		return;
	}
	// Spawns from here on (the game mode's game state, say) initialise as they finish.
	bActorsInitialized = true;
	for (ULevel* Level : Levels)
	{
		for (int32 Index = 0; Index < Level->Actors.Num(); ++Index)
		{
			AActor* Actor = Level->Actors[Index];
			if (Actor && !Actor->IsActorInitialized() && Actor->HasFinishedSpawning() && !Actor->IsPendingKillPending())
			{
				Actor->PostActorConstruction();
			}
		}
	}
}

APlayerController* UWorld::SpawnPlayActor(const FString& Options, FString& OutError)
{
	if (!AuthorityGameMode)
	{
		OutError = TEXT("SpawnPlayActor: the world has no game mode.");
		return nullptr;
	}
	APlayerController* PlayerController = AuthorityGameMode->Login(Options, OutError);
	if (!PlayerController)
	{
		if (OutError.IsEmpty())
		{
			OutError = TEXT("Login failed.");
		}
		return nullptr;
	}
	PlayerController->InitAsLocalPlayer();
	AuthorityGameMode->PostLogin(PlayerController);
	return PlayerController;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	InitializeActorsForPlay();
	if (AuthorityGameMode)
	{
		AuthorityGameMode->StartPlay();
	}
	if (!bBegunPlay)
	{
		if (AWorldSettings* Settings = GetWorldSettings())
		{
			Settings->NotifyBeginPlay();
		}
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	if (bIsTearingDown)
	{
		return;
	}
	const AWorldSettings* Settings = GetWorldSettings();
	const float RealDeltaSeconds = DeltaSeconds;
	DeltaSeconds *= Settings ? Settings->GetEffectiveTimeDilation() : 1.f;
	DeltaTimeSeconds = DeltaSeconds;
	TimeSeconds += DeltaSeconds;
	RealTimeSeconds += RealDeltaSeconds;

	TArray<FTickTaskLevel*> TickLevels;
	for (ULevel* Level : Levels)
	{
		// Nothing iterates the actor lists between frames.
		if (bActorListsHaveHoles)
		{
			Level->CompactActors();
		}
		TickLevels.Add(Level->TickTaskLevel);
	}
	bActorListsHaveHoles = false;

	// (1) Input first, so that bindings run before the pawns tick.
	const TArray<TWeakObjectPtr<APlayerController>> Controllers = PlayerControllerList;
	for (const TWeakObjectPtr<APlayerController>& Weak : Controllers)
	{
		APlayerController* PlayerController = Weak.Get();
		if (PlayerController && PlayerController->IsLocalController())
		{
			PlayerController->PlayerTick(DeltaSeconds * PlayerController->CustomTimeDilation);
		}
	}

	// (2) and (3): the groups, with the timers after the simulation is complete.
	TickTaskManager->StartFrame(GFrameCounter + 1, DeltaSeconds, TickType, TickLevels);
	for (int32 Group = TG_PrePhysics; Group <= TG_PostPhysics; ++Group)
	{
		TickTaskManager->RunTickGroup(ETickingGroup(Group));
	}
	GetTimerManager().Tick(DeltaSeconds);
	TickTaskManager->RunTickGroup(TG_PostUpdateWork);
	TickTaskManager->EndFrame();

	// (4) Messages age in real time.
	if (GEngine)
	{
		GEngine->OnScreenMessages.Tick(RealDeltaSeconds);
	}
	++FrameCounter;
	++GFrameCounter;
}

void UWorld::CleanupWorld(EEndPlayReason EndPlayReason)
{
	if (bIsTearingDown)
	{
		return;
	}
	bIsTearingDown = true;

	TArray<AActor*> AllActors;
	for (ULevel* Level : Levels)
	{
		for (AActor* Actor : Level->Actors)
		{
			if (Actor && !Actor->IsPendingKill())
			{
				AllActors.Add(Actor);
			}
		}
	}
	for (AActor* Actor : AllActors)
	{
		Actor->RouteEndPlay(EndPlayReason);
	}
	for (AActor* Actor : AllActors)
	{
		Actor->RegisterAllActorTickFunctions(false, true);
		Actor->UnregisterAllComponents();
		Actor->MarkComponentsAsPendingKill();
		Actor->MarkPendingKill();
	}
	if (OwningGameInstance && OwningGameInstance->World == this)
	{
		OwningGameInstance->World = nullptr;
	}
	ControllerList.Empty();
	PlayerControllerList.Empty();
	AuthorityGameMode = nullptr;
	GameState = nullptr;

	// Everything inside the world, innermost last in the list: free from the end.
	TArray<UObject*> Inner;
	GetObjectsWithOuter(this, Inner, true);
	for (ULevel* Level : Levels)
	{
		Level->Actors.Empty();
		Level->TickTaskLevel->UnregisterAll();
	}
	Levels.Empty();
	PersistentLevel = nullptr;
	for (int32 Index = Inner.Num() - 1; Index >= 0; --Index)
	{
		FreeObjectImmediately(Inner[Index]);
	}
	delete PhysicsScene;
	PhysicsScene = nullptr;
}

void UWorld::DestroyWorld(EEndPlayReason EndPlayReason)
{
	CleanupWorld(EndPlayReason);
	FreeObjectImmediately(this);
}

// Spawning

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                           const FActorSpawnParameters& SpawnParameters)
{
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator,
	                           Location ? *Location : FVector::ZeroVector);
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* UserTransform, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (SpawnParameters.Template && SpawnParameters.Template->GetClass() != Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because template class (%s) does not match spawn class (%s)"),
		       *SpawnParameters.Template->GetClass()->GetName(), *Class->GetName());
		return nullptr;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because we are in the process of tearing down the world"));
		return nullptr;
	}
	const FTransform Transform = UserTransform ? *UserTransform : FTransform::Identity;
	if (Transform.ContainsNaN())
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the given transform (%s) is invalid"),
		       *Transform.ToString());
		return nullptr;
	}
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel;
	FName Name = SpawnParameters.Name;
	if (!Name.IsNone() && StaticFindObjectFast(nullptr, Level, Name))
	{
		if (!SpawnParameters.bNoFail)
		{
			UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because an object named %s already exists in %s"),
			       *Name.ToString(), *Level->GetPathName());
			return nullptr;
		}
		Name = NAME_None;
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Level, Class);
	}

	AActor* Actor = NewObject<AActor>(Level, Class, Name, SpawnParameters.ObjectFlags, SpawnParameters.Template);
	Level->Actors.Add(Actor);
	Actor->PostSpawnInitialize(Transform, SpawnParameters.Owner, SpawnParameters.Instigator,
	                           SpawnParameters.bDeferConstruction);
	if (Actor->IsPendingKill() && !SpawnParameters.bNoFail)
	{
		return nullptr;
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor, bool, bool)
{
	check(Actor);
	if (Actor->GetWorld() != this)
	{
		UE_LOG(LogSpawn, Warning, TEXT("DestroyActor: %s is not in world %s"), *Actor->GetName(), *GetName());
		return false;
	}
	if (Actor == GetWorldSettings())
	{
		UE_LOG(LogSpawn, Warning, TEXT("DestroyActor: the world settings actor cannot be destroyed"));
		return false;
	}
	if (Actor->IsPendingKillPending())
	{
		return true;
	}
	Actor->bActorIsBeingDestroyed = true;
	Actor->Destroyed();

	// Attachments to other actors go; the hierarchy inside the actor goes with it.
	TArray<USceneComponent*> SceneComponents;
	Actor->GetComponents(SceneComponents);
	for (USceneComponent* SceneComponent : SceneComponents)
	{
		const TArray<USceneComponent*> Children = SceneComponent->GetAttachChildren();
		for (USceneComponent* Child : Children)
		{
			if (Child->GetOwner() != Actor)
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
		USceneComponent* Parent = SceneComponent->GetAttachParent();
		if (Parent && Parent->GetOwner() != Actor)
		{
			SceneComponent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	Actor->SetOwner(nullptr);
	Actor->RegisterAllActorTickFunctions(false, true);
	Actor->UnregisterAllComponents();
	Actor->MarkComponentsAsPendingKill();
	Actor->MarkPendingKill();
	RemoveActor(Actor);
	return true;
}

void UWorld::RemoveActor(AActor* Actor)
{
	if (ULevel* Level = Actor->GetLevel())
	{
		const int32 Index = Level->Actors.FindLast(Actor);
		if (Index != INDEX_NONE)
		{
			Level->Actors[Index] = nullptr;
			bActorListsHaveHoles = true;
		}
	}
}

// Parts and players

FTimerManager& UWorld::GetTimerManager() const
{
	return OwningGameInstance ? OwningGameInstance->GetTimerManager() : *TimerManager;
}

void UWorld::SetGameInstance(UGameInstance* NewGameInstance)
{
	OwningGameInstance = NewGameInstance;
	if (NewGameInstance)
	{
		NewGameInstance->World = this;
	}
}

AWorldSettings* UWorld::GetWorldSettings() const
{
	return PersistentLevel ? PersistentLevel->GetWorldSettings() : nullptr;
}

float UWorld::GetGravityZ() const
{
	const AWorldSettings* Settings = GetWorldSettings();
	return Settings ? Settings->GetGravityZ() : AWorldSettings::DefaultGravityZ;
}

void UWorld::AddController(AController* Controller)
{
	ControllerList.AddUnique(Controller);
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.AddUnique(PlayerController);
	}
}

void UWorld::RemoveController(AController* Controller)
{
	ControllerList.RemoveSingle(Controller);
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.RemoveSingle(PlayerController);
	}
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	for (const TWeakObjectPtr<APlayerController>& PlayerController : PlayerControllerList)
	{
		if (APlayerController* Live = PlayerController.Get())
		{
			return Live;
		}
	}
	return nullptr;
}
