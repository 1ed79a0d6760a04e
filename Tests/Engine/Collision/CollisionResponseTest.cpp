#include "CollisionTestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/CollisionProfile.h"
#include "Fixture/LogCapture.h"

namespace
{
enum class EPairOutcome
{
	Blocks,
	Overlaps,
	PassesSilently
};

struct FPairCase
{
	const TCHAR* Name;
	ECollisionResponse MoverToObstacle;
	ECollisionResponse ObstacleToMover;
	bool bMoverGeneratesOverlaps;
	bool bObstacleGeneratesOverlaps;
	bool bObstacleCollisionEnabled;
	EPairOutcome Expected;
};

class CollisionPairTest : public FCollisionWorldTest, public testing::WithParamInterface<FPairCase>
{
};

// A sphere (WorldDynamic) swept through a box (WorldStatic) with the responses of the case.
TEST_P(CollisionPairTest, TheWeakerResponseDecides)
{
	const FPairCase& Case = GetParam();
	UBoxComponent* Obstacle = SpawnShape<UBoxComponent>(
	    TEXT("Obstacle"), FVector(200.f, 0.f, 0.f),
	    [&Case](UBoxComponent& Box)
	    {
		    Box.InitBoxExtent(FVector(50.f, 50.f, 50.f));
		    Box.SetCollisionObjectType(ECC_WorldStatic);
		    Box.SetCollisionResponseToAllChannels(ECR_Ignore);
		    Box.SetCollisionResponseToChannel(ECC_WorldDynamic, Case.ObstacleToMover);
		    Box.SetGenerateOverlapEvents(Case.bObstacleGeneratesOverlaps);
		    Box.SetCollisionEnabled(Case.bObstacleCollisionEnabled ? ECollisionEnabled::QueryAndPhysics
		                                                           : ECollisionEnabled::NoCollision);
	    });
	USphereComponent* Mover =
	    SpawnShape<USphereComponent>(TEXT("Mover"), FVector::ZeroVector,
	                                 [&Case](USphereComponent& Sphere)
	                                 {
		                                 Sphere.InitSphereRadius(20.f);
		                                 Sphere.SetCollisionObjectType(ECC_WorldDynamic);
		                                 Sphere.SetCollisionResponseToAllChannels(ECR_Ignore);
		                                 Sphere.SetCollisionResponseToChannel(ECC_WorldStatic, Case.MoverToObstacle);
		                                 Sphere.SetGenerateOverlapEvents(Case.bMoverGeneratesOverlaps);
	                                 });

	FHitResult Hit;
	Mover->MoveComponent(FVector(200.f, 0.f, 0.f), FQuat::Identity, true, &Hit);

	EXPECT_EQ(Hit.bBlockingHit, Case.Expected == EPairOutcome::Blocks);
	EXPECT_EQ(Mover->IsOverlappingComponent(Obstacle), Case.Expected == EPairOutcome::Overlaps);
	EXPECT_EQ(EventsOf(Obstacle)->CountEvents(TEXT("BeginOverlap Mover")),
	          Case.Expected == EPairOutcome::Overlaps ? 1 : 0);
	EXPECT_EQ(EventsOf(Obstacle)->CountEvents(TEXT("Hit Mover")), Case.Expected == EPairOutcome::Blocks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Responses, CollisionPairTest,
    testing::Values(
        FPairCase{TEXT("BlockBlock"), ECR_Block, ECR_Block, true, true, true, EPairOutcome::Blocks},
        FPairCase{TEXT("BlockOverlap"), ECR_Block, ECR_Overlap, true, true, true, EPairOutcome::Overlaps},
        FPairCase{TEXT("OverlapBlock"), ECR_Overlap, ECR_Block, true, true, true, EPairOutcome::Overlaps},
        FPairCase{TEXT("OverlapWithoutObstacleEvents"), ECR_Overlap, ECR_Overlap, true, false, true,
                  EPairOutcome::PassesSilently},
        FPairCase{TEXT("OverlapWithoutMoverEvents"), ECR_Overlap, ECR_Overlap, false, true, true,
                  EPairOutcome::PassesSilently},
        FPairCase{TEXT("IgnoreOverlap"), ECR_Ignore, ECR_Overlap, true, true, true, EPairOutcome::PassesSilently},
        FPairCase{TEXT("BlockIgnore"), ECR_Block, ECR_Ignore, true, true, true, EPairOutcome::PassesSilently},
        FPairCase{TEXT("DisabledCollision"), ECR_Block, ECR_Block, true, true, false, EPairOutcome::PassesSilently}),
    [](const testing::TestParamInfo<FPairCase>& Info) { return std::string(Info.param.Name); });

struct FProfileCase
{
	const TCHAR* Name;
	ECollisionEnabled Enabled;
	ECollisionChannel ObjectType;
	// Responses to WorldStatic, WorldDynamic, Pawn, Visibility, Camera, Vehicle.
	ECollisionResponse Responses[6];
};

class CollisionProfileTest : public FCollisionWorldTest, public testing::WithParamInterface<FProfileCase>
{
};

TEST_P(CollisionProfileTest, AppliesTheStockSettings)
{
	const FProfileCase& Case = GetParam();
	USphereComponent* Sphere = SpawnShape<USphereComponent>(TEXT("Sphere"), FVector::ZeroVector);
	Sphere->SetCollisionProfileName(FName(Case.Name));

	EXPECT_EQ(Sphere->GetCollisionProfileName(), FName(Case.Name));
	EXPECT_EQ(Sphere->GetCollisionEnabled(), Case.Enabled);
	EXPECT_EQ(Sphere->GetCollisionObjectType(), Case.ObjectType);
	const ECollisionChannel Channels[6] = {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn,
	                                       ECC_Visibility,  ECC_Camera,       ECC_Vehicle};
	for (int32 Index = 0; Index < 6; ++Index)
	{
		EXPECT_EQ(Sphere->GetCollisionResponseToChannel(Channels[Index]), Case.Responses[Index])
		    << "channel " << int32(Channels[Index]);
	}
}

constexpr ECollisionResponse I = ECR_Ignore;
constexpr ECollisionResponse O = ECR_Overlap;
constexpr ECollisionResponse B = ECR_Block;
using ECE = ECollisionEnabled;

INSTANTIATE_TEST_SUITE_P(
    StockProfiles, CollisionProfileTest,
    testing::Values(FProfileCase{TEXT("NoCollision"), ECE::NoCollision, ECC_WorldStatic, {I, I, I, I, I, I}},
                    FProfileCase{TEXT("BlockAll"), ECE::QueryAndPhysics, ECC_WorldStatic, {B, B, B, B, B, B}},
                    FProfileCase{TEXT("OverlapAll"), ECE::QueryOnly, ECC_WorldStatic, {O, O, O, O, O, O}},
                    FProfileCase{TEXT("BlockAllDynamic"), ECE::QueryAndPhysics, ECC_WorldDynamic, {B, B, B, B, B, B}},
                    FProfileCase{TEXT("OverlapAllDynamic"), ECE::QueryOnly, ECC_WorldDynamic, {O, O, O, O, O, O}},
                    FProfileCase{TEXT("IgnoreOnlyPawn"), ECE::QueryOnly, ECC_WorldDynamic, {B, B, I, B, B, I}},
                    FProfileCase{TEXT("OverlapOnlyPawn"), ECE::QueryOnly, ECC_WorldDynamic, {I, I, O, I, O, O}},
                    FProfileCase{TEXT("Pawn"), ECE::QueryAndPhysics, ECC_Pawn, {B, B, B, I, B, B}},
                    FProfileCase{TEXT("Spectator"), ECE::QueryOnly, ECC_Pawn, {B, I, I, I, I, I}},
                    FProfileCase{TEXT("CharacterMesh"), ECE::QueryOnly, ECC_Pawn, {B, B, I, B, B, I}},
                    FProfileCase{TEXT("PhysicsActor"), ECE::QueryAndPhysics, ECC_PhysicsBody, {B, B, B, B, B, B}},
                    FProfileCase{TEXT("Trigger"), ECE::QueryOnly, ECC_WorldDynamic, {O, O, O, I, O, O}},
                    FProfileCase{TEXT("Vehicle"), ECE::QueryAndPhysics, ECC_Vehicle, {B, B, B, B, B, B}}),
    [](const testing::TestParamInfo<FProfileCase>& Info) { return std::string(Info.param.Name); });

using CollisionSettingsTest = FCollisionWorldTest;

TEST_F(CollisionSettingsTest, ShapesDefaultToOverlapAllDynamicWithOverlapEvents)
{
	USphereComponent* Sphere = SpawnShape<USphereComponent>(TEXT("Sphere"), FVector::ZeroVector);
	EXPECT_EQ(Sphere->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_TRUE(Sphere->GetGenerateOverlapEvents());
	EXPECT_TRUE(Sphere->bHiddenInGame);
}

TEST_F(CollisionSettingsTest, AnUnknownProfileWarnsAndChangesNothing)
{
	USphereComponent* Sphere = SpawnShape<USphereComponent>(TEXT("Sphere"), FVector::ZeroVector);
	Sphere->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	const FCollisionResponseContainer Before = Sphere->GetCollisionResponseToChannels();

	FLogCapture Log(FName(TEXT("LogCollision")));
	Sphere->SetCollisionProfileName(FName(TEXT("NoSuchProfile")));

	ASSERT_EQ(Log.Lines.Num(), 1);
	EXPECT_TRUE(Log.Lines[0].StartsWith(TEXT("LogCollision: Warning: "))) << *Log.Lines[0];
	EXPECT_TRUE(Log.Lines[0].Contains(TEXT("'NoSuchProfile'"))) << *Log.Lines[0];

	EXPECT_EQ(Sphere->GetCollisionProfileName(), UCollisionProfile::Pawn_ProfileName);
	EXPECT_EQ(Sphere->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Sphere->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_TRUE(Sphere->GetCollisionResponseToChannels() == Before);
}

TEST_F(CollisionSettingsTest, EditingASettingLeavesTheProfile)
{
	USphereComponent* Sphere = SpawnShape<USphereComponent>(TEXT("Sphere"), FVector::ZeroVector);
	Sphere->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	Sphere->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
	EXPECT_EQ(Sphere->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Block);
}

TEST_F(CollisionSettingsTest, AProfileNamedBeforeRegistrationIsAppliedThen)
{
	// As content does: only the name is set, the settings follow when the component registers.
	USphereComponent* Sphere = SpawnShape<USphereComponent>(
	    TEXT("Sphere"), FVector::ZeroVector,
	    [](USphereComponent& Shape) { Shape.BodyInstance.CollisionProfileName = FName(TEXT("BlockAllDynamic")); });
	EXPECT_EQ(Sphere->GetCollisionObjectType(), ECC_WorldDynamic);
	EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);

	FLogCapture Log(FName(TEXT("LogCollision")));
	USphereComponent* Bad = SpawnShape<USphereComponent>(
	    TEXT("Bad"), FVector(500.f, 0.f, 0.f),
	    [](USphereComponent& Shape) { Shape.BodyInstance.CollisionProfileName = FName(TEXT("Nope")); });
	ASSERT_EQ(Log.Lines.Num(), 1);
	EXPECT_TRUE(Log.Lines[0].Contains(TEXT("'Nope'"))) << *Log.Lines[0];
	EXPECT_EQ(Bad->GetCollisionProfileName(), FName(TEXT("OverlapAllDynamic")));
	EXPECT_EQ(Bad->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
}

TEST_F(CollisionSettingsTest, DisablingCollisionEndsOverlapsAndReadsAsIgnore)
{
	USphereComponent* A = SpawnShape<USphereComponent>(TEXT("A"), FVector::ZeroVector);
	USphereComponent* Other = SpawnShape<USphereComponent>(TEXT("Other"), FVector(10.f, 0.f, 0.f));
	ASSERT_TRUE(A->IsOverlappingComponent(Other));

	A->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_FALSE(A->IsOverlappingComponent(Other));
	EXPECT_EQ(EventsOf(Other)->CountEvents(TEXT("EndOverlap A")), 1);
	EXPECT_EQ(A->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Ignore);

	A->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	EXPECT_TRUE(A->IsOverlappingComponent(Other));
	EXPECT_EQ(EventsOf(Other)->CountEvents(TEXT("BeginOverlap A")), 2);
}
} // namespace
