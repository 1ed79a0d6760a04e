#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Launch/LaunchTestHelpers.h"

using namespace LaunchTests;
using json = nlohmann::ordered_json;

namespace
{
::testing::AssertionResult Contains(const std::string& Text, const std::string& Part)
{
	if (Text.find(Part) != std::string::npos)
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "\"" << Part << "\" not found in:\n" << Text;
}
} // namespace

TEST(Executable, PlaysTheDefaultMapOfItsProjectAndTracesWhatHappens)
{
	FScratchDir Scratch;
	const std::string Trace = (Scratch.Path / "trace.jsonl").string();
	const FRunResult Run = RunExecutable(TestProjectDir(), {"-input=" + TestProjectDir() + "/Content/Input/Walk.txt",
	                                                        "-frames=90", "-fps=30", "-trace=" + Trace});
	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	EXPECT_TRUE(Contains(Run.StdOut, "Loading /Game/Maps/Small\n"));
	EXPECT_TRUE(Contains(Run.StdOut, "[   0.000] event BP_Pawn_C_0.ReceiveBeginPlay()\n"));
	EXPECT_TRUE(Contains(Run.StdOut, "Playing 90 frames at 30 fps\n"));
	EXPECT_TRUE(Contains(Run.StdOut, "[   2.000] pawn BP_Pawn_C_0 at (X=0,Y=0,Z=100) facing (P=0,Y=90,R=0)\n"));
	EXPECT_TRUE(Contains(Run.StdOut, "Finished after 90 frames (3.000 s of game time)\n"));
	EXPECT_FALSE(Contains(Run.StdOut, "ReceiveTick")) << "the per-frame event stays out of the account";

	// The level's game mode (a content class) spawned the player's pawn (another one), whose
	// lifecycle events reach the trace with their parameters by name.
	const std::vector<json> Lines = ReadTrace(Trace);
	ASSERT_GE(Lines.size(), 3u);
	EXPECT_EQ(Lines[0].dump(), R"({"frame":0,"time":0.0,"kind":"event","object":"BP_Pawn_C_0","class":"BP_Pawn_C",)"
	                           R"("name":"ReceivePossessed","params":{"NewController":"PlayerController_0"}})");
	EXPECT_EQ(Lines[1]["object"], "BP_GameMode_C_0");
	EXPECT_EQ(Lines[1]["name"], "ReceiveBeginPlay");
	EXPECT_EQ(Lines[2]["object"], "BP_Pawn_C_0");
	EXPECT_EQ(Lines[2]["name"], "ReceiveBeginPlay");
	uint64_t Ticks = 0;
	for (const json& Line : Lines)
	{
		if (Line["name"] == "ReceiveTick")
		{
			EXPECT_EQ(Line["frame"], Ticks) << Line.dump();
			EXPECT_EQ(Line["params"].dump(), R"({"DeltaSeconds":0.033333335})");
			++Ticks;
		}
	}
	EXPECT_EQ(Ticks, 90u);
}

TEST(Executable, FindsItsProjectFromTheEnvironmentThenTheCommandLine)
{
	const FRunResult FromCommandLine = RunExecutable("", {"-project=" + TestProjectDir(), "-frames=1"});
	EXPECT_EQ(FromCommandLine.ExitCode, 0) << FromCommandLine.StdErr;
	EXPECT_TRUE(Contains(FromCommandLine.StdOut, "Loading /Game/Maps/Small"));

	// The environment wins over -project=.
	const FRunResult FromEnvironment =
	    RunExecutable(TestDataDir() + "/BadProjects/BadIni", {"-project=" + TestProjectDir(), "-frames=1"});
	EXPECT_EQ(FromEnvironment.ExitCode, 1);

	FScratchDir Empty;
	const FRunResult Missing = RunExecutable("", {"-project=" + Empty.Path.string()});
	EXPECT_EQ(Missing.ExitCode, 1);
	EXPECT_TRUE(Contains(Missing.StdErr, "LogLaunch: Error: no MOXU.uproject in " + Empty.Path.string()));
}

TEST(Executable, BadContentIsRefusedWithItsMessage)
{
	const struct
	{
		std::string ProjectDir;
		std::vector<std::string> Arguments;
		std::string Error;
	} Cases[] = {
	    {TestProjectDir(),
	     {"-map=/Game/Maps/Bad/UnknownClass"},
	     "LogLaunch: Error: Content/Maps/Bad/UnknownClass.json: actors[1].class: unknown class 'Wall'"},
	    {TestProjectDir(),
	     {"-map=/Game/Maps/Bad/Syntax"},
	     "LogLaunch: Error: Content/Maps/Bad/Syntax.json: malformed JSON: parse error at line 4"},
	    {TestProjectDir(),
	     {"-map=/Game/Maps/Bad/EditRule"},
	     "LogLaunch: Error: Content/Maps/Bad/EditRule.json: actors[0].properties.CapsuleComponent: CapsuleComponent "
	     "is visible but not editable"},
	    {TestProjectDir(),
	     {"-map=/Game/Maps/Bad/WrongType"},
	     "LogLaunch: Error: Content/Maps/Bad/WrongType.json: worldSettings.TimeDilation: expected a number, got "
	     "\"fast\""},
	    {TestProjectDir(),
	     {"-map=/Game/Maps/Bad/BadGameMode"},
	     "LogLaunch: Error: Content/Maps/Bad/BadGameMode.json: worldSettings.DefaultGameMode: "
	     "Content/Blueprints/Bad/BP_BadGameMode.json: defaults.DefaultPawnClass: class 'PlayerStart' is not a Pawn"},
	    {TestProjectDir(),
	     {"-map=/Game/Maps/Nowhere"},
	     "LogLaunch: Error: Content/Maps/Nowhere.json: file not found or not readable"},
	    {TestProjectDir(), {"-map=Maps/Small"}, "LogLaunch: Error: 'Maps/Small' is not a content path"},
	    {TestProjectDir(), {"-input=" + TestDataDir() + "/NoSuchInput.txt"}, "cannot open the input script"},
	    {TestDataDir() + "/BadProjects/BadIni",
	     {},
	     "LogLaunch: Error: " + TestDataDir() + "/BadProjects/BadIni/Config/DefaultEngine.ini(3): expected Key=Value"},
	    {TestDataDir() + "/BadProjects/MissingGameMode",
	     {},
	     "GlobalDefaultGameMode=/Game/Blueprints/BP_Missing is not a game mode class that can be spawned. "
	     "Content/Blueprints/BP_Missing.json: file not found or not readable"},
	    {TestDataDir() + "/BadProjects/UnknownModule",
	     {},
	     "LogLaunch: Error: module 'MOXUExtras' named by MOXU.uproject could not be loaded"},
	    {TestDataDir() + "/BadProjects/BadDescriptor",
	     {},
	     "LogLaunch: Error: MOXU.uproject: Modules[0].Type: unknown value \"Game\""},
	};
	for (const auto& Case : Cases)
	{
		const FRunResult Run = RunExecutable(Case.ProjectDir, Case.Arguments);
		EXPECT_EQ(Run.ExitCode, 1) << Case.Error;
		EXPECT_TRUE(Contains(Run.StdErr, Case.Error));
		EXPECT_FALSE(Contains(Run.StdOut, "Playing ")) << "nothing of a refused level may run";
	}
}

TEST(Executable, BadCommandLineExitsWithCode2)
{
	const struct
	{
		std::vector<std::string> Arguments;
		std::string Error;
	} Cases[] = {
	    {{"-fps=abc"}, "option '-fps': 'abc' is not a valid positive number"},
	    {{"-fps=0"}, "option '-fps': '0' is not a valid positive number"},
	    {{"-seconds=-1"}, "option '-seconds': '-1' is not a valid positive number"},
	    {{"-frames=2.5"}, "option '-frames': '2.5' is not a valid positive number"},
	    {{"-seed=-3"}, "option '-seed': '-3' is not a valid unsigned 32-bit integer"},
	    {{"-seed=4294967296"}, "option '-seed': '4294967296' is not a valid unsigned 32-bit integer"},
	    {{"-seconds=2", "-frames=10"}, "give -seconds= or -frames=, not both"},
	    {{"-turbo"}, "option '-turbo' needs a value"},
	    {{"-turbo=1"}, "unknown option '-turbo'"},
	    {{"play"}, "unexpected argument 'play'"},
	};
	for (const auto& Case : Cases)
	{
		const FRunResult Run = RunExecutable(TestProjectDir(), Case.Arguments);
		EXPECT_EQ(Run.ExitCode, 2) << Case.Error;
		EXPECT_TRUE(Contains(Run.StdErr, "LogLaunch: Error: " + Case.Error));
	}
}

TEST(Executable, DumpsAReflectedPackageWithoutALevel)
{
	const FRunResult Run = RunExecutable(TestProjectDir(), {"-dumppackage=/Script/Engine", "-map=/Game/Maps/Nowhere"});
	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	const json Dump = json::parse(Run.StdOut);
	EXPECT_EQ(Dump["package"], "/Script/Engine");
	const json* Actor = nullptr;
	for (const json& Class : Dump["classes"])
	{
		Actor = Class["name"] == "Actor" ? &Class : Actor;
	}
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ((*Actor)["cppName"], "AActor");
	EXPECT_EQ((*Actor)["super"], "Object");
	bool bHasReceiveBeginPlay = false;
	for (const json& Function : (*Actor)["functions"])
	{
		bHasReceiveBeginPlay = bHasReceiveBeginPlay || Function["name"] == "ReceiveBeginPlay";
	}
	EXPECT_TRUE(bHasReceiveBeginPlay);

	const FRunResult Unknown = RunExecutable(TestProjectDir(), {"-dumppackage=/Script/Nope"});
	EXPECT_EQ(Unknown.ExitCode, 1);
	EXPECT_TRUE(Contains(Unknown.StdErr, "LogLaunch: Error: no package /Script/Nope is loaded"));
}

TEST(Executable, SameSeedAndInputGiveTheSameTrace)
{
	FScratchDir Scratch;
	std::string Traces[2];
	for (int Index = 0; Index < 2; ++Index)
	{
		const std::string Path = (Scratch.Path / ("trace" + std::to_string(Index) + ".jsonl")).string();
		const FRunResult Run =
		    RunExecutable(TestProjectDir(), {"-input=" + TestProjectDir() + "/Content/Input/Walk.txt", "-seconds=2",
		                                     "-seed=7", "-trace=" + Path});
		ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
		Traces[Index] = ReadFile(Path);
	}
	EXPECT_EQ(Traces[0], Traces[1]);
}
