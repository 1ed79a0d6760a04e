// The package dump: what -dumppackage prints, read back as JSON.

#include <nlohmann/json.hpp>

#include <cstddef>

#include "ContentClassTestSupport.h"
#include "UObject/Package.h"
#include "UObject/PackageDump.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

using json = nlohmann::ordered_json;

namespace
{
class FContentClassDumpTest : public FContentClassTest
{
protected:
	json Dump(const TCHAR* PackageName) const
	{
		FString Text;
		FString Error;
		EXPECT_TRUE(FPackageDump::DumpPackage(PackageName, Text, Error)) << *Error;
		return json::parse(Text.ToStdString(), nullptr, false);
	}

	static const json* FindNamed(const json& Array, const char* Name)
	{
		for (const json& Entry : Array)
		{
			if (Entry.value("name", "") == Name)
			{
				return &Entry;
			}
		}
		ADD_FAILURE() << "no entry named " << Name;
		return nullptr;
	}

	static std::vector<std::string> Names(const json& Array)
	{
		std::vector<std::string> Result;
		for (const json& Entry : Array)
		{
			Result.push_back(Entry.value("name", ""));
		}
		return Result;
	}

	static bool HasFlag(const json& Entry, const char* Flag)
	{
		for (const json& Name : Entry["flags"])
		{
			if (Name == Flag)
			{
				return true;
			}
		}
		return false;
	}
};
}

TEST_F(FContentClassDumpTest, ClassesListTheirReflectionInDeclarationOrder)
{
	const json Root = Dump(TEXT("/Script/MOXUTests"));
	ASSERT_FALSE(Root.is_discarded());
	EXPECT_EQ(Root["package"], "/Script/MOXUTests");
	EXPECT_EQ(Root["flags"], json::array({"PKG_CompiledIn"}));

	const json* Fighter = FindNamed(Root["classes"], "ContentClassTestFighter");
	ASSERT_NE(Fighter, nullptr);
	EXPECT_EQ((*Fighter)["cppName"], "AContentClassTestFighter");
	EXPECT_EQ((*Fighter)["super"], "Actor");
	EXPECT_TRUE(HasFlag(*Fighter, "CLASS_Native"));
	EXPECT_TRUE(HasFlag(*Fighter, "CLASS_Config"));
	EXPECT_EQ((*Fighter)["configName"], "Game");
	EXPECT_EQ((*Fighter)["interfaces"],
	          json::parse(R"([{"name": "ContentClassTestHittable", "implementedInContent": false}])"));
	EXPECT_EQ(Names((*Fighter)["properties"]),
	          (std::vector<std::string>{"PunchArrow", "PunchMaxDistance", "MaxAbilities", "SpawnTag", "Health",
	                                    "Stance", "GuardOffset", "Moves", "ProjectileClass", "Rival", "Secret",
	                                    "OnStunnedEvent", "OnRecoveredEvent", "OnInternalEvent", "Stamina"}));
	EXPECT_EQ(Names((*Fighter)["functions"]),
	          (std::vector<std::string>{"OnStunned", "RateThreat", "ScorePunch", "Stun", "GetHealthFraction",
	                                    "NotForContent", "Recover"}));

	const json& Properties = (*Fighter)["properties"];
	const json* Health = FindNamed(Properties, "Health");
	ASSERT_NE(Health, nullptr);
	EXPECT_EQ((*Health)["offset"], int32(offsetof(AContentClassTestFighter, Health)));
	EXPECT_EQ((*Health)["type"], json::parse(R"({"kind": "FloatProperty", "cppType": "float"})"));
	EXPECT_TRUE(HasFlag(*Health, "CPF_EditConst"));
	EXPECT_TRUE(HasFlag(*Health, "CPF_BlueprintReadOnly"));
	EXPECT_EQ((*FindNamed(Properties, "Moves"))["type"],
	          json::parse(R"({"kind": "ArrayProperty", "cppType": "TArray<FName>",
			"inner": {"kind": "NameProperty", "cppType": "FName"}})"));
	EXPECT_EQ((*FindNamed(Properties, "ProjectileClass"))["type"]["metaClass"], "Actor");
	EXPECT_EQ((*FindNamed(Properties, "PunchArrow"))["type"]["class"], "ArrowComponent");
	EXPECT_EQ((*FindNamed(Properties, "Stance"))["type"]["enum"], "EContentClassTestStance");
	EXPECT_EQ((*FindNamed(Properties, "OnStunnedEvent"))["type"]["signature"],
	          "OnContentClassTestStunned__DelegateSignature");
	EXPECT_TRUE(HasFlag(*FindNamed(Properties, "Stamina"), "CPF_Protected"));

	const json* Score = FindNamed((*Fighter)["functions"], "ScorePunch");
	ASSERT_NE(Score, nullptr);
	for (const char* Flag : {"FUNC_Native", "FUNC_Event", "FUNC_BlueprintEvent", "FUNC_BlueprintCallable"})
	{
		EXPECT_TRUE(HasFlag(*Score, Flag)) << Flag;
	}
	EXPECT_EQ((*Score)["parameters"],
	          json::parse(R"([{"name": "Distance", "type": {"kind": "FloatProperty", "cppType": "float"},
			"flags": ["CPF_Parm"]}])"));
	EXPECT_EQ((*Score)["returnValue"]["type"]["kind"], "IntProperty");
	EXPECT_TRUE(HasFlag((*Score)["returnValue"], "CPF_ReturnParm"));
	const json* Rate = FindNamed((*Fighter)["functions"], "RateThreat");
	ASSERT_NE(Rate, nullptr);
	EXPECT_TRUE(HasFlag(*Rate, "FUNC_Const"));
	EXPECT_FALSE(HasFlag(*Rate, "FUNC_Native")) << "implementable: no native body";
	EXPECT_EQ(Names((*Rate)["parameters"]), (std::vector<std::string>{"Other", "Where"}));
	EXPECT_TRUE(HasFlag((*Rate)["parameters"][1], "CPF_ConstParm"));

	const json* Hittable = FindNamed(Root["classes"], "ContentClassTestHittable");
	ASSERT_NE(Hittable, nullptr);
	EXPECT_TRUE(HasFlag(*Hittable, "CLASS_Interface"));
	EXPECT_EQ(Names((*Hittable)["functions"]), (std::vector<std::string>{"TakeHit", "ReactToHit"}));
}

TEST_F(FContentClassDumpTest, EnumsAndDelegateSignaturesOfThePackageAreListed)
{
	const json Root = Dump(TEXT("/Script/MOXUTests"));
	ASSERT_FALSE(Root.is_discarded());
	const json* Stance = FindNamed(Root["enums"], "EContentClassTestStance");
	ASSERT_NE(Stance, nullptr);
	EXPECT_EQ((*Stance)["cppForm"], "EnumClass");
	EXPECT_EQ((*Stance)["values"], json::parse(R"([{"name": "EContentClassTestStance::VE_Idle", "value": 0},
		{"name": "EContentClassTestStance::VE_Guard", "value": 1},
		{"name": "EContentClassTestStance::VE_Lunge", "value": 2}])"));
	const json* Stunned = FindNamed(Root["delegates"], "OnContentClassTestStunned__DelegateSignature");
	ASSERT_NE(Stunned, nullptr);
	EXPECT_TRUE(HasFlag(*Stunned, "FUNC_Delegate"));
	EXPECT_TRUE(HasFlag(*Stunned, "FUNC_MulticastDelegate"));
	EXPECT_EQ(Names((*Stunned)["parameters"]), std::vector<std::string>{"Duration"});
	EXPECT_TRUE((*Stunned)["returnValue"].is_null());

	FString First;
	FString Second;
	FString Error;
	ASSERT_TRUE(FPackageDump::DumpPackage(TEXT("/Script/MOXUTests"), First, Error));
	ASSERT_TRUE(FPackageDump::DumpPackage(TEXT("/Script/MOXUTests"), Second, Error));
	EXPECT_EQ(First, Second);
	EXPECT_FALSE(FPackageDump::DumpPackage(TEXT("/Script/NoSuchModule"), First, Error));
	EXPECT_TRUE(Mentions(Error, "no package /Script/NoSuchModule"));
}

TEST_F(FContentClassDumpTest, ContentClassesDumpWithTheirScriptFunctions)
{
	UPackage* Package = CreatePackage(nullptr, *(TEXT("/Game/") + ClassName(TEXT("Dumped"))));
	FContentClassBuilder Builder(ClassName(TEXT("BP_Dumped")), AContentClassTestFighter::StaticClass(), Package);
	ASSERT_TRUE(Builder.OverrideNativeEvent(TEXT("ScorePunch"), [](UObject*, FContentParms&) {}));
	ASSERT_TRUE(RegisterOrFail(Builder));
	const json Root = Dump(*Package->GetName());
	ASSERT_FALSE(Root.is_discarded());
	ASSERT_EQ(Root["classes"].size(), 1u);
	const json& Class = Root["classes"][0];
	EXPECT_EQ(Class["name"], Builder.GetName().ToStdString());
	EXPECT_EQ(Class["super"], "ContentClassTestFighter");
	EXPECT_TRUE(HasFlag(Class, "CLASS_CompiledFromBlueprint"));
	EXPECT_FALSE(HasFlag(Class, "CLASS_Native"));
	EXPECT_TRUE(Class["properties"].empty());
	ASSERT_EQ(Class["functions"].size(), 1u);
	EXPECT_EQ(Class["functions"][0]["name"], "ScorePunch");
	EXPECT_FALSE(HasFlag(Class["functions"][0], "FUNC_Native")) << "a script body";
	EXPECT_TRUE(HasFlag(Class["functions"][0], "FUNC_BlueprintEvent"));
}
