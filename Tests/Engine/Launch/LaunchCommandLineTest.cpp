#include <gtest/gtest.h>

#include <vector>

#include "LaunchCommandLine.h"

namespace
{
bool Parse(std::vector<const TCHAR*> Arguments, FLaunchCommandLine& Out, FString& OutError)
{
	Arguments.insert(Arguments.begin(), TEXT("MOXU"));
	return Out.Parse(int32(Arguments.size()), Arguments.data(), OutError);
}
} // namespace

TEST(LaunchCommandLine, ReadsEveryOptionAndCountsFrames)
{
	FLaunchCommandLine CommandLine;
	FString Error;
	ASSERT_TRUE(Parse({}, CommandLine, Error)) << *Error;
	EXPECT_EQ(CommandLine.GetFrameCount(), 600) << "10 seconds at 60 fps by default";
	EXPECT_FALSE(CommandLine.bHasSeed);

	ASSERT_TRUE(Parse({TEXT("-Project=/p"), TEXT("-map=/Game/Maps/A"), TEXT("-seconds=2.5"), TEXT("-fps=30"),
	                   TEXT("-input=in.txt"), TEXT("-seed=0"), TEXT("-trace=t.jsonl"), TEXT("-dumppackage=/Script/X")},
	                  CommandLine, Error))
	    << *Error;
	EXPECT_EQ(CommandLine.ProjectDir, TEXT("/p"));
	EXPECT_EQ(CommandLine.Map, TEXT("/Game/Maps/A"));
	EXPECT_EQ(CommandLine.GetFrameCount(), 75);
	EXPECT_EQ(CommandLine.InputFile, TEXT("in.txt"));
	EXPECT_TRUE(CommandLine.bHasSeed);
	EXPECT_EQ(CommandLine.Seed, 0u);
	EXPECT_EQ(CommandLine.TraceFile, TEXT("t.jsonl"));
	EXPECT_EQ(CommandLine.DumpPackage, TEXT("/Script/X"));

	ASSERT_TRUE(Parse({TEXT("-frames=7"), TEXT("-fps=1000")}, CommandLine, Error)) << *Error;
	EXPECT_EQ(CommandLine.GetFrameCount(), 7);
	ASSERT_TRUE(Parse({TEXT("-seconds=0.001")}, CommandLine, Error)) << *Error;
	EXPECT_EQ(CommandLine.GetFrameCount(), 1) << "at least one frame";
}

TEST(LaunchCommandLine, RefusedLineKeepsThePreviousOptions)
{
	FLaunchCommandLine CommandLine;
	FString Error;
	ASSERT_TRUE(Parse({TEXT("-frames=3")}, CommandLine, Error));
	EXPECT_FALSE(Parse({TEXT("-map=/Game/Maps/B"), TEXT("-fps=1e99")}, CommandLine, Error));
	EXPECT_EQ(Error, TEXT("option '-fps': '1e99' is not a valid positive number"));
	EXPECT_EQ(CommandLine.Frames, 3);
	EXPECT_TRUE(CommandLine.Map.IsEmpty());
}
