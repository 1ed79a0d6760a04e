#include "CollisionTestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"

namespace
{
// A trigger box (half extent 100) at X = 300 and a sphere (radius 20) that passes through it.
class OverlapEventsTest : public FCollisionWorldTest
{
protected:
	UBoxComponent* Trigger = nullptr;
	USphereComponent* Ball = nullptr;

	void SetUp() override
	{
		FCollisionWorldTest::SetUp();
		Trigger =
		    SpawnShape<UBoxComponent>(TEXT("Trigger"), FVector(300.f, 0.f, 0.f),
		                              [](UBoxComponent& Box) { Box.InitBoxExtent(FVector(100.f, 100.f, 100.f)); });
		Ball = SpawnShape<USphereComponent>(TEXT("Ball"), FVector::ZeroVector,
		                                    [](USphereComponent& Sphere) { Sphere.InitSphereRadius(20.f); });
	}

	// Moves the ball along X in steps of StepSize until it reaches X.
	void RollTo(float X, float StepSize = 25.f)
	{
		while (Ball->GetComponentLocation().X < X)
		{
			const float Step = FMath::Min(StepSize, X - Ball->GetComponentLocation().X);
			Ball->MoveComponent(FVector(Step, 0.f, 0.f), FQuat::Identity, true);
		}
	}
};

TEST_F(OverlapEventsTest, PassingThroughBeginsOnceAndEndsOnce)
{
	RollTo(250.f);
	EXPECT_TRUE(Ball->IsOverlappingComponent(Trigger));
	EXPECT_TRUE(Trigger->IsOverlappingActor(Ball->GetOwner()));
	TArray<AActor*> Actors;
	Trigger->GetOverlappingActors(Actors);
	EXPECT_EQ(Actors, TArray<AActor*>({Ball->GetOwner()}));

	RollTo(600.f);
	EXPECT_FALSE(Ball->IsOverlappingComponent(Trigger));

	const TArray<FString> BallEvents = {TEXT("BeginOverlap Trigger"), TEXT("ActorBeginOverlap Trigger"),
	                                    TEXT("EndOverlap Trigger"), TEXT("ActorEndOverlap Trigger")};
	const TArray<FString> TriggerEvents = {TEXT("BeginOverlap Ball"), TEXT("ActorBeginOverlap Ball"),
	                                       TEXT("EndOverlap Ball"), TEXT("ActorEndOverlap Ball")};
	EXPECT_EQ(EventsOf(Ball)->Events, BallEvents);
	EXPECT_EQ(EventsOf(Trigger)->Events, TriggerEvents);
}

TEST_F(OverlapEventsTest, AlreadyOverlappingGetsNoSecondBegin)
{
	RollTo(250.f);
	// Moves inside, a teleport inside and a change of settings that keeps the overlap.
	Ball->MoveComponent(FVector(0.f, 30.f, 0.f), FQuat::Identity, true);
	Ball->SetWorldLocation(FVector(320.f, -20.f, 10.f));
	Trigger->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("BeginOverlap Ball")), 1);
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("EndOverlap Ball")), 0);
}

TEST_F(OverlapEventsTest, TheTriggerMovingOntoTheBallBeginsTheOverlap)
{
	Trigger->SetWorldLocation(FVector(50.f, 0.f, 0.f));
	EXPECT_EQ(EventsOf(Ball)->CountEvents(TEXT("BeginOverlap Trigger")), 1);
	Trigger->SetWorldLocation(FVector(500.f, 0.f, 0.f));
	EXPECT_EQ(EventsOf(Ball)->CountEvents(TEXT("EndOverlap Trigger")), 1);
}

TEST_F(OverlapEventsTest, RegisteringInsideATriggerBeginsTheOverlap)
{
	USphereComponent* Late = SpawnShape<USphereComponent>(TEXT("Late"), FVector(300.f, 0.f, 0.f));
	EXPECT_TRUE(Trigger->IsOverlappingComponent(Late));
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("BeginOverlap Late")), 1);
	EXPECT_EQ(EventsOf(Late)->CountEvents(TEXT("BeginOverlap Trigger")), 1);
}

TEST_F(OverlapEventsTest, UnregisteringEndsTheOverlapsOfTheOtherSide)
{
	RollTo(250.f);
	Ball->GetOwner()->Destroy();
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("EndOverlap Ball")), 1);
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("ActorEndOverlap Ball")), 1);
	TArray<UPrimitiveComponent*> Components;
	Trigger->GetOverlappingComponents(Components);
	EXPECT_TRUE(Components.IsEmpty());
}

TEST_F(OverlapEventsTest, ActorLevelEventsCountActorsNotComponents)
{
	// A second shape of the ball's actor, overlapping the trigger along with the ball.
	USphereComponent* Second = NewObject<USphereComponent>(Ball->GetOwner(), FName(TEXT("Second")));
	Second->InitSphereRadius(20.f);
	Second->SetupAttachment(Ball);
	Second->SetRelativeLocation(FVector(0.f, 50.f, 0.f));
	Second->RegisterComponent();

	RollTo(250.f);
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("BeginOverlap Ball")), 2);
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("ActorBeginOverlap Ball")), 1);
	RollTo(600.f);
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("EndOverlap Ball")), 2);
	EXPECT_EQ(EventsOf(Trigger)->CountEvents(TEXT("ActorEndOverlap Ball")), 1);
}

TEST_F(OverlapEventsTest, AHandlerThatDestroysItsActorLeavesTheOtherSideConsistent)
{
	EventsOf(Trigger)->bDestroyOnBeginOverlap = true;
	RollTo(250.f);
	EXPECT_EQ(EventsOf(Ball)->CountEvents(TEXT("BeginOverlap Trigger")), 1);
	EXPECT_FALSE(Ball->IsOverlappingComponent(Trigger));
	RollTo(600.f);
	EXPECT_EQ(EventsOf(Ball)->CountEvents(TEXT("BeginOverlap Trigger")), 1);
}
} // namespace
