#include "../Collision/CollisionTestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
// The gap the walking code keeps between the capsule's bottom and the floor.
constexpr float MinFloorGap = 1.9f;
constexpr float MaxFloorGap = 2.6f;

class CharacterMovementTest : public FCollisionWorldTest
{
protected:
	ACharacter* Character = nullptr;
	UCharacterMovementComponent* Movement = nullptr;

	void SetUp() override
	{
		FCollisionWorldTest::SetUp();
		SpawnLevel();
	}

	// A floor whose top is at Z = 0, from X = -2000 to 2000.
	virtual void SpawnLevel() { SpawnBlock(TEXT("Floor"), FVector(0.f, 0.f, -50.f), FVector(2000.f, 2000.f, 50.f)); }

	UBoxComponent* SpawnBlock(const TCHAR* Name, const FVector& Center, const FVector& Extent)
	{
		return SpawnShape<UBoxComponent>(Name, Center,
		                                 [&Extent](UBoxComponent& Box)
		                                 {
			                                 Box.InitBoxExtent(Extent);
			                                 Box.SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		                                 });
	}

	// A default character (capsule 34 / 88) standing on the floor at X, Y.
	void SpawnCharacter(const FVector& Location = FVector(0.f, 0.f, 95.f))
	{
		FActorSpawnParameters Params;
		Params.Name = FName(TEXT("Hero"));
		Character = World->SpawnActor<ACharacter>(Location, FRotator::ZeroRotator, Params);
		ASSERT_NE(Character, nullptr);
		Movement = Character->GetCharacterMovement();
		ASSERT_NE(Movement, nullptr);
	}

	void Walk(const FVector& Direction, float Scale, int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Character->AddMovementInput(Direction, Scale);
			TickFrames();
		}
	}

	FVector Location() const { return Character->GetActorLocation(); }

	float FloorGap(float FloorZ = 0.f) const
	{
		return Location().Z - Character->GetCapsuleComponent()->GetScaledCapsuleHalfHeight() - FloorZ;
	}
};

TEST_F(CharacterMovementTest, ConstructsWithTheEngineDefaults)
{
	SpawnCharacter();
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	EXPECT_EQ(Character->GetRootComponent(), Capsule);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 88.f);
	EXPECT_EQ(Capsule->GetCollisionProfileName(), UCollisionProfile::Pawn_ProfileName);
	EXPECT_TRUE(Capsule->GetGenerateOverlapEvents());
	EXPECT_EQ(Movement->UpdatedComponent, Capsule);
	ASSERT_NE(Character->GetMesh(), nullptr);
	EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Capsule);
	EXPECT_FALSE(Character->GetMesh()->HasValidPhysicsBody());

	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
	EXPECT_EQ(Movement->MaxAcceleration, 2048.f);
	EXPECT_EQ(Movement->BrakingDecelerationWalking, 2048.f);
	EXPECT_EQ(Movement->GroundFriction, 8.f);
	EXPECT_EQ(Movement->BrakingFrictionFactor, 2.f);
	EXPECT_EQ(Movement->GravityScale, 1.f);
	EXPECT_EQ(Movement->JumpZVelocity, 420.f);
	EXPECT_FLOAT_EQ(Movement->AirControl, 0.05f);
	EXPECT_EQ(Movement->MaxFlySpeed, 600.f);
	EXPECT_EQ(Movement->MaxStepHeight, 45.f);
	EXPECT_NEAR(Movement->WalkableFloorZ, 0.71f, 0.001f);
	EXPECT_TRUE(Movement->RotationRate.Equals(FRotator(0.f, 360.f, 0.f)));
	EXPECT_FALSE(Movement->bOrientRotationToMovement);
}

TEST_F(CharacterMovementTest, SettlesOnTheFloorWhileWalking)
{
	SpawnCharacter(FVector(0.f, 0.f, 120.f));
	TickFrames(30);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_GE(FloorGap(), MinFloorGap);
	EXPECT_LE(FloorGap(), MaxFloorGap);
}

struct FAnalogCase
{
	const char* Name;
	FVector Direction;
	float Scale;
	float ExpectedSpeed;
};

class AnalogInputTest : public CharacterMovementTest, public testing::WithParamInterface<FAnalogCase>
{
};

TEST_P(AnalogInputTest, TheInputLengthScalesTheTopSpeed)
{
	const FAnalogCase& Case = GetParam();
	SpawnCharacter();
	Walk(Case.Direction, Case.Scale, 120);

	EXPECT_NEAR(Movement->Velocity.Size(), Case.ExpectedSpeed, 0.5f);
	EXPECT_NEAR(Movement->Velocity.Z, 0.f, 1e-3f);
	const FVector Moved = FVector(Location().X, Location().Y, 0.f).GetSafeNormal();
	EXPECT_VECTOR_NEAR(Moved, FVector(Case.Direction.X, Case.Direction.Y, 0.f).GetSafeNormal(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, AnalogInputTest,
                         testing::Values(FAnalogCase{"Full", FVector(1.f, 0.f, 0.f), 1.f, 600.f},
                                         FAnalogCase{"FortyPercent", FVector(1.f, 0.f, 0.f), 0.4f, 240.f},
                                         FAnalogCase{"ShortVector", FVector(0.f, 0.25f, 0.f), 1.f, 150.f},
                                         FAnalogCase{"DiagonalIsClamped", FVector(1.f, 1.f, 0.f), 1.f, 600.f},
                                         FAnalogCase{"VerticalInputIsIgnoredOnTheGround", FVector(1.f, 0.f, 1.f), 0.5f,
                                                     300.f}),
                         [](const testing::TestParamInfo<FAnalogCase>& Info) { return std::string(Info.param.Name); });

TEST_F(CharacterMovementTest, LoweringTheInputSlowsToTheNewTopSpeed)
{
	SpawnCharacter();
	Walk(FVector(1.f, 0.f, 0.f), 1.f, 60);
	Walk(FVector(1.f, 0.f, 0.f), 0.4f, 60);
	EXPECT_NEAR(Movement->Velocity.Size(), 240.f, 0.5f);
}

TEST_F(CharacterMovementTest, BrakesToAStopWithoutInput)
{
	SpawnCharacter();
	Walk(FVector(1.f, 0.f, 0.f), 1.f, 60);
	ASSERT_GT(Movement->Velocity.Size(), 590.f);
	// Friction (8 x 2 per second) and 2048 of braking stop 600 in six frames of 1/60 s.
	TickFrames(5);
	EXPECT_GT(Movement->Velocity.Size(), 0.f);
	TickFrames(1);
	EXPECT_EQ(Movement->Velocity.Size(), 0.f);
	const FVector Stopped = Location();
	TickFrames(10);
	EXPECT_VECTOR_NEAR(Location(), Stopped, 1e-3f);
}

TEST_F(CharacterMovementTest, OrientsToMovementAtTheRotationRate)
{
	SpawnCharacter();
	Movement->bOrientRotationToMovement = true;
	Movement->RotationRate = FRotator(0.f, 90.f, 0.f);

	Walk(FVector(0.f, 1.f, 0.f), 1.f, 30);
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 45.f, 0.01f);
	EXPECT_NEAR(Character->GetActorRotation().Pitch, 0.f, 1e-3f);

	Walk(FVector(0.f, 1.f, 0.f), 1.f, 60);
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.f, 0.01f);

	// Toward yaw -80 the shorter way is back through 0 (170 degrees, not 190).
	Walk(FRotator(0.f, -80.f, 0.f).Vector(), 1.f, 20);
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 60.f, 0.01f);
}

TEST_F(CharacterMovementTest, DoesNotTurnWithoutOrientToMovement)
{
	SpawnCharacter();
	Walk(FVector(0.f, 1.f, 0.f), 1.f, 30);
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 0.f, 1e-3f);
}

// The floor ends at X = 300; a lower one, 200 below, starts there.
class LedgeMovementTest : public CharacterMovementTest
{
protected:
	void SpawnLevel() override
	{
		SpawnBlock(TEXT("Upper"), FVector(-700.f, 0.f, -50.f), FVector(1000.f, 1000.f, 50.f));
		SpawnBlock(TEXT("Lower"), FVector(1300.f, 0.f, -250.f), FVector(1000.f, 1000.f, 50.f));
	}
};

TEST_F(LedgeMovementTest, FallsWhenTheFloorEndsAndLandsBelow)
{
	SpawnCharacter();

	bool bFell = false;
	float LowestFallSpeed = 0.f;
	for (int32 Frame = 0; Frame < 180 && !(bFell && Movement->IsMovingOnGround()); ++Frame)
	{
		Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
		TickFrames();
		if (Movement->IsFalling())
		{
			bFell = true;
			LowestFallSpeed = FMath::Min(LowestFallSpeed, Movement->Velocity.Z);
		}
	}
	EXPECT_TRUE(bFell);
	EXPECT_LT(LowestFallSpeed, -300.f);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_GT(Location().X, 300.f);
	EXPECT_GE(FloorGap(-200.f), MinFloorGap);
	EXPECT_LE(FloorGap(-200.f), MaxFloorGap);
	EXPECT_EQ(Movement->Velocity.Z, 0.f);
}

struct FGravityCase
{
	const char* Name;
	float GravityScale;
	float ExpectedDrop;
};

class GravityScaleTest : public CharacterMovementTest, public testing::WithParamInterface<FGravityCase>
{
};

TEST_P(GravityScaleTest, FreeFallFollowsTheScaledGravity)
{
	SpawnCharacter(FVector(0.f, 0.f, 2000.f));
	Movement->GravityScale = GetParam().GravityScale;
	Movement->SetMovementMode(MOVE_Falling);
	const float StartZ = Location().Z;
	TickFrames(60);
	// Half of g t squared after one second.
	EXPECT_NEAR(StartZ - Location().Z, GetParam().ExpectedDrop, 0.5f);
	EXPECT_NEAR(Movement->Velocity.Z, -2.f * GetParam().ExpectedDrop, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScaleTest,
                         testing::Values(FGravityCase{"Normal", 1.f, 490.f}, FGravityCase{"Half", 0.5f, 245.f},
                                         FGravityCase{"None", 0.f, 0.f}),
                         [](const testing::TestParamInfo<FGravityCase>& Info) { return std::string(Info.param.Name); });

TEST_F(CharacterMovementTest, FlyingKeepsItsAltitudeAndDrifts)
{
	SpawnCharacter(FVector(0.f, 0.f, 500.f));
	Movement->GravityScale = 0.f;
	Movement->SetMovementMode(MOVE_Flying);
	Movement->Velocity = FVector(600.f, 0.f, 0.f);

	TickFrames(60);
	EXPECT_TRUE(Movement->IsFlying());
	EXPECT_NEAR(Location().Z, 500.f, 1e-3f);
	// Fluid friction slows the drift; nothing stops it outright.
	EXPECT_GT(Location().X, 300.f);
	EXPECT_LT(Movement->Velocity.X, 600.f * 0.8f);
	EXPECT_GT(Movement->Velocity.X, 0.f);

	// Flying with input accelerates up to MaxFlySpeed in any direction.
	Walk(FVector(0.f, 0.f, 1.f), 1.f, 120);
	EXPECT_NEAR(Movement->Velocity.Size(), 600.f, 1.f);
}

TEST_F(CharacterMovementTest, ALiftedCharacterSnapsBackWhenItWalksAgain)
{
	SpawnCharacter();
	TickFrames(5);
	const float GroundZ = Location().Z;

	Movement->MoveUpdatedComponent(FVector(0.f, 0.f, 5.f), Character->GetActorQuat(), false, nullptr,
	                               ETeleportType::TeleportPhysics);
	Movement->SetMovementMode(MOVE_Flying);
	EXPECT_NEAR(Location().Z, GroundZ + 5.f, 1e-3f);
	TickFrames(10);
	EXPECT_NEAR(Location().Z, GroundZ + 5.f, 1e-3f);

	Movement->SetMovementMode(MOVE_Walking);
	EXPECT_NEAR(Location().Z, GroundZ, 0.3f);
	TickFrames(1);
	EXPECT_TRUE(Movement->IsMovingOnGround());
}

TEST_F(CharacterMovementTest, TheLiftIgnoresWhatIsAbove)
{
	SpawnCharacter();
	TickFrames(5);
	const float GroundZ = Location().Z;
	// A ceiling 1 unit above the capsule's top.
	SpawnBlock(TEXT("Ceiling"), FVector(0.f, 0.f, GroundZ + 88.f + 1.f + 50.f), FVector(200.f, 200.f, 50.f));

	Movement->MoveUpdatedComponent(FVector(0.f, 0.f, 5.f), Character->GetActorQuat(), false, nullptr,
	                               ETeleportType::TeleportPhysics);
	EXPECT_NEAR(Location().Z, GroundZ + 5.f, 1e-3f);
}

TEST_F(CharacterMovementTest, MoveUpdatedComponentStopsAtTheBlockWithoutSliding)
{
	SpawnCharacter();
	UBoxComponent* Wall = SpawnBlock(TEXT("Wall"), FVector(250.f, 0.f, 100.f), FVector(50.f, 1000.f, 100.f));
	TickFrames(2);
	const FVector Start = Location();

	FHitResult Hit;
	Movement->MoveUpdatedComponent(FVector(300.f, 300.f, 0.f), Character->GetActorQuat(), true, &Hit);
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetComponent(), Wall);
	EXPECT_EQ(Hit.GetActor(), Wall->GetOwner());
	// Stopped on the straight line, at contact with the wall's face at X = 200.
	const FVector Moved = Location() - Start;
	EXPECT_NEAR(Moved.X, Moved.Y, 1e-3f);
	EXPECT_NEAR(Location().X, 200.f - 34.f, 0.2f);
	EXPECT_EQ(EventsOf(Wall)->CountEvents(TEXT("Hit Hero")), 1);

	// Once in contact, a move into the wall goes nowhere and reports the hit again.
	const FVector AtWall = Location();
	Movement->MoveUpdatedComponent(FVector(50.f, 50.f, 0.f), Character->GetActorQuat(), true, &Hit);
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_VECTOR_NEAR(Location(), AtWall, 0.01f);
}

TEST_F(CharacterMovementTest, MoveUpdatedComponentDoesNotResolveAPenetration)
{
	SpawnCharacter();
	TickFrames(2);
	SpawnBlock(TEXT("Crate"), Location() + FVector(40.f, 0.f, 0.f), FVector(20.f, 20.f, 20.f));
	const FVector Start = Location();

	FHitResult Hit;
	Movement->MoveUpdatedComponent(FVector(50.f, 0.f, 0.f), Character->GetActorQuat(), true, &Hit);
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_VECTOR_NEAR(Location(), Start, 1e-3f);

	// The safe move pushes out first, then moves.
	Movement->SafeMoveUpdatedComponent(FVector(0.f, 50.f, 0.f), Character->GetActorQuat(), true, Hit);
	EXPECT_FALSE(Hit.bStartPenetrating);
	EXPECT_FALSE(Location().Equals(Start, 1.f));
}

TEST_F(CharacterMovementTest, WalkingIntoAWallSlidesAlongItAndReportsHits)
{
	SpawnCharacter();
	UBoxComponent* Wall = SpawnBlock(TEXT("Wall"), FVector(250.f, 0.f, 100.f), FVector(50.f, 1000.f, 100.f));
	Walk(FVector(1.f, 1.f, 0.f), 1.f, 90);

	EXPECT_NEAR(Location().X, 200.f - 34.f, 0.5f);
	EXPECT_GT(Location().Y, 400.f);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_GT(EventsOf(Wall)->CountEvents(TEXT("Hit Hero")), 0);
}

TEST_F(CharacterMovementTest, WalkingThroughAPickupCapsuleBeginsOneOverlap)
{
	SpawnCharacter();
	// A capsule with the engine's defaults, as a pickable's collider has.
	UCapsuleComponent* Pickup = SpawnShape<UCapsuleComponent>(TEXT("Pickup"), FVector(300.f, 0.f, 50.f));
	Walk(FVector(1.f, 0.f, 0.f), 1.f, 40);
	ASSERT_TRUE(Pickup->IsOverlappingActor(Character));
	EXPECT_EQ(EventsOf(Pickup)->CountEvents(TEXT("BeginOverlap Hero")), 1);

	Walk(FVector(0.f, 1.f, 0.f), 0.1f, 5);
	EXPECT_EQ(EventsOf(Pickup)->CountEvents(TEXT("BeginOverlap Hero")), 1);
	Walk(FVector(1.f, 0.f, 0.f), 1.f, 60);
	EXPECT_FALSE(Pickup->IsOverlappingActor(Character));
	EXPECT_EQ(EventsOf(Pickup)->CountEvents(TEXT("EndOverlap Hero")), 1);
	EXPECT_EQ(EventsOf(Pickup)->CountEvents(TEXT("Hit Hero")), 0);
}

TEST_F(CharacterMovementTest, ClimbsLowStepsButNotWalls)
{
	SpawnCharacter();
	SpawnBlock(TEXT("Step"), FVector(300.f, 0.f, 10.f), FVector(50.f, 200.f, 10.f));
	SpawnBlock(TEXT("Wall"), FVector(700.f, 0.f, 30.f), FVector(50.f, 200.f, 30.f));

	float HighestZ = Location().Z;
	for (int32 Frame = 0; Frame < 60 && Location().X < 300.f; ++Frame)
	{
		Character->AddMovementInput(FVector(1.f, 0.f, 0.f));
		TickFrames();
		HighestZ = FMath::Max(HighestZ, Location().Z);
	}
	EXPECT_GE(Location().X, 300.f);
	EXPECT_GE(FloorGap(20.f), MinFloorGap);
	EXPECT_LE(FloorGap(20.f), MaxFloorGap);

	Walk(FVector(1.f, 0.f, 0.f), 1.f, 120);
	EXPECT_NEAR(Location().X, 650.f - 34.f, 0.5f);
}

TEST_F(CharacterMovementTest, JumpsAndLands)
{
	SpawnCharacter();
	TickFrames(5);
	const float GroundZ = Location().Z;
	Character->Jump();
	TickFrames();
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_FALSE(Character->bPressedJump);

	float Apex = GroundZ;
	for (int32 Frame = 0; Frame < 120 && Movement->IsFalling(); ++Frame)
	{
		TickFrames();
		Apex = FMath::Max(Apex, Location().Z);
	}
	// 420 up against 980 of gravity: about 90 units high.
	EXPECT_NEAR(Apex - GroundZ, 420.f * 420.f / (2.f * 980.f), 3.f);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Location().Z, GroundZ, 0.5f);
}
} // namespace
