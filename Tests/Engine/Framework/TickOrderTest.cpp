// The order and the delta of actor and component ticks within a frame.

#include "Fixture/WorldFixture.h"
#include "FrameworkTestActor.h"
#include "FrameworkTestComponent.h"
#include "FrameworkTestPawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"

namespace
{
class FTickOrderTest : public FWorldFixture
{
protected:
	TArray<FString> Log;

	// An actor of the test class with the given tick settings, spawned in play.
	AFrameworkTestActor* SpawnTicking(const TCHAR* Name, ETickingGroup Group = TG_PrePhysics,
	                                  bool bHighPriority = false)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Name;
		Parameters.bDeferConstruction = true;
		AFrameworkTestActor* Actor = World->SpawnActor<AFrameworkTestActor>(AFrameworkTestActor::StaticClass(),
		                                                                    FTransform::Identity, Parameters);
		Actor->PrimaryActorTick.TickGroup = Group;
		Actor->PrimaryActorTick.bHighPriority = bHighPriority;
		Actor->Log = &Log;
		Actor->FinishSpawning(FTransform::Identity);
		return Actor;
	}

	UFrameworkTestComponent* AddTickingComponent(AActor* Owner, const TCHAR* Name)
	{
		UFrameworkTestComponent* Component = NewObject<UFrameworkTestComponent>(Owner, Name);
		Component->Log = &Log;
		Component->RegisterComponent();
		return Component;
	}

	// The log of the next frame, without life-cycle lines.
	TArray<FString> TickOneFrame()
	{
		Log.Reset();
		TickFrames(1);
		return Log.FilterByPredicate([](const FString& Line) { return !Line.EndsWith(TEXT("BeginPlay")); });
	}
};

TEST_F(FTickOrderTest, GroupsRunInOrderWhateverTheRegistrationOrder)
{
	SpawnTicking(TEXT("Late"), TG_PostUpdateWork);
	SpawnTicking(TEXT("Post"), TG_PostPhysics);
	SpawnTicking(TEXT("During"), TG_DuringPhysics);
	SpawnTicking(TEXT("Pre"), TG_PrePhysics);

	EXPECT_EQ(ToStrings(TickOneFrame()),
	          (std::vector<std::string>{"Pre.Tick", "During.Tick", "Post.Tick", "Late.Tick"}));
}

TEST_F(FTickOrderTest, HighPriorityFirstInItsGroupThenRegistrationOrder)
{
	SpawnTicking(TEXT("A"));
	SpawnTicking(TEXT("B"));
	SpawnTicking(TEXT("Urgent"), TG_PrePhysics, true);
	SpawnTicking(TEXT("C"));
	SpawnTicking(TEXT("LateUrgent"), TG_PostPhysics, true);
	SpawnTicking(TEXT("Late"), TG_PostPhysics);

	EXPECT_EQ(ToStrings(TickOneFrame()),
	          (std::vector<std::string>{"Urgent.Tick", "A.Tick", "B.Tick", "C.Tick", "LateUrgent.Tick", "Late.Tick"}));
	// The order holds frame after frame.
	EXPECT_EQ(TickOneFrame().Num(), 6);
	EXPECT_EQ(Log[0], TEXT("Urgent.Tick"));
}

TEST_F(FTickOrderTest, ComponentsTickRightAfterTheirActor)
{
	AFrameworkTestActor* A = SpawnTicking(TEXT("A"));
	AFrameworkTestActor* B = SpawnTicking(TEXT("B"));
	// Registered in the opposite order of their owners, and before B's high-priority promotion.
	AddTickingComponent(B, TEXT("BComp"));
	AddTickingComponent(A, TEXT("AComp"));
	B->PrimaryActorTick.bHighPriority = true;

	EXPECT_EQ(ToStrings(TickOneFrame()),
	          (std::vector<std::string>{"B.Tick", "B.BComp.TickComponent", "A.Tick", "A.AComp.TickComponent"}));
}

TEST_F(FTickOrderTest, ComponentInAnotherGroupTicksInItsOwnGroup)
{
	AFrameworkTestActor* A = SpawnTicking(TEXT("A"), TG_PostPhysics);
	SpawnTicking(TEXT("B"), TG_PrePhysics);
	UFrameworkTestComponent* Component = AddTickingComponent(A, TEXT("Comp"));
	Component->PrimaryComponentTick.TickGroup = TG_PrePhysics;

	EXPECT_EQ(ToStrings(TickOneFrame()), (std::vector<std::string>{"B.Tick", "A.Comp.TickComponent", "A.Tick"}));
}

TEST_F(FTickOrderTest, ComponentOfANonTickingActorStillTicks)
{
	AFrameworkTestActor* A = SpawnTicking(TEXT("A"));
	UFrameworkTestComponent* Component = AddTickingComponent(A, TEXT("Comp"));
	A->SetActorTickEnabled(false);

	EXPECT_EQ(ToStrings(TickOneFrame()), (std::vector<std::string>{"A.Comp.TickComponent"}));
	EXPECT_EQ(Component->TickCount, 1);
}

TEST_F(FTickOrderTest, DisabledTicksDoNotRunUntilEnabled)
{
	AFrameworkTestActor* A = SpawnTicking(TEXT("A"));
	A->SetActorTickEnabled(false);
	EXPECT_TRUE(TickOneFrame().IsEmpty());
	A->SetActorTickEnabled(true);
	EXPECT_EQ(ToStrings(TickOneFrame()), (std::vector<std::string>{"A.Tick"}));
}

TEST_F(FTickOrderTest, StartWithTickDisabledAndNeverTick)
{
	FActorSpawnParameters Parameters;
	Parameters.bDeferConstruction = true;
	AFrameworkTestActor* Sleeper =
	    World->SpawnActor<AFrameworkTestActor>(AFrameworkTestActor::StaticClass(), FTransform::Identity, Parameters);
	Sleeper->PrimaryActorTick.bStartWithTickEnabled = false;
	Sleeper->Log = &Log;
	Sleeper->FinishSpawning(FTransform::Identity);

	AFrameworkTestActor* Never = SpawnActorDeferred<AFrameworkTestActor>();
	Never->PrimaryActorTick.bCanEverTick = false;
	Never->Log = &Log;
	Never->FinishSpawning(FTransform::Identity);

	EXPECT_TRUE(TickOneFrame().IsEmpty());
	EXPECT_FALSE(Sleeper->IsActorTickEnabled());
	EXPECT_FALSE(Never->PrimaryActorTick.IsTickFunctionRegistered());

	Sleeper->SetActorTickEnabled(true);
	Never->SetActorTickEnabled(true);
	EXPECT_EQ(TickOneFrame().Num(), 1);
	EXPECT_EQ(Sleeper->TickCount, 1);
	EXPECT_EQ(Never->TickCount, 0);
}

TEST_F(FTickOrderTest, DeltaIsScaledByWorldAndActorTimeDilation)
{
	AFrameworkTestActor* Actor = SpawnTicking(TEXT("A"));
	UFrameworkTestComponent* Component = AddTickingComponent(Actor, TEXT("Comp"));
	AFrameworkTestActor* Plain = SpawnTicking(TEXT("B"));
	World->GetWorldSettings()->TimeDilation = 0.5f;
	Actor->CustomTimeDilation = 3.f;

	TickFrames(1, 0.1f);

	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.05f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Actor), 0.05f);
	EXPECT_FLOAT_EQ(Plain->LastDeltaSeconds, 0.05f);
	EXPECT_FLOAT_EQ(Actor->LastDeltaSeconds, 0.15f);
	EXPECT_FLOAT_EQ(Component->LastDeltaTime, 0.15f);
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.05f);
	EXPECT_FLOAT_EQ(World->GetRealTimeSeconds(), 0.1f);
}

TEST_F(FTickOrderTest, TimersRunBetweenPostPhysicsAndPostUpdateWork)
{
	AFrameworkTestActor* Post = SpawnTicking(TEXT("Post"), TG_PostPhysics);
	SpawnTicking(TEXT("Late"), TG_PostUpdateWork);
	FTimerHandle Handle;
	World->GetTimerManager().SetTimer(Handle, Post, &AFrameworkTestActor::TimerA, 0.01f);

	TickOneFrame();
	EXPECT_EQ(ToStrings(TickOneFrame()), (std::vector<std::string>{"Post.Tick", "Post.TimerA", "Late.Tick"}));
}

TEST_F(FTickOrderTest, ActorSpawnedByATickTicksInTheSameFrame)
{
	AFrameworkTestActor* Spawner = SpawnTicking(TEXT("Spawner"));
	SpawnTicking(TEXT("Other"));
	Spawner->OnTick = [this](AFrameworkTestActor& Self)
	{
		if (Self.TickCount == 1)
		{
			SpawnTicking(TEXT("Child"));
		}
	};

	EXPECT_EQ(ToStrings(TickOneFrame()), (std::vector<std::string>{"Spawner.Tick", "Other.Tick", "Child.Tick"}));
	EXPECT_EQ(ToStrings(TickOneFrame()), (std::vector<std::string>{"Spawner.Tick", "Other.Tick", "Child.Tick"}));
}

TEST_F(FTickOrderTest, InputRunsBeforeTheTicksAndTheControllerBeforeItsPawn)
{
	AFrameworkTestPawn* Pawn = SpawnActor<AFrameworkTestPawn>();
	Pawn->Log = &Log;
	AddActionMapping(TEXT("TestAction"), EKeys::SpaceBar);
	APlayerController* Controller = PossessWithLocalPlayer(Pawn);

	const FTickPrerequisite ControllerFirst(Controller, Controller->PrimaryActorTick);
	EXPECT_TRUE(Pawn->PrimaryActorTick.GetPrerequisites().Contains(ControllerFirst));

	PressKey(EKeys::SpaceBar);
	const TArray<FString> Frame = TickOneFrame();
	ASSERT_EQ(Frame.Num(), 2);
	EXPECT_EQ(Frame[0], Pawn->GetName() + TEXT(".ActionPressed"));
	EXPECT_EQ(Frame[1], Pawn->GetName() + TEXT(".Tick"));
}
} // namespace
