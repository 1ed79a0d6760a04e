#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/OnScreenMessages.h"
#include "InputTestReceiver.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Misc/OutputDeviceRedirector.h"

namespace
{
// Records the lines of one log category and keeps them off the console.
class FCategoryLog : public FOutputDevice
{
public:
	explicit FCategoryLog(FName InCategory) : Category(InCategory)
	{
		GLog->AddOutputDevice(this);
		bConsoleWasOn = GLog->SetConsoleOutputEnabled(false);
	}
	~FCategoryLog() override
	{
		GLog->SetConsoleOutputEnabled(bConsoleWasOn);
		GLog->RemoveOutputDevice(this);
	}
	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& InCategory) override
	{
		if (InCategory == Category)
		{
			Lines.Add(FormatLogLine(Verbosity, InCategory, V));
		}
	}

	TArray<FString> Lines;

private:
	FName Category;
	bool bConsoleWasOn = true;
};

class KismetSystemLibraryTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_NE(GEngine, nullptr);
		Messages().Clear();
		Speaker = NewObject<UInputTestReceiver>(GetTransientPackageAsObject(), TEXT("Speaker"));
	}
	void TearDown() override { Messages().Clear(); }

	static FOnScreenMessages& Messages() { return GEngine->OnScreenMessages; }

	UObject* Speaker = nullptr;
	FCategoryLog Log{TEXT("LogBlueprintUserMessages")};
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
