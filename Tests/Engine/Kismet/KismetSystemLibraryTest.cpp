#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Fixture/LogCapture.h"
#include "Engine/OnScreenMessages.h"
#include "Fixture/WorldFixture.h"
#include "InputTestReceiver.h"
#include "Kismet/KismetSystemLibrary.h"

namespace
{
class KismetSystemLibraryTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_NE(GEngine, nullptr);
		Messages().Clear();
		Speaker = NewObject<UInputTestReceiver>(GetTransientPackageAsObject(), TEXT("Speaker"));
	}
	void TearDown() override
	{
		Messages().Clear();
		FreeObjectImmediately(Speaker);
	}

	static FOnScreenMessages& Messages() { return GEngine->OnScreenMessages; }

	UObject* Speaker = nullptr;
	FLogCapture Log{TEXT("LogBlueprintUserMessages")};
};
} // namespace

TEST_F(KismetSystemLibraryTest, PrintStringShowsTheTextInItsColourForItsDuration)
{
	const FLinearColor Colour(0.f, 0.66f, 1.f, 1.f);
	UKismetSystemLibrary::PrintString(Speaker, TEXT("Ouch!"), true, false, Colour, 2.f);

	const TArray<FScreenMessageString> Shown = Messages().GetMessages();
	ASSERT_EQ(Shown.Num(), 1);
	EXPECT_EQ(Shown[0].ScreenMessage, TEXT("Ouch!"));
	EXPECT_EQ(Shown[0].Key, INDEX_NONE);
	EXPECT_EQ(Shown[0].TimeToDisplay, 2.f);
	EXPECT_EQ(Shown[0].DisplayColor, Colour.ToFColor(true));
	EXPECT_GT(Shown[0].DisplayColor.G, 200) << "the screen colour is the sRGB one";
	EXPECT_TRUE(Log.Lines.IsEmpty()) << "without log output the line is Verbose, which is off";

	Messages().Tick(1.f);
	EXPECT_EQ(Messages().Num(), 1);
	Messages().Tick(1.f);
	EXPECT_EQ(Messages().Num(), 0);
}

TEST_F(KismetSystemLibraryTest, PrintStringLogsWithTheNameOfItsContext)
{
	UKismetSystemLibrary::PrintString(Speaker, TEXT("to the log"), false, true);
	EXPECT_EQ(Messages().Num(), 0);
	EXPECT_EQ(Log.Lines, (TArray<FString>{TEXT("LogBlueprintUserMessages: [Speaker] to the log")}));

	UKismetSystemLibrary::PrintString(nullptr, TEXT("no context"), false, true);
	EXPECT_EQ(Log.Lines.Last(), TEXT("LogBlueprintUserMessages: [None] no context"));
}

TEST_F(KismetSystemLibraryTest, PrintStringDefaultsToHelloOnScreenAndInTheLogForTwoSeconds)
{
	UKismetSystemLibrary::PrintString(Speaker);
	const TArray<FScreenMessageString> Shown = Messages().GetMessages();
	ASSERT_EQ(Shown.Num(), 1);
	EXPECT_EQ(Shown[0].ScreenMessage, TEXT("Hello"));
	EXPECT_EQ(Shown[0].TimeToDisplay, 2.f);
	EXPECT_EQ(Shown[0].DisplayColor, FLinearColor(0.f, 0.66f, 1.f).ToFColor(true));
	EXPECT_EQ(Log.Lines, (TArray<FString>{TEXT("LogBlueprintUserMessages: [Speaker] Hello")}));
}

namespace
{
class FPrintStringInWorldTest : public FWorldFixture
{
};
} // namespace

TEST_F(FPrintStringInWorldTest, TheWorldRetiresTheLineOnceItsTimeIsUp)
{
	GEngine->OnScreenMessages.Clear();
	UKismetSystemLibrary::PrintString(World, TEXT("Ouch!"), true, false, FLinearColor(0.f, 0.66f, 1.f, 1.f), 2.f);
	EXPECT_EQ(Recorder.Count(TEXT("Ouch!")), 1) << "listeners hear the line as it appears";

	// Two seconds of 60 Hz frames, give or take the rounding of the frame times.
	TickFrames(118);
	EXPECT_EQ(GEngine->OnScreenMessages.Num(), 1);
	TickFrames(3);
	EXPECT_EQ(GEngine->OnScreenMessages.Num(), 0);
}
