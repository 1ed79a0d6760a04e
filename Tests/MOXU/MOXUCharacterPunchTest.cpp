#include "MOXUTestSupport.h"

namespace
{
// A punch flight of the default character: full speed (2000) while at least 1000 remains, the
// lowest (1000) once 50 or less remains, linear in between.
float PunchSpeedAt(float Remaining)
{
	return 1000.f + 1000.f * FMath::Clamp((Remaining - 50.f) / 950.f, 0.f, 1.f);
}

// The planned steps of a default punch flight over Distance at StepSeconds frames.
TArray<float> PlannedPunchSteps(float Distance, float DeltaSeconds)
{
	TArray<float> Steps;
	for (float Remaining = Distance; Remaining > 0.f;)
	{
		const float Step = FMath::Min(PunchSpeedAt(Remaining) * DeltaSeconds, Remaining);
		Steps.Add(Step);
		Remaining -= Step;
	}
	return Steps;
}

class MOXUCharacterPunchTest : public FMOXUTest
{
protected:
	AMOXUCharacter* Hero = nullptr;

	void SetUp() override
	{
		FMOXUTest::SetUp();
		SpawnFloor();
		Hero = SpawnFighter(TEXT("Hero"), FVector(0.f, 0.f, FighterZ));
		ASSERT_NE(Hero, nullptr);
		PlayAs(Hero);
		TickFrames(2, StepSeconds);
	}

	float X() const { return Hero->GetActorLocation().X; }
	float ArrowSize() const { return Hero->PunchArrow->ArrowSize; }
	bool ArrowHidden() const { return Hero->PunchArrow->bHiddenInGame; }

	// Ticks until the running flight has ended; false when it is still running after MaxFrames.
	bool TickUntilLanded(int32 MaxFrames = 200)
	{
		for (int32 Frame = 0; Frame < MaxFrames && IsFlying(Hero); ++Frame)
		{
			TickFrames(1, StepSeconds);
		}
		return !IsFlying(Hero);
	}

	// Waits out the cooldown of the last punch.
	void TickPastCooldown() { TickFrames(10, StepSeconds); }
};

TEST_F(MOXUCharacterPunchTest, LoadingShowsTheArrowAndSlowsTheCharacter)
{
	PressKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_LoadingPunch);
	EXPECT_EQ(Field<float>(Hero, TEXT("PunchLoadingTime")), 0.f);
	EXPECT_EQ(Hero->PunchLoadingProgress, 0.f);
	EXPECT_TRUE(Field<bool>(Hero, TEXT("bIsHoldingPunchButton")));
	EXPECT_FALSE(ArrowHidden());
	EXPECT_FLOAT_EQ(ArrowSize(), 0.625f);
	EXPECT_EQ(Recorder.Count(TEXT("OnStartedLoadingPunch"), Hero), 1);

	TickFrames(10, StepSeconds);
	EXPECT_NEAR(Field<float>(Hero, TEXT("PunchLoadingTime")), 0.5f, 1e-5f);
	EXPECT_NEAR(Hero->PunchLoadingProgress, 1.f / 3.f, 1e-5f);
	EXPECT_FALSE(Field<bool>(Hero, TEXT("bIsPunchFullyLoaded")));
	EXPECT_FLOAT_EQ(Field<float>(Hero, TEXT("MovementSpeedModifier")), 0.4f);
	EXPECT_NEAR(ArrowSize(), 0.625f + 11.875f / 3.f, 1e-4f);
	EXPECT_EQ(Recorder.Count(TEXT("OnStartedLoadingPunch"), Hero), 1);
	EXPECT_EQ(Recorder.Count(TEXT("OnStartedPunching"), Hero), 0);
}

TEST_F(MOXUCharacterPunchTest, ReleasingThrowsAPunchOverTheLoadedDistance)
{
	const float StartX = X();
	PressKey(EKeys::SpaceBar);
	TickFrames(11, StepSeconds);
	const float LoadedSize = ArrowSize();
	ReleaseKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);

	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_Punching);
	EXPECT_TRUE(Hero->IsPunching());
	EXPECT_TRUE(IsFlying(Hero));
	EXPECT_FALSE(CanMove(Hero));
	EXPECT_FALSE(Field<bool>(Hero, TEXT("bIsHoldingPunchButton")));
	EXPECT_EQ(Hero->PunchDirection, Hero->GetActorForwardVector());
	EXPECT_EQ(Recorder.Count(TEXT("OnStartedPunching"), Hero), 1);
	UCharacterMovementComponent* Movement = Hero->GetCharacterMovement();
	EXPECT_EQ(Movement->MovementMode, MOVE_Flying);
	EXPECT_EQ(Movement->GravityScale, 0.f);
	EXPECT_FALSE(Movement->bOrientRotationToMovement);
	// The arrow stays up, at the size of the load, for the frame of the release, then hides.
	EXPECT_FALSE(ArrowHidden());
	EXPECT_FLOAT_EQ(ArrowSize(), LoadedSize);
	TickFrames(1, StepSeconds);
	EXPECT_TRUE(ArrowHidden());

	ASSERT_TRUE(TickUntilLanded());
	const float Distance = 50.f + 950.f / 3.f;
	EXPECT_NEAR(X() - StartX, Distance, 1.f);
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_NotPunching);
	EXPECT_TRUE(CanMove(Hero));
	EXPECT_TRUE(Hero->bIsOnPunchCooldown);
	EXPECT_EQ(Hero->PunchCooldownTimer, 0.3f);
	EXPECT_EQ(Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")), 0.25f);
	EXPECT_FALSE(Field<bool>(Hero, TEXT("bFlightGotHit")));
	EXPECT_EQ(Recorder.Count(TEXT("OnStoppedPunching"), Hero), 1);
	EXPECT_EQ(Recorder.Count(TEXT("OnPunchedSomething"), Hero), 0);
	EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
	EXPECT_EQ(Movement->GravityScale, 1.f);
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	EXPECT_FALSE(Hero->OnCurrentFlightEndedEvent.IsBound());
}

TEST_F(MOXUCharacterPunchTest, AFullLoadStopsAtTheMaximum)
{
	const float StartX = X();
	PressKey(EKeys::SpaceBar);
	TickFrames(45, StepSeconds);
	EXPECT_EQ(Field<float>(Hero, TEXT("PunchLoadingTime")), 1.5f);
	EXPECT_EQ(Hero->PunchLoadingProgress, 1.f);
	EXPECT_TRUE(Field<bool>(Hero, TEXT("bIsPunchFullyLoaded")));
	EXPECT_FLOAT_EQ(ArrowSize(), 12.5f);

	ReleaseKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	ASSERT_TRUE(TickUntilLanded());
	EXPECT_NEAR(X() - StartX, 1000.f, 1.f);
}

TEST_F(MOXUCharacterPunchTest, TheFlightSlowsDownTowardItsEnd)
{
	PressKey(EKeys::SpaceBar);
	TickFrames(40, StepSeconds);
	ReleaseKey(EKeys::SpaceBar);

	const TArray<float> Planned = PlannedPunchSteps(1000.f, StepSeconds);
	TArray<float> Steps;
	TArray<float> Moves;
	float Remaining = 1000.f;
	float LastX = X();
	do
	{
		TickFrames(1, StepSeconds);
		Steps.Add(Remaining - FlightDistToTravel(Hero));
		Remaining = FlightDistToTravel(Hero);
		Moves.Add(X() - LastX);
		LastX = X();
	} while (IsFlying(Hero) && Steps.Num() < 200);

	ASSERT_EQ(Steps.Num(), Planned.Num());
	for (int32 Index = 0; Index < Planned.Num(); ++Index)
	{
		EXPECT_NEAR(Steps[Index], Planned[Index], 1e-2f) << "frame " << Index;
		EXPECT_NEAR(Moves[Index], Planned[Index], 0.5f) << "frame " << Index;
	}
	EXPECT_NEAR(Steps[0], 100.f, 1e-3f);
	EXPECT_NEAR(Steps.Last(), FMath::Min(50.f, Planned.Last()), 1e-3f);
}

TEST_F(MOXUCharacterPunchTest, APunchReleasedAtOnceIsTheShortestEvenAfterAFullLoad)
{
	LoadAndThrowPunch(40);
	ASSERT_TRUE(TickUntilLanded());
	TickPastCooldown();

	const float StartX = X();
	PressKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	EXPECT_EQ(Hero->PunchLoadingProgress, 0.f);
	EXPECT_FLOAT_EQ(ArrowSize(), 0.625f);
	ReleaseKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);

	// 50 units at 1000 per second: the whole flight is the frame of the release.
	EXPECT_FALSE(IsFlying(Hero));
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_NotPunching);
	EXPECT_TRUE(Hero->bIsOnPunchCooldown);
	EXPECT_NEAR(X() - StartX, 50.f, 0.5f);
}

TEST_F(MOXUCharacterPunchTest, PressAndReleaseBetweenTwoFramesLeavesNoTrace)
{
	PressKey(EKeys::SpaceBar);
	ReleaseKey(EKeys::SpaceBar);
	TickFrames(3, StepSeconds);
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_NotPunching);
	EXPECT_EQ(Recorder.Count(TEXT("OnStartedLoadingPunch"), Hero), 0);
}

TEST_F(MOXUCharacterPunchTest, AHeldPressStartsLoadingInTheFrameTheCooldownEnds)
{
	LoadAndThrowPunch(1);
	ASSERT_FALSE(IsFlying(Hero));
	ASSERT_TRUE(Hero->bIsOnPunchCooldown);

	PressKey(EKeys::SpaceBar);
	int32 CooldownEndFrame = INDEX_NONE;
	int32 LoadStartFrame = INDEX_NONE;
	for (int32 Frame = 0; Frame < 20 && LoadStartFrame == INDEX_NONE; ++Frame)
	{
		TickFrames(1, StepSeconds);
		if (CooldownEndFrame == INDEX_NONE && !Hero->bIsOnPunchCooldown)
		{
			CooldownEndFrame = Frame;
		}
		if (PunchingState(Hero) == EPunchingState::VE_LoadingPunch)
		{
			LoadStartFrame = Frame;
		}
	}
	ASSERT_NE(CooldownEndFrame, INDEX_NONE);
	EXPECT_GE(CooldownEndFrame, 4);
	EXPECT_EQ(LoadStartFrame, CooldownEndFrame);
	EXPECT_EQ(Hero->PunchCooldownTimer, Hero->PunchCooldownTotalTime);
}

TEST_F(MOXUCharacterPunchTest, AButtonHeldThroughAPunchNeedsANewPress)
{
	PressKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	ASSERT_EQ(PunchingState(Hero), EPunchingState::VE_LoadingPunch);

	// Content punches while the button is still down: the hold flag is cleared.
	PunchInstantly(Hero, FVector(1.f, 0.f, 0.f), 200.f);
	ASSERT_TRUE(TickUntilLanded());
	TickPastCooldown();
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_NotPunching);
	// The load's arrow is left alone by the instant punch.
	EXPECT_TRUE(Hero->bKeepPunchArrowVisible);
	EXPECT_FALSE(ArrowHidden());

	ReleaseKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	PressKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_LoadingPunch);
}

TEST_F(MOXUCharacterPunchTest, AWallEndsTheFlightAndTakesTheHit)
{
	UBoxComponent* Wall = SpawnWall(TEXT("Wall"), 300.f);
	LoadAndThrowPunch(40);
	ASSERT_TRUE(TickUntilLanded());

	EXPECT_NEAR(X(), 300.f - 42.f, 1.f);
	EXPECT_TRUE(Field<bool>(Hero, TEXT("bFlightGotHit")));
	const FHitResult& Hit = Field<FHitResult>(Hero, TEXT("LastFlightHit"));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), Wall->GetOwner());
	EXPECT_EQ(Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")), 0.6f);
	EXPECT_TRUE(Hero->bIsOnPunchCooldown);

	// The distance left counts every planned step in full, the one the wall cut short too.
	const TArray<float> Planned = PlannedPunchSteps(1000.f, StepSeconds);
	float Flown = 0.f;
	for (float Step : Planned)
	{
		Flown += Step;
		if (Flown >= 300.f - 42.f)
		{
			break;
		}
	}
	EXPECT_NEAR(FlightDistToTravel(Hero), 1000.f - Flown, 1e-2f);

	ASSERT_EQ(Recorder.Count(TEXT("OnPunchedSomething"), Hero), 1);
	const FRecordedEvent* Punched = Recorder.FindFirst(TEXT("OnPunchedSomething"), Hero);
	EXPECT_EQ(Punched->Parameters["PunchedActor"], NameOf(Wall->GetOwner()));
	EXPECT_EQ(Punched->Parameters["OtherComp"], NameOf(Wall));
	EXPECT_EQ(Recorder.Count(TEXT("GotPunched")), 0);
	// Stopped, then the hit is handed on.
	const TArray<FString> Names = Recorder.GetNames(Hero);
	EXPECT_LT(Names.IndexOfByKey(TEXT("OnStoppedPunching")), Names.IndexOfByKey(TEXT("OnPunchedSomething")));
}

TEST_F(MOXUCharacterPunchTest, AHitOnTheFirstStepEndsThePunchInTheReleaseFrame)
{
	SpawnWall(TEXT("CloseWall"), 80.f);
	PressKey(EKeys::SpaceBar);
	TickFrames(40, StepSeconds);
	ReleaseKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	EXPECT_FALSE(IsFlying(Hero));
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_NotPunching);
	EXPECT_TRUE(Hero->bIsOnPunchCooldown);
	EXPECT_EQ(Recorder.Count(TEXT("OnPunchedSomething"), Hero), 1);
	EXPECT_NEAR(X(), 80.f - 42.f, 1.f);
}

struct FInstantPunchCase
{
	const char* Name;
	FVector Direction;
	float Distance;
	FVector ExpectedDirection;
	FVector ExpectedMove;
	int32 ExpectedFrames;
};

class MOXUCharacterInstantPunchTest : public MOXUCharacterPunchTest,
                                      public testing::WithParamInterface<FInstantPunchCase>
{
};

TEST_P(MOXUCharacterInstantPunchTest, FliesTheGivenDistance)
{
	const FInstantPunchCase& Case = GetParam();
	const FVector Start = Hero->GetActorLocation();
	PunchInstantly(Hero, Case.Direction, Case.Distance);
	EXPECT_EQ(PunchingState(Hero), EPunchingState::VE_Punching);
	EXPECT_VECTOR_NEAR(Hero->PunchDirection, Case.ExpectedDirection, 1e-6f);
	EXPECT_EQ(Recorder.Count(TEXT("OnStartedPunching"), Hero), 0);

	int32 Frames = 0;
	while (IsFlying(Hero) && Frames < 200)
	{
		TickFrames(1, StepSeconds);
		++Frames;
	}
	EXPECT_EQ(Frames, Case.ExpectedFrames);
	const FVector Moved = Hero->GetActorLocation() - Start;
	EXPECT_NEAR(Moved.X, Case.ExpectedMove.X, 0.5f);
	EXPECT_NEAR(Moved.Y, Case.ExpectedMove.Y, 0.5f);
	EXPECT_EQ(Recorder.Count(TEXT("OnStoppedPunching"), Hero), 1);
	EXPECT_TRUE(Hero->bIsOnPunchCooldown);
}

INSTANTIATE_TEST_SUITE_P(Punches, MOXUCharacterInstantPunchTest,
                         testing::Values(FInstantPunchCase{"NoDistance", FVector(1.f, 0.f, 0.f), 0.f,
                                                           FVector(1.f, 0.f, 0.f), FVector::ZeroVector, 1},
                                         FInstantPunchCase{"NormalisesTheDirection", FVector(0.f, 3.f, 0.f), 50.f,
                                                           FVector(0.f, 1.f, 0.f), FVector(0.f, 50.f, 0.f), 1},
                                         // Counts the distance down as if it flew: 50 at 1000, then faster further out.
                                         FInstantPunchCase{"ZeroDirectionStaysPut", FVector::ZeroVector, 150.f,
                                                           FVector::ZeroVector, FVector::ZeroVector,
                                                           PlannedPunchSteps(150.f, FMOXUTest::StepSeconds).Num()},
                                         FInstantPunchCase{"BeyondTheMaximum", FVector(1.f, 0.f, 0.f), 1200.f,
                                                           FVector(1.f, 0.f, 0.f), FVector(1200.f, 0.f, 0.f),
                                                           PlannedPunchSteps(1200.f, FMOXUTest::StepSeconds).Num()}),
                         [](const testing::TestParamInfo<FInstantPunchCase>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(MOXUCharacterPunchTest, EqualSpeedDistancesUseTheDistanceAsTheFraction)
{
	// Min and max speed distance 1: the mapping's fraction is 1 and the whole flight runs at full speed.
	Field<float>(Hero, TEXT("PunchMinDistance")) = 1.f;
	Field<float>(Hero, TEXT("PunchMaxDistance")) = 1.f;
	PunchInstantly(Hero, FVector(1.f, 0.f, 0.f), 300.f);
	TickFrames(1, StepSeconds);
	EXPECT_EQ(Field<float>(Hero, TEXT("DistFlightTravelSpeedMod")), 1.f);
	EXPECT_NEAR(FlightDistToTravel(Hero), 200.f, 1e-3f);
	TickFrames(2, StepSeconds);
	EXPECT_FALSE(IsFlying(Hero));
}

TEST_F(MOXUCharacterPunchTest, PunchInstantlyRestartsARunningFlight)
{
	PunchInstantly(Hero, FVector(1.f, 0.f, 0.f), 600.f);
	TickFrames(2, StepSeconds);
	const FVector Start = Hero->GetActorLocation();
	PunchInstantly(Hero, FVector(0.f, -1.f, 0.f), 50.f);
	EXPECT_EQ(FlightDistToTravel(Hero), 50.f);
	ASSERT_TRUE(TickUntilLanded());
	EXPECT_NEAR(Hero->GetActorLocation().Y - Start.Y, -50.f, 0.5f);
	EXPECT_EQ(Recorder.Count(TEXT("OnStoppedPunching"), Hero), 1);
}
}
