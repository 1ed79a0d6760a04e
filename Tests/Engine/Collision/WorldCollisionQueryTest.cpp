#include "CollisionTestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"

namespace
{
// Along +X: a pawn capsule at X = 100 (radius 34), a blocking wall with its face at X = 300, and
// a trigger sphere at X = 500.
class WorldCollisionQueryTest : public FCollisionWorldTest
{
protected:
	UCapsuleComponent* Pawn = nullptr;
	UBoxComponent* Wall = nullptr;
	USphereComponent* Trigger = nullptr;

	void SetUp() override
	{
		FCollisionWorldTest::SetUp();
		Pawn = SpawnShape<UCapsuleComponent>(TEXT("Pawn"), FVector(100.f, 0.f, 0.f),
		                                     [](UCapsuleComponent& Capsule)
		                                     {
			                                     Capsule.InitCapsuleSize(34.f, 88.f);
			                                     Capsule.SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
		                                     });
		Wall = SpawnShape<UBoxComponent>(TEXT("Wall"), FVector(350.f, 0.f, 0.f),
		                                 [](UBoxComponent& Box)
		                                 {
			                                 Box.InitBoxExtent(FVector(50.f, 200.f, 200.f));
			                                 Box.SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		                                 });
		Trigger = SpawnShape<USphereComponent>(TEXT("Trigger"), FVector(500.f, 0.f, 0.f),
		                                       [](USphereComponent& Sphere)
		                                       { Sphere.SetCollisionProfileName(FName(TEXT("Trigger"))); });
	}
};

TEST_F(WorldCollisionQueryTest, LineTraceStopsAtTheFirstBlockOfItsChannel)
{
	FHitResult Hit;
	// Pawns ignore Visibility: the trace passes the capsule and stops at the wall.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Wall);
	EXPECT_NEAR(Hit.Time, 0.3f, 1e-3f);
	EXPECT_VECTOR_NEAR(Hit.Location, FVector(300.f, 0.f, 0.f), 0.01f);
	EXPECT_VECTOR_NEAR(Hit.ImpactPoint, Hit.Location, 1e-4f);
	EXPECT_VECTOR_NEAR(Hit.ImpactNormal, FVector(-1.f, 0.f, 0.f), 1e-3f);
	EXPECT_NEAR(Hit.Distance, 300.f, 0.01f);

	// Camera is blocked by the pawn.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), ECC_Camera));
	EXPECT_EQ(Hit.GetComponent(), Pawn);
	EXPECT_NEAR(Hit.Location.X, 66.f, 0.01f);
}

TEST_F(WorldCollisionQueryTest, QueryParamsAndResponseParamsFilter)
{
	FHitResult Hit;
	FCollisionQueryParams Params(FName(TEXT("Test")), false, Pawn->GetOwner());
	ASSERT_TRUE(
	    World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), ECC_Camera, Params));
	EXPECT_EQ(Hit.GetComponent(), Wall);

	FCollisionResponseParams Responses(ECR_Block);
	Responses.CollisionResponse.SetResponse(ECC_WorldStatic, ECR_Ignore);
	Responses.CollisionResponse.SetResponse(ECC_Pawn, ECR_Ignore);
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector::ZeroVector, FVector(1000.f, 0.f, 0.f), ECC_Camera,
	                                             FCollisionQueryParams::DefaultQueryParam, Responses));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.Time, 1.f);
}

TEST_F(WorldCollisionQueryTest, SweepReportsWhereTheShapeRests)
{
	FHitResult Hit;
	ASSERT_TRUE(World->SweepSingleByChannel(Hit, FVector(200.f, 0.f, 0.f), FVector(1000.f, 0.f, 0.f), FQuat::Identity,
	                                        ECC_WorldDynamic, FCollisionShape::MakeSphere(10.f)));
	EXPECT_EQ(Hit.GetComponent(), Wall);
	EXPECT_NEAR(Hit.Location.X, 290.f, 0.2f);
	EXPECT_LT(Hit.Location.X, 290.f);
	EXPECT_VECTOR_NEAR(Hit.Normal, FVector(-1.f, 0.f, 0.f), 1e-3f);

	// Starting inside the wall.
	ASSERT_TRUE(World->SweepSingleByChannel(Hit, FVector(320.f, 0.f, 0.f), FVector(400.f, 0.f, 0.f), FQuat::Identity,
	                                        ECC_WorldDynamic, FCollisionShape::MakeSphere(10.f)));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Time, 0.f);
}

TEST_F(WorldCollisionQueryTest, OverlapFindsBlockersAndTouchers)
{
	TArray<FOverlapResult> Overlaps;
	// A box over the wall and the trigger: the wall blocks WorldDynamic, the trigger overlaps it.
	const bool bBlocked =
	    World->OverlapMultiByChannel(Overlaps, FVector(450.f, 0.f, 0.f), FQuat::Identity, ECC_WorldDynamic,
	                                 FCollisionShape::MakeBox(FVector(60.f, 60.f, 60.f)));
	EXPECT_TRUE(bBlocked);
	ASSERT_EQ(Overlaps.Num(), 2);
	int32 Blocking = 0;
	for (const FOverlapResult& Overlap : Overlaps)
	{
		EXPECT_TRUE(Overlap.GetComponent() == Wall || Overlap.GetComponent() == Trigger);
		EXPECT_EQ(Overlap.bBlockingHit, Overlap.GetComponent() == Wall);
		EXPECT_EQ(Overlap.GetActor(), Overlap.GetComponent()->GetOwner());
		Blocking += Overlap.bBlockingHit ? 1 : 0;
	}
	EXPECT_EQ(Blocking, 1);

	FCollisionQueryParams OnlyTouches;
	OnlyTouches.bIgnoreBlocks = true;
	EXPECT_FALSE(World->OverlapMultiByChannel(Overlaps, FVector(450.f, 0.f, 0.f), FQuat::Identity, ECC_WorldDynamic,
	                                          FCollisionShape::MakeBox(FVector(60.f, 60.f, 60.f)), OnlyTouches));
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].GetComponent(), Trigger);

	// Nothing out there.
	EXPECT_FALSE(World->OverlapMultiByChannel(Overlaps, FVector(0.f, 1000.f, 0.f), FQuat::Identity, ECC_WorldDynamic,
	                                          FCollisionShape::MakeSphere(50.f)));
	EXPECT_TRUE(Overlaps.IsEmpty());
}

TEST_F(WorldCollisionQueryTest, RotatedBoxesCollideWhereTheyAre)
{
	// A thin plank turned 90 degrees in yaw: it now spans X instead of Y.
	UBoxComponent* Plank =
	    SpawnShape<UBoxComponent>(TEXT("Plank"), FVector(0.f, 300.f, 0.f),
	                              [](UBoxComponent& Box)
	                              {
		                              Box.InitBoxExtent(FVector(5.f, 100.f, 20.f));
		                              Box.SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		                              Box.SetRelativeRotation(FRotator(0.f, 90.f, 0.f));
	                              });
	FHitResult Hit;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(80.f, 300.f, 100.f), FVector(80.f, 300.f, -100.f),
	                                            ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Plank);
	EXPECT_NEAR(Hit.Location.Z, 20.f, 0.01f);
	EXPECT_FALSE(
	    World->LineTraceSingleByChannel(Hit, FVector(0.f, 380.f, 100.f), FVector(0.f, 380.f, -100.f), ECC_Visibility));
}
} // namespace
