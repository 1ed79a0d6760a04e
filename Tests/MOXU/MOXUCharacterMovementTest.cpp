#include "MOXUTestSupport.h"

#include "Components/InputComponent.h"

namespace
{
class MOXUCharacterMovementTest : public FMOXUTest
{
protected:
	AMOXUCharacter* Hero = nullptr;
	UCharacterMovementComponent* Movement = nullptr;

	void SpawnHero(bool bWithFloor = true)
	{
		if (bWithFloor)
		{
			SpawnFloor();
		}
		Hero = SpawnFighter(TEXT("Hero"), FVector(0.f, 0.f, FighterZ));
		ASSERT_NE(Hero, nullptr);
		Movement = Hero->GetCharacterMovement();
	}

	float YawRate() const { return Movement->RotationRate.Yaw; }
};

TEST_F(MOXUCharacterMovementTest, BindsTheGameActionsAndAxesInOrder)
{
	SpawnHero();
	PlayAs(Hero);
	UInputComponent* Input = Hero->InputComponent;
	ASSERT_NE(Input, nullptr);

	const TPair<const TCHAR*, EInputEvent> Actions[] = {
	    {TEXT("BaseAttack"), IE_Pressed},   {TEXT("BaseAttack"), IE_Released},  {TEXT("ActionSlot1"), IE_Pressed},
	    {TEXT("ActionSlot2"), IE_Pressed},  {TEXT("ActionSlot3"), IE_Pressed},  {TEXT("ActionSlot4"), IE_Pressed},
	    {TEXT("ActionSlot1"), IE_Released}, {TEXT("ActionSlot2"), IE_Released}, {TEXT("ActionSlot3"), IE_Released},
	    {TEXT("ActionSlot4"), IE_Released},
	};
	ASSERT_EQ(Input->GetNumActionBindings(), int32(std::size(Actions)));
	for (int32 Index = 0; Index < Input->GetNumActionBindings(); ++Index)
	{
		const FInputActionBinding& Binding = Input->GetActionBinding(Index);
		EXPECT_EQ(Binding.ActionName, FName(Actions[Index].Key)) << Index;
		EXPECT_EQ(Binding.KeyEvent, Actions[Index].Value) << Index;
		EXPECT_EQ(Binding.ActionDelegate.GetUObject(), Hero) << Index;
	}
	ASSERT_EQ(Input->AxisBindings.Num(), 2);
	EXPECT_EQ(Input->AxisBindings[0].AxisName, FName(TEXT("MoveForward")));
	EXPECT_EQ(Input->AxisBindings[1].AxisName, FName(TEXT("MoveRight")));
}

TEST_F(MOXUCharacterMovementTest, ANullInputComponentIsFatal)
{
	SpawnHero();
	EXPECT_DEATH(Hero->SetupPlayerInputComponent(nullptr), "PlayerInputComponent");
}

TEST_F(MOXUCharacterMovementTest, MoveForwardRunsAlongWorldXWhateverTheFacing)
{
	SpawnHero();
	Hero->SetActorRotation(FRotator(0.f, 90.f, 0.f));
	PlayAs(Hero);
	AddAxisMapping(TEXT("MoveForward"), EKeys::I, 0.5f);

	PressKey(EKeys::I);
	TickFrames(20, StepSeconds);

	EXPECT_GT(Hero->GetActorLocation().X, 100.f);
	EXPECT_NEAR(Hero->GetActorLocation().Y, 0.f, 1.f);
	EXPECT_EQ(CharacterState(Hero), EMOXUCharacterState::VE_Running);
	EXPECT_EQ(Hero->PunchDirection, FVector(0.5f, 0.f, 0.f));
	EXPECT_EQ(Recorder.Count(TEXT("OnCharacterStateChanged"), Hero), 1);

	ReleaseKey(EKeys::I);
	TickFrames(1, StepSeconds);
	EXPECT_EQ(CharacterState(Hero), EMOXUCharacterState::VE_Idle);
	// The last input direction stays the punch direction.
	EXPECT_EQ(Hero->PunchDirection, FVector(0.5f, 0.f, 0.f));
}

TEST_F(MOXUCharacterMovementTest, InputIsScaledByTheThreeSpeedModifiers)
{
	SpawnHero();
	Field<float>(Hero, TEXT("AbilityMovementSpeedModifier")) = 0.5f;
	Field<float>(Hero, TEXT("MovementSpeedModifier")) = 0.4f;
	Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")) = 0.25f;
	// No recovery of the post-flight modifier in a step of no time.
	Hero->LastDeltaSeconds = 0.f;
	Hero->MoveForward(2.f);
	Hero->MoveRight(-1.f);

	Hero->UpdateMovement();

	EXPECT_VECTOR_NEAR(Hero->GetPendingMovementInputVector(), FVector(0.1f, -0.05f, 0.f), 1e-6f);
	EXPECT_EQ(Hero->PunchDirection, FVector(2.f, -1.f, 0.f));
}

TEST_F(MOXUCharacterMovementTest, TinyAxisValuesAreNoInput)
{
	SpawnHero();
	TickFrames(5, StepSeconds);
	Hero->LastDeltaSeconds = 0.f;
	Hero->MoveForward(1e-8f);
	Hero->MoveRight(-1e-8f);
	Hero->UpdateMovement();
	EXPECT_EQ(Hero->GetPendingMovementInputVector(), FVector::ZeroVector);
	EXPECT_EQ(Hero->PunchDirection, FVector::ZeroVector);
	EXPECT_EQ(CharacterState(Hero), EMOXUCharacterState::VE_Idle);
}

TEST_F(MOXUCharacterMovementTest, FallingWinsOverInput)
{
	SpawnHero(false);
	PlayAs(Hero);
	PressKey(EKeys::Up);
	TickFrames(3, StepSeconds);
	EXPECT_EQ(CharacterState(Hero), EMOXUCharacterState::VE_Falling);
	EXPECT_GT(Hero->GetActorLocation().X, 0.f);
	EXPECT_EQ(Hero->PunchDirection, FVector(1.f, 0.f, 0.f));
}

struct FTurnCase
{
	const char* Name;
	float InputYaw; // direction of the movement input; none when NAN
	float ActorYaw;
	float ExpectedRate;
};

class MOXUCharacterTurnRateTest : public MOXUCharacterMovementTest, public testing::WithParamInterface<FTurnCase>
{
};

// The rate at which a turn of D degrees runs with the default rates 45 and 2000.
constexpr float RateFor(float Degrees)
{
	return 45.f + (2000.f - 45.f) * Degrees / 180.f;
}

TEST_P(MOXUCharacterTurnRateTest, TheRateGrowsWithTheTurnAngle)
{
	const FTurnCase& Case = GetParam();
	SpawnHero();
	Hero->SetActorRotation(FRotator(0.f, Case.ActorYaw, 0.f));
	if (!FMath::IsNaN(Case.InputYaw))
	{
		const float Radians = FMath::DegreesToRadians(Case.InputYaw);
		Hero->MoveForward(FMath::Cos(Radians));
		Hero->MoveRight(FMath::Sin(Radians));
	}

	Hero->UpdateMovement();

	EXPECT_NEAR(YawRate(), Case.ExpectedRate, 0.05f);
	EXPECT_EQ(Movement->RotationRate.Pitch, 0.f);
	EXPECT_EQ(Movement->RotationRate.Roll, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Turns, MOXUCharacterTurnRateTest,
                         testing::Values(FTurnCase{"NoTurn", 0.f, 0.f, 45.f},
                                         FTurnCase{"QuarterTurn", 90.f, 0.f, 1022.5f},
                                         FTurnCase{"HalfTurn", 180.f, 0.f, 2000.f},
                                         FTurnCase{"LeftQuarterTurn", -90.f, 0.f, 1022.5f},
                                         FTurnCase{"WrapsPositive", 170.f, -170.f, RateFor(20.f)},
                                         FTurnCase{"WrapsNegative", -170.f, 170.f, RateFor(20.f)},
                                         FTurnCase{"NoInputTurnsTowardYawZero", NAN, 90.f, 1022.5f},
                                         FTurnCase{"NoInputFacingYawZero", NAN, 0.f, 45.f}),
                         [](const testing::TestParamInfo<FTurnCase>& Info) { return std::string(Info.param.Name); });

TEST_F(MOXUCharacterMovementTest, TheConstructorsRateHoldsUntilTheFirstMovementStep)
{
	SpawnHero();
	EXPECT_EQ(YawRate(), 720.f);
	TickFrames(1, StepSeconds);
	EXPECT_EQ(YawRate(), 45.f);
}

TEST_F(MOXUCharacterMovementTest, ThePostFlightModifierRecoversWhileTheCharacterMayMove)
{
	SpawnHero();
	Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")) = 0.25f;

	TickFrames(10, StepSeconds);
	EXPECT_NEAR(Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")), 0.75f, 1e-5f);

	TickFrames(5, StepSeconds);
	EXPECT_EQ(Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")), 1.f);
}

struct FSuspensionCase
{
	const char* Name;
	bool bCanMove;
	bool bIsStunned;
};

class MOXUCharacterSuspendedMovementTest : public MOXUCharacterMovementTest,
                                           public testing::WithParamInterface<FSuspensionCase>
{
};

TEST_P(MOXUCharacterSuspendedMovementTest, TheStepDoesNothing)
{
	SpawnHero();
	PlayAs(Hero);
	Field<bool>(Hero, TEXT("bCanMove")) = GetParam().bCanMove;
	Field<bool>(Hero, TEXT("bIsStunned")) = GetParam().bIsStunned;
	Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")) = 0.25f;

	PressKey(EKeys::Right);
	TickFrames(10, StepSeconds);

	EXPECT_EQ(CharacterState(Hero), EMOXUCharacterState::VE_Idle);
	EXPECT_EQ(Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")), 0.25f);
	EXPECT_EQ(YawRate(), 720.f);
	EXPECT_NEAR(Hero->GetActorLocation().Y, 0.f, 1e-3f);
	EXPECT_EQ(Hero->PunchDirection, FVector::ZeroVector);
	// The axis handler stores its value all the same.
	EXPECT_EQ(Field<FVector>(Hero, TEXT("MovementInputVector")), FVector(0.f, 1.f, 0.f));
	EXPECT_EQ(Recorder.Count(TEXT("OnCharacterStateChanged"), Hero), 0);
}

INSTANTIATE_TEST_SUITE_P(Suspensions, MOXUCharacterSuspendedMovementTest,
                         testing::Values(FSuspensionCase{"UnableToMove", false, false},
                                         FSuspensionCase{"Stunned", true, true}),
                         [](const testing::TestParamInfo<FSuspensionCase>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(MOXUCharacterMovementTest, AStateChangeFiresTheEventOnce)
{
	SpawnHero();
	PlayAs(Hero);
	PressKey(EKeys::Up);
	TickFrames(3, StepSeconds);
	ReleaseKey(EKeys::Up);
	TickFrames(3, StepSeconds);

	const TArray<const FRecordedEvent*> Changes = Recorder.FindAll(TEXT("OnCharacterStateChanged"), Hero);
	ASSERT_EQ(Changes.Num(), 2);
	EXPECT_EQ(Changes[0]->Parameters["OldState"], "VE_Idle");
	EXPECT_EQ(Changes[0]->Parameters["NewState"], "VE_Running");
	EXPECT_EQ(Changes[1]->Parameters["OldState"], "VE_Running");
	EXPECT_EQ(Changes[1]->Parameters["NewState"], "VE_Idle");
}

TEST_F(MOXUCharacterMovementTest, RotateToFaceOvertimeKeepsTheRotationWithTheDefaults)
{
	SpawnHero();
	Hero->SetActorRotation(FRotator(0.f, 30.f, 0.f));
	AMOXUCharacter::MOXUCharacter_eventRotateToFaceOvertime_Parms Parms{FRotator(10.f, 120.f, 5.f), 0.1f};
	Call(Hero, TEXT("RotateToFaceOvertime"), Parms);
	EXPECT_ROTATOR_NEAR(Hero->GetActorRotation(), FRotator(0.f, 30.f, 0.f), 1e-3f);

	Hero->bUseControllerRotationYaw = true;
	Call(Hero, TEXT("RotateToFaceOvertime"), Parms);
	EXPECT_ROTATOR_NEAR(Hero->GetActorRotation(), FRotator(0.f, 120.f, 0.f), 1e-3f);
}
}
