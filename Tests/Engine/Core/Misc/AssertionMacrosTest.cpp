#include "Misc/AssertionMacros.h"

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

#include "Fixture/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
bool EnsureOnce(bool bCondition)
{
	return ensure(bCondition);
}
}

TEST(AssertionDeathTest, FatalChecksPrintTheExpressionAndMessage)
{
	const int32 Count = 3;
	EXPECT_DEATH(check(Count == 4),
	             "Assertion failed: Count == 4 \\[File:.*AssertionMacrosTest.cpp\\] \\[Line: [0-9]+\\]");
	EXPECT_DEATH(checkf(Count > 5, TEXT("count was %d"), Count), "Assertion failed: Count > 5 count was 3 \\[File:");
	EXPECT_DEATH(verify(Count < 0), "Assertion failed: Count < 0");
	EXPECT_DEATH(checkNoEntry(), "Assertion failed: Enclosing block should never be called");
	EXPECT_DEATH(unimplemented(), "Assertion failed: Unimplemented function called");
	EXPECT_DEATH(LowLevelFatalError(TEXT("broken %s"), TEXT("state")), "Fatal error: broken state");
}

TEST(Assertion, PassingChecksDoNothingAndVerifyEvaluatesOnce)
{
	int32 Calls = 0;
	check(Calls == 0);
	checkf(Calls == 0, TEXT("unused %d"), Calls);
	verify(++Calls == 1);
	EXPECT_EQ(Calls, 1);
}

TEST(Assertion, EnsureReportsOncePerCallSiteAndReturnsTheValue)
{
	FLogCapture Capture;
	EXPECT_TRUE(EnsureOnce(true));
	EXPECT_FALSE(EnsureOnce(false));
	EXPECT_FALSE(EnsureOnce(false));
	ASSERT_EQ(Capture.Lines.Num(), 1);
	EXPECT_TRUE(
	    Capture.Lines[0].StartsWith(TEXT("LogOutputDevice: Error: Ensure condition failed: bCondition [File:")));

	for (int32 Attempt = 0; Attempt < 2; ++Attempt)
	{
		EXPECT_FALSE(ensureAlwaysMsgf(Attempt < 0, TEXT("attempt %d"), Attempt));
	}
	ASSERT_EQ(Capture.Lines.Num(), 3);
	EXPECT_TRUE(Capture.Lines[2].Contains(TEXT("Attempt < 0 attempt 1")));
}
