#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Launch/LaunchTestHelpers.h"

using namespace LaunchTests;
using json = nlohmann::ordered_json;

namespace
{
// The first line of the trace at or after From that matches Object and Name; Lines.size() when none.
size_t Find(const std::vector<json>& Lines, const std::string& Object, const std::string& Name, size_t From = 0)
{
	for (size_t Index = From; Index < Lines.size(); ++Index)
	{
		if (Lines[Index].value("object", "") == Object && Lines[Index].value("name", "") == Name)
		{
			return Index;
		}
	}
	return Lines.size();
}
}

// The project's own level and input script: the fighter knocks its sparring partner back, then
// punches the south wall.
TEST(DefaultRun, TheFighterPunchesItsPartnerThenAWall)
{
	FScratchDir Scratch;
	const std::string ProjectDir = MOXU_PROJECT_DIR;
	const std::string Trace = (Scratch.Path / "trace.jsonl").string();
	const FRunResult Run =
	    RunExecutable(ProjectDir, {"-input=" + ProjectDir + "/Content/Input/Default.txt", "-trace=" + Trace});
	ASSERT_EQ(Run.ExitCode, 0) << Run.StdErr;
	EXPECT_NE(Run.StdOut.find("message \"Ouch!\""), std::string::npos) << Run.StdOut;

	const std::vector<json> Lines = ReadTrace(Trace);
	const std::string Player = "BP_Fighter_C_0";
	const std::string Partner = "SparringPartner";

	const size_t FirstPunch = Find(Lines, Player, "OnStartedPunching");
	const size_t PartnerPunched = Find(Lines, Partner, "GotPunched", FirstPunch);
	const size_t Knocked = Find(Lines, Partner, "OnKnockedBackEvent", PartnerPunched);
	const size_t BackToIdle = Find(Lines, Partner, "OnCharacterStateChanged", Knocked);
	const size_t PartnerUp = Find(Lines, Partner, "OnUnStunned", BackToIdle);
	ASSERT_LT(PartnerUp, Lines.size()) << Run.StdOut;
	EXPECT_EQ(Lines[BackToIdle]["params"]["NewState"], "VE_Idle");
	const size_t HitPartner = Find(Lines, Player, "OnPunchedSomething", FirstPunch);
	ASSERT_LT(HitPartner, Lines.size());
	EXPECT_EQ(Lines[HitPartner]["params"]["PunchedActor"], Partner);

	const size_t SecondPunch = Find(Lines, Player, "OnStartedPunching", FirstPunch + 1);
	const size_t HitWall = Find(Lines, Player, "OnPunchedSomething", SecondPunch);
	ASSERT_LT(HitWall, Lines.size()) << Run.StdOut;
	EXPECT_EQ(Lines[HitWall]["params"]["PunchedActor"], "SouthWall");
	EXPECT_EQ(Find(Lines, "SouthWall", "GotPunched"), Lines.size());
}
