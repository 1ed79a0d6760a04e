#include "Logging/LogMacros.h"

#include "Containers/Array.h"
#include "CoreGlobals.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

#include "Fixture/LogCapture.h"

#include <gtest/gtest.h>

DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, All);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCapped, Log, Warning);

namespace
{
// Captures what is logged during a test and keeps it off the console.
class LogMacros : public testing::Test
{
protected:
	FLogCapture Capture;
};
}

TEST_F(LogMacros, LinesNameCategoryAndVerbosity)
{
	UE_LOG(LogTemp, Warning, TEXT("Hello %s %d"), TEXT("World"), 7);
	UE_LOG(LogTemp, Log, TEXT("plain"));
	UE_LOG(LogTemp, Display, TEXT("shown"));
	UE_LOG(LogTemp, Error, TEXT("bad"));
	EXPECT_EQ(Capture.Lines, (TArray<FString>{TEXT("LogTemp: Warning: Hello World 7"), TEXT("LogTemp: plain"),
	                                          TEXT("LogTemp: Display: shown"), TEXT("LogTemp: Error: bad")}));
}

TEST_F(LogMacros, VerbosityFiltersLines)
{
	UE_LOG(LogTemp, Verbose, TEXT("hidden by default"));
	UE_LOG(LogCoreTestQuiet, Log, TEXT("below Warning"));
	UE_LOG(LogCoreTestQuiet, Warning, TEXT("kept"));
	UE_CLOG(false, LogTemp, Error, TEXT("condition false"));
	UE_CLOG(true, LogTemp, Error, TEXT("condition true"));
	EXPECT_EQ(Capture.Lines,
	          (TArray<FString>{TEXT("LogCoreTestQuiet: Warning: kept"), TEXT("LogTemp: Error: condition true")}));

	Capture.Lines.Reset();
	LogTemp.SetVerbosity(ELogVerbosity::VeryVerbose);
	UE_LOG(LogTemp, Verbose, TEXT("now shown"));
	LogTemp.ResetVerbosity();
	UE_LOG(LogTemp, Verbose, TEXT("hidden again"));
	// The compile-time verbosity caps what SetVerbosity can open.
	LogCoreTestCapped.SetVerbosity(ELogVerbosity::All);
	EXPECT_EQ(LogCoreTestCapped.GetVerbosity(), ELogVerbosity::Warning);
	UE_LOG(LogCoreTestCapped, Log, TEXT("compiled out"));
	EXPECT_EQ(Capture.Lines, (TArray<FString>{TEXT("LogTemp: Verbose: now shown")}));
}

TEST(LogMacrosDeathTest, FatalPrintsAndAborts)
{
	EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("gave up on %s"), TEXT("it")), "LogTemp: Fatal: gave up on it");
}
