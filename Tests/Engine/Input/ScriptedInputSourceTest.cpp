#include <gtest/gtest.h>

#include <fstream>

#include "GameFramework/PlayerInput.h"
#include "Input/ScriptedInputSource.h"

TEST(ScriptedInputSource, ReadsEventsWithCommentsBlankLinesAndWindowsLineEnds)
{
	FScriptedInputSource Source;
	FString Error;
	ASSERT_TRUE(Source.LoadFromString(TEXT("# warm-up\r\n"
	                                       "0.00 axis Gamepad_LeftX 0.4\r\n"
	                                       "\r\n"
	                                       "  0.50\tpress LeftMouseButton   # hold\r\n"
	                                       "1.25 release LeftMouseButton\r\n"
	                                       "1.25 axis MouseX -250"),
	                                  TEXT("test.input"), Error))
	    << *Error;

	const TArray<FScriptedInputEvent>& Events = Source.GetEvents();
	ASSERT_EQ(Events.Num(), 4);
	EXPECT_EQ(Events[0].Event, IE_Axis);
	EXPECT_EQ(Events[0].Key, EKeys::Gamepad_LeftX);
	EXPECT_FLOAT_EQ(Events[0].Value, 0.4f);
	EXPECT_EQ(Events[0].Line, 2);
	EXPECT_FLOAT_EQ(Events[1].Time, 0.5f);
	EXPECT_EQ(Events[1].Event, IE_Pressed);
	EXPECT_EQ(Events[1].Key, EKeys::LeftMouseButton);
	EXPECT_EQ(Events[1].Line, 4);
	EXPECT_EQ(Events[2].Event, IE_Released);
	EXPECT_FLOAT_EQ(Events[3].Value, -250.f);
}

TEST(ScriptedInputSource, PumpFeedsTheEventsThatAreDue)
{
	FScriptedInputSource Source;
	FString Error;
	ASSERT_TRUE(Source.LoadFromString(TEXT("0 axis Gamepad_LeftX 0.4\n"
	                                       "0.5 press LeftMouseButton\n"
	                                       "1.25 release LeftMouseButton\n"),
	                                  TEXT("test.input"), Error))
	    << *Error;
	UPlayerInput* PlayerInput = NewObject<UPlayerInput>();

	EXPECT_EQ(Source.Pump(0.49f, *PlayerInput), 1);
	EXPECT_FLOAT_EQ(PlayerInput->GetKeyValue(EKeys::Gamepad_LeftX), 0.4f);
	EXPECT_FALSE(PlayerInput->IsPressed(EKeys::LeftMouseButton));

	float Clock = 0.f;
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Clock += 1.f / 60.f;
	}
	EXPECT_EQ(Source.Pump(Clock, *PlayerInput), 1) << "half a second of 60 Hz frames reaches 0.5";
	EXPECT_TRUE(PlayerInput->IsPressed(EKeys::LeftMouseButton));
	EXPECT_EQ(Source.Pump(0.5f, *PlayerInput), 0) << "an event is fed once";
	EXPECT_FALSE(Source.IsFinished());

	EXPECT_EQ(Source.Pump(10.f, *PlayerInput), 1);
	EXPECT_FALSE(PlayerInput->IsPressed(EKeys::LeftMouseButton));
	EXPECT_TRUE(Source.IsFinished());
}

TEST(ScriptedInputSource, ErrorsNameTheFileTheLineAndWhatIsWrong)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Error;
	};
	const FCase Cases[] = {
	    {TEXT("abc press W"), TEXT("test.input(1): bad time \"abc\": expected seconds, 0 or more")},
	    {TEXT("-1 press W"), TEXT("test.input(1): bad time \"-1\": expected seconds, 0 or more")},
	    {TEXT("nan press W"), TEXT("test.input(1): bad time \"nan\": expected seconds, 0 or more")},
	    {TEXT("1 press W\n0.5 release W"), TEXT("test.input(2): time 0.5 comes before the previous event's time 1")},
	    {TEXT("0"), TEXT("test.input(1): missing verb: expected press, release or axis")},
	    {TEXT("# c\n\n0 hold W"), TEXT("test.input(3): unknown verb \"hold\": expected press, release or axis")},
	    {TEXT("0 press"), TEXT("test.input(1): missing key after \"press\"")},
	    {TEXT("0 press Wx"), TEXT("test.input(1): unknown key \"Wx\"")},
	    {TEXT("0 press Gamepad_LeftX"), TEXT("test.input(1): key \"Gamepad_LeftX\" is an axis: use axis")},
	    {TEXT("0 axis W 1"), TEXT("test.input(1): key \"W\" is a button: use press or release")},
	    {TEXT("0 axis Gamepad_LeftX"), TEXT("test.input(1): missing value for axis \"Gamepad_LeftX\"")},
	    {TEXT("0 axis Gamepad_LeftX 0.4x"), TEXT("test.input(1): bad value \"0.4x\" for axis \"Gamepad_LeftX\"")},
	    {TEXT("0 axis Gamepad_LeftX 4"), TEXT("test.input(1): bad value \"4\" for axis \"Gamepad_LeftX\"")},
	    {TEXT("0 axis Gamepad_RightTriggerAxis -0.5"),
	     TEXT("test.input(1): bad value \"-0.5\" for axis \"Gamepad_RightTriggerAxis\"")},
	    {TEXT("0 press W\n1 press W"), TEXT("test.input(2): press of \"W\", which is already down")},
	    {TEXT("0 release W"), TEXT("test.input(1): release of \"W\", which is not down")},
	    {TEXT("0 press W now"), TEXT("test.input(1): unexpected \"now\" after the event")},
	};
	for (const FCase& Case : Cases)
	{
		FScriptedInputSource Source;
		FString Error;
		EXPECT_FALSE(Source.LoadFromString(Case.Text, TEXT("test.input"), Error)) << Case.Text;
		EXPECT_EQ(Error, FString(Case.Error)) << Case.Text;
	}
}

TEST(ScriptedInputSource, AFailedLoadKeepsWhatWasLoaded)
{
	FScriptedInputSource Source;
	FString Error;
	ASSERT_TRUE(Source.LoadFromString(TEXT("0 press W"), TEXT("good.input"), Error));
	EXPECT_FALSE(Source.LoadFromString(TEXT("0 press W\n1 jump"), TEXT("bad.input"), Error));
	ASSERT_EQ(Source.GetEvents().Num(), 1);
	EXPECT_EQ(Source.GetEvents()[0].Key, EKeys::W);
}

TEST(ScriptedInputSource, LoadsFromAFile)
{
	const std::string Path = testing::TempDir() + "ScriptedInputSourceTest.input";
	{
		std::ofstream File(Path);
		File << "0.25 press SpaceBar\n0.75 release Spacebar\n";
	}
	FScriptedInputSource Source;
	FString Error;
	ASSERT_TRUE(Source.Load(FString(Path.c_str()), Error)) << *Error;
	ASSERT_EQ(Source.GetEvents().Num(), 2);
	EXPECT_EQ(Source.GetEvents()[1].Key, EKeys::SpaceBar) << "key names ignore case";
	std::remove(Path.c_str());

	EXPECT_FALSE(Source.Load(FString(Path.c_str()), Error));
	EXPECT_EQ(Error, FString::Printf(TEXT("%s: cannot open the input script"), Path.c_str()));
}
