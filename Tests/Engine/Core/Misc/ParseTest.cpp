#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

TEST(Parse, ValuesAndSwitches)
{
	const TCHAR* Cmd =
	    TEXT("-nomap=1 -MAP=/Game/Maps/Main -fps=30 -seconds=2.5 -input=\"my file.txt\" -Trace -seed=12,x");

	FString Map;
	EXPECT_TRUE(FParse::Value(Cmd, TEXT("map="), Map));
	EXPECT_EQ(Map, TEXT("/Game/Maps/Main"));
	FString Input;
	EXPECT_TRUE(FParse::Value(Cmd, TEXT("input="), Input));
	EXPECT_EQ(Input, TEXT("my file.txt"));
	FString Seed;
	EXPECT_TRUE(FParse::Value(Cmd, TEXT("seed="), Seed));
	EXPECT_EQ(Seed, TEXT("12"));
	EXPECT_TRUE(FParse::Value(Cmd, TEXT("seed="), Seed, false));
	EXPECT_EQ(Seed, TEXT("12,x"));

	int32 Fps = 0;
	EXPECT_TRUE(FParse::Value(Cmd, TEXT("fps="), Fps));
	EXPECT_EQ(Fps, 30);
	float Seconds = 0.f;
	EXPECT_TRUE(FParse::Value(Cmd, TEXT("seconds="), Seconds));
	EXPECT_FLOAT_EQ(Seconds, 2.5f);
	int32 Missing = 7;
	EXPECT_FALSE(FParse::Value(Cmd, TEXT("frames="), Missing));
	EXPECT_EQ(Missing, 7);

	EXPECT_TRUE(FParse::Param(Cmd, TEXT("trace")));
	EXPECT_FALSE(FParse::Param(Cmd, TEXT("Tra")));
	EXPECT_FALSE(FParse::Param(Cmd, TEXT("map")));
}

TEST(CommandLine, SetAndBuildFromArguments)
{
	TCHAR Program[] = "MOXUGame";
	TCHAR Map[] = "-map=/Game/Maps/Main";
	TCHAR Spaced[] = "-input=my file.txt";
	TCHAR Bare[] = "two words";
	TCHAR* ArgV[] = {Program, Map, Spaced, Bare};
	const FString Built = FCommandLine::BuildFromArgV(nullptr, 4, ArgV, nullptr);
	EXPECT_EQ(Built, TEXT("-map=/Game/Maps/Main -input=\"my file.txt\" \"two words\""));

	FCommandLine::Set(*Built);
	EXPECT_TRUE(FCommandLine::IsInitialized());
	FString Input;
	EXPECT_TRUE(FParse::Value(FCommandLine::Get(), TEXT("input="), Input));
	EXPECT_EQ(Input, TEXT("my file.txt"));
}
