#include "CollisionTestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "Physics/PhysScene.h"

namespace
{
// A wall whose -X face is at X = 150, and a pawn capsule (radius 34) at the origin: the capsule
// touches the wall once its centre reaches X = 116.
class SweptMoveTest : public FCollisionWorldTest
{
protected:
	UBoxComponent* Wall = nullptr;
	UCapsuleComponent* Mover = nullptr;

	void SetUp() override
	{
		FCollisionWorldTest::SetUp();
		Wall = SpawnShape<UBoxComponent>(TEXT("Wall"), FVector(200.f, 0.f, 0.f),
		                                 [](UBoxComponent& Box)
		                                 {
			                                 Box.InitBoxExtent(FVector(50.f, 500.f, 500.f));
			                                 Box.SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		                                 });
		Mover = SpawnMover(FVector::ZeroVector);
	}

	UCapsuleComponent* SpawnMover(const FVector& Location)
	{
		return SpawnShape<UCapsuleComponent>(TEXT("Mover"), Location,
		                                     [](UCapsuleComponent& Capsule)
		                                     {
			                                     Capsule.InitCapsuleSize(34.f, 88.f);
			                                     Capsule.SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
		                                     });
	}
};

TEST_F(SweptMoveTest, StopsAtContactWithTheHitFilledIn)
{
	FHitResult Hit;
	Mover->MoveComponent(FVector(200.f, 0.f, 0.f), FQuat::Identity, true, &Hit);

	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_FALSE(Hit.bStartPenetrating);
	// Contact at 116 of 200, pulled back a little so that the shapes stay apart.
	EXPECT_NEAR(Hit.Time, 116.f / 200.f, 0.002f);
	EXPECT_LT(Hit.Time, 116.f / 200.f);
	EXPECT_VECTOR_NEAR(Hit.Location, FVector(200.f * Hit.Time, 0.f, 0.f), 1e-3f);
	EXPECT_NEAR(Hit.Distance, 200.f * Hit.Time, 1e-3f);
	EXPECT_NEAR(Hit.ImpactPoint.X, 150.f, 0.01f);
	EXPECT_VECTOR_NEAR(Hit.Normal, FVector(-1.f, 0.f, 0.f), 1e-3f);
	EXPECT_VECTOR_NEAR(Hit.ImpactNormal, FVector(-1.f, 0.f, 0.f), 1e-3f);
	EXPECT_VECTOR_NEAR(Hit.TraceStart, FVector::ZeroVector, 1e-4f);
	EXPECT_VECTOR_NEAR(Hit.TraceEnd, FVector(200.f, 0.f, 0.f), 1e-4f);
	EXPECT_EQ(Hit.GetActor(), Wall->GetOwner());
	EXPECT_EQ(Hit.GetComponent(), Wall);
	EXPECT_VECTOR_NEAR(Mover->GetComponentLocation(), Hit.Location, 1e-3f);

	// The next sweep from the resting place does not start in contact: moving along the wall is free.
	FHitResult Along;
	Mover->MoveComponent(FVector(0.f, 100.f, 0.f), FQuat::Identity, true, &Along);
	EXPECT_FALSE(Along.bBlockingHit);
	EXPECT_NEAR(Mover->GetComponentLocation().Y, 100.f, 1e-3f);
}

TEST_F(SweptMoveTest, BlockingHitReachesBothSidesOnce)
{
	Mover->MoveComponent(FVector(200.f, 0.f, 0.f), FQuat::Identity, true);

	const TArray<FString> MoverEvents = {TEXT("ActorHit Wall"), TEXT("Hit Wall")};
	const TArray<FString> WallEvents = {TEXT("ActorHit Mover"), TEXT("Hit Mover")};
	EXPECT_EQ(EventsOf(Mover)->Events, MoverEvents);
	EXPECT_EQ(EventsOf(Wall)->Events, WallEvents);
	// The wall sees the contact from its side.
	ASSERT_EQ(EventsOf(Wall)->Hits.Num(), 1);
	EXPECT_VECTOR_NEAR(EventsOf(Wall)->Hits[0].ImpactNormal, FVector(1.f, 0.f, 0.f), 1e-3f);
}

TEST_F(SweptMoveTest, MissLeavesTheEmptyHitAndMovesAllTheWay)
{
	FHitResult Hit;
	Hit.bBlockingHit = true;
	Mover->MoveComponent(FVector(0.f, 0.f, 300.f), FQuat::Identity, true, &Hit);

	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.Time, 1.f);
	EXPECT_EQ(Hit.GetActor(), nullptr);
	EXPECT_EQ(Hit.GetComponent(), nullptr);
	EXPECT_VECTOR_NEAR(Mover->GetComponentLocation(), FVector(0.f, 0.f, 300.f), 1e-4f);
	EXPECT_TRUE(EventsOf(Mover)->Events.IsEmpty());
}

TEST_F(SweptMoveTest, WithoutSweepTheMoveGoesThrough)
{
	FHitResult Hit;
	Mover->MoveComponent(FVector(400.f, 0.f, 0.f), FQuat::Identity, false, &Hit);
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_VECTOR_NEAR(Mover->GetComponentLocation(), FVector(400.f, 0.f, 0.f), 1e-4f);
	EXPECT_TRUE(EventsOf(Wall)->Events.IsEmpty());
}

TEST_F(SweptMoveTest, StartingPenetrationIsReportedAndNotResolved)
{
	Mover->SetWorldLocation(FVector(130.f, 0.f, 0.f));
	FHitResult Hit;
	Mover->MoveComponent(FVector(50.f, 0.f, 0.f), FQuat::Identity, true, &Hit);

	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Time, 0.f);
	EXPECT_NEAR(Hit.PenetrationDepth, 14.f, 0.05f);
	EXPECT_VECTOR_NEAR(Hit.Normal, FVector(-1.f, 0.f, 0.f), 1e-3f);
	EXPECT_EQ(Hit.GetComponent(), Wall);
	EXPECT_VECTOR_NEAR(Mover->GetComponentLocation(), FVector(130.f, 0.f, 0.f), 1e-4f);

	// A move along the wall does not get out either.
	Mover->MoveComponent(FVector(0.f, 50.f, 0.f), FQuat::Identity, true, &Hit);
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_VECTOR_NEAR(Mover->GetComponentLocation(), FVector(130.f, 0.f, 0.f), 1e-4f);
}

TEST_F(SweptMoveTest, MovingOutOfAPenetrationIsNotBlocked)
{
	Mover->SetWorldLocation(FVector(130.f, 0.f, 0.f));
	FHitResult Hit;
	Mover->MoveComponent(FVector(-50.f, 0.f, 0.f), FQuat::Identity, true, &Hit);
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_VECTOR_NEAR(Mover->GetComponentLocation(), FVector(80.f, 0.f, 0.f), 1e-4f);
}

TEST_F(SweptMoveTest, RotationIsAppliedAtTheEndOfABlockedMove)
{
	const FQuat Turned = FRotator(0.f, 90.f, 0.f).Quaternion();
	FHitResult Hit;
	Mover->MoveComponent(FVector(200.f, 0.f, 0.f), Turned, true, &Hit);
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_NEAR(Mover->GetComponentRotation().Yaw, 90.f, 1e-3f);
}

TEST_F(SweptMoveTest, OwnActorsComponentsDoNotBlock)
{
	// A blocking box of the mover's own actor, right in its path.
	UBoxComponent* Own = NewObject<UBoxComponent>(Mover->GetOwner(), FName(TEXT("OwnBox")));
	Own->InitBoxExtent(FVector(10.f, 10.f, 10.f));
	Own->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
	Own->SetRelativeLocation(FVector(60.f, 0.f, 0.f));
	Own->RegisterComponent();

	FHitResult Hit;
	Mover->MoveComponent(FVector(50.f, 0.f, 0.f), FQuat::Identity, true, &Hit);
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_NEAR(Mover->GetComponentLocation().X, 50.f, 1e-4f);
}

TEST_F(SweptMoveTest, AttachedChildrenFollowAndTheirBodiesToo)
{
	USphereComponent* Child = NewObject<USphereComponent>(Mover->GetOwner(), FName(TEXT("Child")));
	Child->InitSphereRadius(10.f);
	Child->SetCollisionProfileName(UCollisionProfile::BlockAllDynamic_ProfileName);
	Child->SetupAttachment(Mover);
	Child->SetRelativeLocation(FVector(0.f, 0.f, 200.f));
	Child->RegisterComponent();

	Mover->MoveComponent(FVector(0.f, 300.f, 0.f), FQuat::Identity, true);
	EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(0.f, 300.f, 200.f), 1e-3f);

	// The child's body moved with it: a trace finds it at its new place.
	FHitResult Hit;
	EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(-100.f, 300.f, 200.f), FVector(100.f, 300.f, 200.f),
	                                            ECC_WorldDynamic));
	EXPECT_EQ(Hit.GetComponent(), Child);
}

TEST_F(SweptMoveTest, BodiesLiveWhileRegistered)
{
	FPhysScene* Scene = World->GetPhysicsScene();
	ASSERT_NE(Scene, nullptr);
	EXPECT_TRUE(Mover->HasValidPhysicsBody());
	EXPECT_EQ(Scene->GetNumBodies(), 2);

	Mover->UnregisterComponent();
	EXPECT_FALSE(Mover->HasValidPhysicsBody());
	EXPECT_EQ(Scene->GetNumBodies(), 1);
}

TEST_F(SweptMoveTest, ResizedShapesCollideAtTheirNewSize)
{
	Mover->SetCapsuleSize(54.f, 88.f);
	FHitResult Hit;
	Mover->MoveComponent(FVector(200.f, 0.f, 0.f), FQuat::Identity, true, &Hit);
	EXPECT_NEAR(Mover->GetComponentLocation().X, 96.f, 0.5f);
}
} // namespace
