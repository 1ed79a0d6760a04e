// Spawning, BeginPlay, run-time component registration, destruction and world teardown.

#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Fixture/WorldFixture.h"
#include "FrameworkTestActor.h"
#include "FrameworkTestComponent.h"
#include "GameFramework/WorldSettings.h"

namespace
{
class FActorLifecycleTest : public FWorldFixture
{
protected:
	TArray<FString> Log;

	AFrameworkTestActor* SpawnLogged(const TCHAR* Name, UWorld* InWorld = nullptr)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Name;
		Parameters.bDeferConstruction = true;
		AFrameworkTestActor* Actor =
		    (InWorld ? InWorld : World)
		        ->SpawnActor<AFrameworkTestActor>(AFrameworkTestActor::StaticClass(), FTransform::Identity, Parameters);
		Actor->Log = &Log;
		Actor->FinishSpawning(FTransform::Identity);
		return Actor;
	}

	UFrameworkTestComponent* AddComponent(AActor* Owner, const TCHAR* Name)
	{
		UFrameworkTestComponent* Component = NewObject<UFrameworkTestComponent>(Owner, Name);
		Component->Log = &Log;
		Component->RegisterComponent();
		return Component;
	}
};

class FActorLifecycleBeforePlayTest : public FActorLifecycleTest
{
protected:
	FActorLifecycleBeforePlayTest() { bBeginPlayOnSetUp = false; }
};

TEST_F(FActorLifecycleBeforePlayTest, PlayBeginsForEveryActorInSpawnOrder)
{
	AFrameworkTestActor* A = SpawnLogged(TEXT("A"));
	AFrameworkTestActor* B = SpawnLogged(TEXT("B"));
	// Registered before play: joins the world, initialises, but begins play with its owner.
	AddComponent(A, TEXT("Comp"));
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.Comp.OnRegister", "A.Comp.InitializeComponent"}));
	EXPECT_FALSE(A->HasActorBegunPlay());

	World->BeginPlay();
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.Comp.OnRegister", "A.Comp.InitializeComponent",
	                                                    "A.BeginPlay", "A.Comp.BeginPlay", "B.BeginPlay"}));
	EXPECT_TRUE(World->HasBegunPlay());
	EXPECT_TRUE(B->HasActorBegunPlay());
}

TEST_F(FActorLifecycleBeforePlayTest, ActorsSpawnedBeforeInitialisationInitialiseWithTheWorld)
{
	UWorld* Fresh = UWorld::CreateWorld(nullptr, TEXT("Fresh"));
	AFrameworkTestActor* Actor = SpawnActorDeferred<AFrameworkTestActor>();
	Actor->FinishSpawning(FTransform::Identity);
	AFrameworkTestActor* Early = Fresh->SpawnActor<AFrameworkTestActor>();
	EXPECT_FALSE(Early->IsActorInitialized());
	Fresh->InitializeActorsForPlay();
	EXPECT_TRUE(Early->IsActorInitialized());
	EXPECT_TRUE(Actor->IsActorInitialized());
	Fresh->DestroyWorld();
}

TEST_F(FActorLifecycleTest, SpawningInPlayBeginsPlayAtOnce)
{
	AFrameworkTestActor* Actor = SpawnLogged(TEXT("A"));
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_TRUE(Actor->IsActorInitialized());
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.BeginPlay"}));
	EXPECT_EQ(Actor->GetLevel(), World->PersistentLevel);
	EXPECT_EQ(Actor->GetWorld(), World);
}

TEST_F(FActorLifecycleTest, DeferredSpawnTakesPropertiesAndTransformBeforeItBegins)
{
	const FTransform Placement(FRotator(0.f, 90.f, 0.f), FVector(100.f, 200.f, 0.f));
	AFrameworkTestActor* Actor = SpawnActorDeferred<AFrameworkTestActor>();
	USceneComponent* Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
	Actor->SetRootComponent(Root);
	Root->RegisterComponent();
	Actor->CustomTimeDilation = 2.f;
	EXPECT_FALSE(Actor->HasActorBegunPlay());

	Actor->FinishSpawning(Placement);
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	EXPECT_VECTOR_NEAR(Actor->GetActorLocation(), FVector(100.f, 200.f, 0.f), 1e-3f);
	EXPECT_ROTATOR_NEAR(Actor->GetActorRotation(), FRotator(0.f, 90.f, 0.f), 1e-3f);
	TickFrames(1, 0.1f);
	EXPECT_FLOAT_EQ(Actor->LastDeltaSeconds, 0.2f);
}

TEST_F(FActorLifecycleTest, SpawnFailuresReturnNull)
{
	FActorSpawnParameters Taken;
	Taken.Name = TEXT("Taken");
	ASSERT_NE(SpawnActor<AFrameworkTestActor>(FVector::ZeroVector, FRotator::ZeroRotator, Taken), nullptr);

	EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(UFrameworkTestComponent::StaticClass()), nullptr);
	EXPECT_NE(World->SpawnActor(AActor::StaticClass()), nullptr);
	EXPECT_EQ(SpawnActor<AFrameworkTestActor>(FVector::ZeroVector, FRotator::ZeroRotator, Taken), nullptr);
	Taken.bNoFail = true;
	AFrameworkTestActor* Renamed = SpawnActor<AFrameworkTestActor>(FVector::ZeroVector, FRotator::ZeroRotator, Taken);
	ASSERT_NE(Renamed, nullptr);
	EXPECT_NE(Renamed->GetName(), TEXT("Taken"));
}

TEST_F(FActorLifecycleTest, RegisteringAComponentInPlayInitialisesBeginsAndTicksIt)
{
	AFrameworkTestActor* Actor = SpawnLogged(TEXT("A"));
	Log.Reset();
	UFrameworkTestComponent* Component = AddComponent(Actor, TEXT("Late"));

	EXPECT_EQ(ToStrings(Log),
	          (std::vector<std::string>{"A.Late.OnRegister", "A.Late.InitializeComponent", "A.Late.BeginPlay"}));
	EXPECT_TRUE(Component->IsRegistered());
	EXPECT_TRUE(Component->HasBegunPlay());
	EXPECT_EQ(Component->GetOwner(), Actor);
	EXPECT_TRUE(Actor->GetComponents().Contains(Component));

	Log.Reset();
	TickFrames(1);
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.Tick", "A.Late.TickComponent"}));
}

TEST_F(FActorLifecycleTest, DestroyEndsPlayUnregistersAndLaterCallsAreHarmless)
{
	AFrameworkTestActor* Actor = SpawnLogged(TEXT("A"));
	UFrameworkTestComponent* Component = AddComponent(Actor, TEXT("Comp"));
	const TWeakObjectPtr<AFrameworkTestActor> Weak(Actor);
	Log.Reset();

	EXPECT_TRUE(Actor->Destroy());
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.EndPlay", "A.Comp.EndPlay", "A.Comp.OnUnregister"}));
	EXPECT_EQ(Actor->LastEndPlayReason, EEndPlayReason::Destroyed);
	EXPECT_TRUE(Actor->IsPendingKillPending());
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Weak.IsValid(true));
	EXPECT_FALSE(Component->IsRegistered());
	EXPECT_FALSE(Actor->PrimaryActorTick.IsTickFunctionRegistered());
	EXPECT_FALSE(Component->PrimaryComponentTick.IsTickFunctionRegistered());
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Actor));

	Log.Reset();
	EXPECT_TRUE(Actor->Destroy());
	Actor->SetActorLocation(FVector(1.f, 2.f, 3.f));
	Component->DestroyComponent();
	Component->RegisterComponent();
	TickFrames(2);
	EXPECT_TRUE(Log.IsEmpty());
	EXPECT_EQ(Actor->TickCount, 0);

	// The memory goes with the world.
	World->DestroyWorld();
	World = nullptr;
	EXPECT_FALSE(Weak.IsValid(true));
}

TEST_F(FActorLifecycleTest, AnActorMayDestroyItselfWhileItTicks)
{
	AFrameworkTestActor* Actor = SpawnLogged(TEXT("A"));
	AFrameworkTestActor* Next = SpawnLogged(TEXT("B"));
	Actor->OnTick = [](AFrameworkTestActor& Self)
	{
		Self.Destroy();
	};
	TickFrames(3);
	EXPECT_EQ(Actor->TickCount, 1);
	EXPECT_EQ(Next->TickCount, 3);
}

TEST_F(FActorLifecycleTest, TheWorldSettingsCannotBeDestroyed)
{
	AWorldSettings* Settings = World->GetWorldSettings();
	ASSERT_NE(Settings, nullptr);
	EXPECT_FALSE(Settings->Destroy());
	EXPECT_FALSE(Settings->IsPendingKillPending());
}

TEST_F(FActorLifecycleTest, DestroyingAComponentEndsItsPlayAndLeavesTheOwner)
{
	AFrameworkTestActor* Actor = SpawnLogged(TEXT("A"));
	UFrameworkTestComponent* Component = AddComponent(Actor, TEXT("Comp"));
	Log.Reset();

	Component->DestroyComponent();
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.Comp.EndPlay", "A.Comp.OnUnregister"}));
	EXPECT_TRUE(Component->IsPendingKill());
	EXPECT_FALSE(Actor->GetComponents().Contains(Component));
	EXPECT_FALSE(Component->HasBeenInitialized());
	TickFrames(1);
	EXPECT_EQ(Component->TickCount, 0);
}

TEST_F(FActorLifecycleTest, WorldTeardownEndsPlayAndFreesEverything)
{
	AFrameworkTestActor* Actor = SpawnLogged(TEXT("A"));
	UFrameworkTestComponent* Component = AddComponent(Actor, TEXT("Comp"));
	const TWeakObjectPtr<AFrameworkTestActor> WeakActor(Actor);
	const TWeakObjectPtr<UFrameworkTestComponent> WeakComponent(Component);
	const TWeakObjectPtr<ULevel> WeakLevel(World->PersistentLevel);
	Log.Reset();

	World->DestroyWorld();
	World = nullptr;
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.EndPlay", "A.Comp.EndPlay", "A.Comp.OnUnregister"}));
	EXPECT_FALSE(WeakActor.IsValid(true));
	EXPECT_FALSE(WeakComponent.IsValid(true));
	EXPECT_FALSE(WeakLevel.IsValid(true));
	EXPECT_EQ(GameInstance->GetWorld(), nullptr);
}
} // namespace
