// Pawns: facing the control rotation, movement and look input, and the input component a local
// player's possession makes.

#include "Components/InputComponent.h"
#include "Fixture/WorldFixture.h"
#include "FrameworkTestPawn.h"
#include "GameFramework/PlayerController.h"

namespace
{
class FPawnTest : public FWorldFixture
{
protected:
	TArray<FString> Log;
	AFrameworkTestPawn* Pawn = nullptr;

	void SetUp() override
	{
		FWorldFixture::SetUp();
		Pawn = SpawnActor<AFrameworkTestPawn>(FVector::ZeroVector, FRotator(10.f, 20.f, 30.f));
		Pawn->Log = &Log;
	}
};

TEST_F(FPawnTest, ControllerRotationFlagsDefaultToYawOnly)
{
	const APawn* Defaults = GetDefault<APawn>();
	EXPECT_FALSE(Defaults->bUseControllerRotationPitch);
	EXPECT_TRUE(Defaults->bUseControllerRotationYaw);
	EXPECT_FALSE(Defaults->bUseControllerRotationRoll);
	EXPECT_TRUE(Defaults->bCanBeDamaged);
}

TEST_F(FPawnTest, FaceRotationTakesOnlyTheFlaggedAxes)
{
	struct FCase
	{
		bool bPitch;
		bool bYaw;
		bool bRoll;
		FRotator Expected;
	};
	const FCase Cases[] = {
	    {false, false, false, FRotator(10.f, 20.f, 30.f)}, {false, true, false, FRotator(10.f, -90.f, 30.f)},
	    {true, false, false, FRotator(-40.f, 20.f, 30.f)}, {false, false, true, FRotator(10.f, 20.f, 5.f)},
	    {true, true, true, FRotator(-40.f, -90.f, 5.f)},
	};
	for (const FCase& Case : Cases)
	{
		Pawn->SetActorRotation(FRotator(10.f, 20.f, 30.f));
		Pawn->bUseControllerRotationPitch = Case.bPitch;
		Pawn->bUseControllerRotationYaw = Case.bYaw;
		Pawn->bUseControllerRotationRoll = Case.bRoll;
		Pawn->FaceRotation(FRotator(-40.f, -90.f, 5.f), 0.5f);
		EXPECT_ROTATOR_NEAR(Pawn->GetActorRotation(), Case.Expected, 1e-3f) << Case.bPitch << Case.bYaw << Case.bRoll;
	}
}

TEST_F(FPawnTest, MovementInputAccumulatesUntilConsumed)
{
	Pawn->AddMovementInput(FVector(1.f, 0.f, 0.f), 0.5f);
	Pawn->AddMovementInput(FVector(0.f, 1.f, 0.f), 2.f);
	EXPECT_VECTOR_NEAR(Pawn->GetPendingMovementInputVector(), FVector(0.5f, 2.f, 0.f), 1e-6f);
	EXPECT_VECTOR_NEAR(Pawn->ConsumeMovementInputVector(), FVector(0.5f, 2.f, 0.f), 1e-6f);
	EXPECT_VECTOR_NEAR(Pawn->GetPendingMovementInputVector(), FVector::ZeroVector, 1e-6f);
	EXPECT_VECTOR_NEAR(Pawn->GetLastMovementInputVector(), FVector(0.5f, 2.f, 0.f), 1e-6f);

	APlayerController* Controller = PossessWithLocalPlayer(Pawn);
	Controller->SetIgnoreMoveInput(true);
	Pawn->AddMovementInput(FVector(1.f, 0.f, 0.f));
	EXPECT_TRUE(Pawn->GetPendingMovementInputVector().IsZero());
	Pawn->AddMovementInput(FVector(1.f, 0.f, 0.f), 1.f, true);
	EXPECT_VECTOR_NEAR(Pawn->GetPendingMovementInputVector(), FVector(1.f, 0.f, 0.f), 1e-6f);
}

TEST_F(FPawnTest, LookInputIsScaledAndTurnsTheControlRotationNextFrame)
{
	APlayerController* Controller = PossessWithLocalPlayer(Pawn);
	EXPECT_FLOAT_EQ(Controller->InputYawScale, 2.5f);
	EXPECT_FLOAT_EQ(Controller->InputPitchScale, -2.5f);
	const FRotator Start = Controller->GetControlRotation();
	EXPECT_NEAR(Start.Yaw, 20.f, 1e-3f);

	Pawn->AddControllerYawInput(4.f);
	Pawn->AddControllerPitchInput(2.f);
	EXPECT_FLOAT_EQ(Controller->RotationInput.Yaw, 10.f);
	EXPECT_FLOAT_EQ(Controller->RotationInput.Pitch, -5.f);
	TickFrames(1);

	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 30.f, 1e-3f);
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 5.f, 1e-3f);
	EXPECT_TRUE(Controller->RotationInput.IsZero());
	// Only yaw follows the controller by default.
	EXPECT_ROTATOR_NEAR(Pawn->GetActorRotation(), FRotator(10.f, 30.f, 30.f), 1e-3f);

	// Pitch stops short of straight up.
	Pawn->AddControllerPitchInput(-40.f);
	TickFrames(1);
	EXPECT_NEAR(FRotator::NormalizeAxis(Controller->GetControlRotation().Pitch), 89.9f, 1e-3f);
}

TEST_F(FPawnTest, ALocalPlayerPossessionMakesAndBindsTheInputComponent)
{
	AddActionMapping(TEXT("TestAction"), EKeys::SpaceBar);
	AddAxisMapping(TEXT("TestAxis"), EKeys::Gamepad_LeftX);
	APlayerController* Controller = PossessWithLocalPlayer(Pawn);

	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_TRUE(Pawn->IsLocallyControlled());
	EXPECT_EQ(Pawn->SetupCount, 1);
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->LastSetupComponent, Pawn->InputComponent);
	EXPECT_TRUE(Pawn->InputComponent->IsRegistered());

	PressKey(EKeys::SpaceBar);
	SetAxisKey(EKeys::Gamepad_LeftX, 0.4f);
	TickFrames(1);
	ReleaseKey(EKeys::SpaceBar);
	TickFrames(2);
	EXPECT_EQ(ToStrings(Log.FilterByPredicate([](const FString& Line) { return !Line.EndsWith(TEXT(".Tick")); })),
	          (std::vector<std::string>{std::string(*(Pawn->GetName() + ".ActionPressed")),
	                                    std::string(*(Pawn->GetName() + ".ActionReleased"))}));
	EXPECT_FLOAT_EQ(Pawn->LastAxisValue, 0.4f);
	EXPECT_EQ(Pawn->AxisCalls, 3);

	// Unpossessed, the bindings go; a new possession binds a new component.
	UInputComponent* First = Pawn->InputComponent;
	Controller->UnPossess();
	EXPECT_EQ(Pawn->InputComponent, nullptr);
	EXPECT_TRUE(First->IsPendingKill());
	EXPECT_EQ(Pawn->GetController(), nullptr);
	Controller->Possess(Pawn);
	EXPECT_EQ(Pawn->SetupCount, 2);
	EXPECT_NE(Pawn->InputComponent, First);
}

TEST_F(FPawnTest, PossessingTakesThePawnFromItsController)
{
	APlayerController* Controller = PossessWithLocalPlayer(Pawn);
	AFrameworkTestPawn* Other = SpawnActor<AFrameworkTestPawn>();
	Controller->Possess(Other);
	EXPECT_EQ(Pawn->GetController(), nullptr);
	EXPECT_EQ(Other->GetController(), Controller);
	EXPECT_EQ(Controller->GetPawn(), Other);

	Other->Destroy();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
}
} // namespace
