#include <gtest/gtest.h>

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "InputTestReceiver.h"

namespace
{
// One player with "Fire" on the left mouse button (and Shift+F), "Jump" on the space bar,
// "Forward" on W / S / the left stick and "Right" on the mouse; one input component bound to a
// recording receiver. The names are the tests' own, so the project's mappings play no part.
class PlayerInputTest : public testing::Test
{
protected:
	void SetUp() override
	{
		PlayerInput = NewObject<UPlayerInput>();
		PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("Fire"), EKeys::LeftMouseButton));
		PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("Fire"), EKeys::F, true));
		PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar));
		PlayerInput->AddAxisMapping(FInputAxisKeyMapping(TEXT("Forward"), EKeys::W, 1.f));
		PlayerInput->AddAxisMapping(FInputAxisKeyMapping(TEXT("Forward"), EKeys::S, -1.f));
		PlayerInput->AddAxisMapping(FInputAxisKeyMapping(TEXT("Forward"), EKeys::Gamepad_LeftY, 0.5f));
		PlayerInput->AddAxisMapping(FInputAxisKeyMapping(TEXT("Right"), EKeys::MouseX, 0.1f));

		Receiver = NewObject<UInputTestReceiver>();
		Component = MakeComponent(Receiver);
	}

	UInputComponent* MakeComponent(UInputTestReceiver* Target)
	{
		UInputComponent* Input = NewObject<UInputComponent>();
		Input->BindAction(TEXT("Fire"), IE_Pressed, Target, &UInputTestReceiver::FirePressed);
		Input->BindAction(TEXT("Fire"), IE_Released, Target, &UInputTestReceiver::FireReleased);
		Input->BindAction(TEXT("Jump"), IE_Pressed, Target, &UInputTestReceiver::JumpPressed);
		Input->BindAxis(TEXT("Forward"), Target, &UInputTestReceiver::MoveForward);
		Input->BindAxis(TEXT("Right"), Target, &UInputTestReceiver::MoveRight);
		Stack.Add(Input);
		return Input;
	}

	void Frame(bool bPaused = false) { PlayerInput->ProcessInputStack(Stack, 1.f / 60.f, bPaused); }

	UPlayerInput* PlayerInput = nullptr;
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = nullptr;
	TArray<UInputComponent*> Stack;
};
} // namespace

TEST_F(PlayerInputTest, EventsBetweenTwoFramesAreAllDeliveredInTheirOrder)
{
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Released, 0.f, false);
	EXPECT_TRUE(Receiver->Actions.IsEmpty()) << "nothing fires before the frame's input processing";

	Frame();
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Fire pressed"), TEXT("Jump pressed"), TEXT("Fire released")}));
	EXPECT_FALSE(PlayerInput->IsPressed(EKeys::LeftMouseButton));
	EXPECT_TRUE(PlayerInput->IsPressed(EKeys::SpaceBar));

	Frame();
	EXPECT_EQ(Receiver->Actions.Num(), 3) << "an event is delivered once";
}

TEST_F(PlayerInputTest, OnlyEdgesAreEvents)
{
	EXPECT_TRUE(PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false));
	EXPECT_FALSE(PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false));
	EXPECT_FALSE(PlayerInput->InputKey(EKeys::SpaceBar, IE_Released, 0.f, false));
	EXPECT_FALSE(PlayerInput->InputKey(FKey(TEXT("NoSuchKey")), IE_Pressed, 1.f, false));
	EXPECT_FALSE(PlayerInput->InputKey(EKeys::Gamepad_LeftX, IE_Pressed, 1.f, true)) << "an axis has no press";
	EXPECT_FALSE(PlayerInput->InputAxis(EKeys::W, 1.f, 0.f, 1, false)) << "a button has no axis value";
	Frame();
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Fire pressed")}));
}

TEST_F(PlayerInputTest, AxesSumTheirKeysTimesScaleEveryFrame)
{
	Frame();
	ASSERT_EQ(Receiver->ForwardValues.Num(), 1) << "axis bindings are called with 0 too";
	EXPECT_EQ(Receiver->ForwardValues.Last(), 0.f);

	PlayerInput->InputKey(EKeys::W, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_FLOAT_EQ(Receiver->ForwardValues.Last(), 1.f);

	PlayerInput->InputAxis(EKeys::Gamepad_LeftY, 0.4f, 0.f, 1, true);
	Frame();
	EXPECT_FLOAT_EQ(Receiver->ForwardValues.Last(), 1.2f);
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Forward")), 1.2f);

	PlayerInput->InputKey(EKeys::S, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_FLOAT_EQ(Receiver->ForwardValues.Last(), 0.2f) << "W and S cancel, the stick stays";

	PlayerInput->InputKey(EKeys::W, IE_Released, 0.f, false);
	PlayerInput->InputKey(EKeys::S, IE_Released, 0.f, false);
	Frame();
	EXPECT_FLOAT_EQ(Receiver->ForwardValues.Last(), 0.2f) << "a stick holds its last value";
	EXPECT_EQ(Component->GetAxisValue(TEXT("NotBound")), 0.f);
}

TEST_F(PlayerInputTest, MouseMovementCountsForOneFrame)
{
	PlayerInput->InputAxis(EKeys::MouseX, 3.f, 0.f, 1, false);
	PlayerInput->InputAxis(EKeys::MouseX, 2.f, 0.f, 1, false);
	Frame();
	Frame();
	EXPECT_EQ(Receiver->RightValues, (TArray<float>{0.5f, 0.f}));
}

TEST_F(PlayerInputTest, ModifiersMustBeHeldWhenTheMappingAsksForThem)
{
	PlayerInput->InputKey(EKeys::F, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::F, IE_Released, 0.f, false);
	PlayerInput->InputKey(EKeys::LeftShift, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::F, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Fire pressed")}));
}

TEST_F(PlayerInputTest, TheTopComponentConsumesKeysOfTheActionsItBinds)
{
	UInputTestReceiver* TopReceiver = NewObject<UInputTestReceiver>();
	UInputComponent* Top = NewObject<UInputComponent>();
	Top->BindAction(TEXT("Fire"), IE_Pressed, TopReceiver, &UInputTestReceiver::FirePressed);
	Stack.Add(Top);

	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Released, 0.f, false);
	PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_EQ(TopReceiver->Actions, (TArray<FString>{TEXT("Fire pressed")}));
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Jump pressed")}))
	    << "the release of a consumed key does not reach the lower component either";

	Top->GetActionBinding(0).bConsumeInput = false;
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_EQ(TopReceiver->Actions.Num(), 2);
	EXPECT_EQ(Receiver->Actions.Last(), TEXT("Fire pressed"));
}

TEST_F(PlayerInputTest, ABlockingComponentHidesEverythingBelowIt)
{
	UInputComponent* Top = NewObject<UInputComponent>();
	Top->bBlockInput = true;
	Stack.Add(Top);

	PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::W, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_TRUE(Receiver->Actions.IsEmpty());
	EXPECT_TRUE(Receiver->ForwardValues.IsEmpty());
	EXPECT_EQ(Component->GetAxisValue(TEXT("Forward")), 0.f);
}

TEST_F(PlayerInputTest, WhilePausedOnlyBindingsThatAskForItRun)
{
	Component->GetActionBinding(2).bExecuteWhenPaused = true;
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.f, false);
	Frame(true);
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Jump pressed")}));
	EXPECT_TRUE(Receiver->ForwardValues.IsEmpty());
}

TEST_F(PlayerInputTest, BindingsOfAGoneObjectDoNothing)
{
	UInputTestReceiver* Doomed = NewObject<UInputTestReceiver>();
	UInputComponent* Top = MakeComponent(Doomed);
	for (int32 Index = 0; Index < Top->GetNumActionBindings(); ++Index)
	{
		Top->GetActionBinding(Index).bConsumeInput = false;
	}
	FreeObjectImmediately(Doomed);

	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_FALSE(Top->GetActionBinding(0).ActionDelegate.IsBound());
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Fire pressed")}));
}

TEST_F(PlayerInputTest, FlushPressedKeysReleasesWhatIsDown)
{
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
	PlayerInput->InputAxis(EKeys::Gamepad_LeftY, 1.f, 0.f, 1, true);
	Frame();
	PlayerInput->FlushPressedKeys();
	Frame();
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Fire pressed"), TEXT("Fire released")}));
	EXPECT_EQ(Receiver->ForwardValues.Last(), 0.f);
}

TEST_F(PlayerInputTest, RemovedAndClearedActionBindingsStopFiring)
{
	Component->RemoveActionBinding(0);
	EXPECT_EQ(Component->GetNumActionBindings(), 2);
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);
	PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Released, 0.f, false);
	Frame();
	EXPECT_EQ(Receiver->Actions, (TArray<FString>{TEXT("Fire released")}));

	Component->ClearActionBindings();
	PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.f, false);
	Frame();
	EXPECT_EQ(Receiver->Actions.Num(), 1);
	EXPECT_TRUE(Component->HasBindings()) << "axis bindings stay";
}
