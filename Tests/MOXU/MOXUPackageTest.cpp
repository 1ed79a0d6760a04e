// The game's module and its reflected package as content sees them: registered under "MOXU",
// and the package's names, flags and declarations exactly as declared (misspellings included).

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CoreMinimal.h"
#include "Fixture/LogCapture.h"
#include "Modules/ModuleManager.h"
#include "UObject/PackageDump.h"

using json = nlohmann::ordered_json;

namespace
{
json DumpMOXU()
{
	FString Text;
	FString Error;
	EXPECT_TRUE(FPackageDump::DumpPackage(TEXT("/Script/MOXU"), Text, Error)) << *Error;
	return json::parse(Text.ToStdString());
}

const json& Named(const json& Array, const std::string& Name)
{
	for (const json& Entry : Array)
	{
		if (Entry.value("name", "") == Name)
		{
			return Entry;
		}
	}
	ADD_FAILURE() << "nothing named " << Name;
	static const json Nothing = json::object();
	return Nothing;
}

std::set<std::string> Flags(const json& Entry, const std::string& Ignored = "")
{
	std::set<std::string> Result;
	for (const json& Flag : Entry.value("flags", json::array()))
	{
		if (Flag != Ignored)
		{
			Result.insert(Flag.get<std::string>());
		}
	}
	return Result;
}

std::vector<std::string> ParameterNames(const json& Function)
{
	std::vector<std::string> Names;
	for (const json& Parameter : Function["parameters"])
	{
		Names.push_back(Parameter["name"]);
	}
	return Names;
}

// The property flags that the declaration words give, as content reads them.
std::set<std::string> PropertyFlagsOf(const std::string& Words, bool bPublic)
{
	std::set<std::string> Result;
	auto Has = [&Words](const char* Word)
	{
		return Words.find(Word) != std::string::npos;
	};
	if (Has("EditAnywhere") || Has("EditDefaultsOnly") || Has("EditInstanceOnly") || Has("VisibleAnywhere"))
	{
		Result.insert("CPF_Edit");
	}
	if (Has("EditDefaultsOnly"))
	{
		Result.insert("CPF_DisableEditOnInstance");
	}
	if (Has("EditInstanceOnly"))
	{
		Result.insert("CPF_DisableEditOnTemplate");
	}
	if (Has("VisibleAnywhere"))
	{
		Result.insert("CPF_EditConst");
	}
	if (Has("BlueprintReadOnly") || Has("BlueprintReadWrite"))
	{
		Result.insert("CPF_BlueprintVisible");
	}
	if (Has("BlueprintReadOnly"))
	{
		Result.insert("CPF_BlueprintReadOnly");
	}
	if (Has("BlueprintAssignable"))
	{
		Result.insert("CPF_BlueprintAssignable");
	}
	if (bPublic)
	{
		Result.insert("CPF_NativeAccessSpecifierPublic");
	}
	else
	{
		Result.insert("CPF_Protected");
		Result.insert("CPF_NativeAccessSpecifierProtected");
	}
	return Result;
}
}

TEST(MOXUModule, IsFoundUnderItsExactNameAndIsAGameModule)
{
	FModuleManager& Modules = FModuleManager::Get();
	IModuleInterface* Module = Modules.LoadModule(FName(TEXT("MOXU")));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	FLogCapture Capture(FName(TEXT("LogModuleManager")));
	EXPECT_EQ(Modules.LoadModule(FName(TEXT("moxu"))), nullptr);
	EXPECT_EQ(Capture.Lines.Num(), 1);
	EXPECT_STREQ(GInternalProjectName, TEXT("MOXU"));
}

TEST(MOXUPackage, ClassesCarryTheirRegisteredNamesFlagsAndConfigNames)
{
	const json Dump = DumpMOXU();
	struct FExpectedClass
	{
		const char* Name;
		const char* Super;
		const char* ConfigName;
		std::set<std::string> Flags;
	};
	const FExpectedClass Expected[] = {
	    {"BaseAbilityComponent",
	     "ActorComponent",
	     "Engine",
	     {"CLASS_Native", "CLASS_RequiredAPI", "CLASS_DefaultToInstanced", "CLASS_HasInstancedReference"}},
	    {"Punchable", "Interface", "Engine", {"CLASS_Abstract", "CLASS_Native", "CLASS_Interface"}},
	    {"Reacts2PlayerAttack",
	     "Interface",
	     "Engine",
	     {"CLASS_Abstract", "CLASS_Native", "CLASS_Interface", "CLASS_MinimalAPI"}},
	    {"MOXUCharacter", "Character", "Game", {"CLASS_Config", "CLASS_Native", "CLASS_HasInstancedReference"}},
	    {"MOXUGameMode",
	     "GameModeBase",
	     "Game",
	     {"CLASS_Config", "CLASS_Transient", "CLASS_Native", "CLASS_NotPlaceable", "CLASS_MinimalAPI",
	      "CLASS_HasInstancedReference"}},
	};
	ASSERT_EQ(Dump["classes"].size(), std::size(Expected));
	for (const FExpectedClass& Class : Expected)
	{
		SCOPED_TRACE(Class.Name);
		const json& Entry = Named(Dump["classes"], Class.Name);
		EXPECT_EQ(Entry["super"], Class.Super);
		EXPECT_EQ(Entry["configName"], Class.ConfigName);
		EXPECT_EQ(Flags(Entry, "CLASS_Constructed"), Class.Flags);
	}
	const json& Character = Named(Dump["classes"], "MOXUCharacter");
	ASSERT_EQ(Character["interfaces"].size(), 1u);
	EXPECT_EQ(Character["interfaces"][0]["name"], "Punchable");
}

TEST(MOXUPackage, EnumsAndDelegateSignaturesBelongToThePackage)
{
	const json Dump = DumpMOXU();
	const json& Punching = Named(Dump["enums"], "EPunchingState");
	ASSERT_EQ(Punching["values"].size(), 3u);
	EXPECT_EQ(Punching["values"][2]["name"], "EPunchingState::VE_Punching");
	EXPECT_EQ(Punching["values"][2]["value"], 2);
	const json& State = Named(Dump["enums"], "EMOXUCharacterState");
	ASSERT_EQ(State["values"].size(), 7u);
	EXPECT_EQ(State["values"][3]["name"], "EMOXUCharacterState::VE_Knocked");
	EXPECT_EQ(State["values"][6]["name"], "EMOXUCharacterState::VE_Falling");

	std::vector<std::string> Signatures;
	for (const json& Signature : Dump["delegates"])
	{
		Signatures.push_back(Signature["name"]);
		EXPECT_EQ(Flags(Signature), (std::set<std::string>{"FUNC_Public", "FUNC_Delegate", "FUNC_MulticastDelegate"}));
	}
	EXPECT_EQ(Signatures, (std::vector<std::string>{
	                          "OnCharacterStateChanged__DelegateSignature", "OnAbilityPicked__DelegateSignature",
	                          "OnAbilityDroped__DelegateSignature", "OnStunned__DelegateSignature",
	                          "OnUnStunned__DelegateSignature", "OnGotPunched__DelegateSignature",
	                          "OnKnockedBack__DelegateSignature", "OnCurrentFlightEnded__DelegateSignature"}));
	EXPECT_EQ(ParameterNames(Named(Dump["delegates"], "OnGotPunched__DelegateSignature")),
	          (std::vector<std::string>{"CharacterPunching", "Hit", "PunchLoadProgress", "PunchDir"}));
}

TEST(MOXUPackage, CharacterPropertiesAreDeclaredInOrderWithTheirWords)
{
	struct FExpectedProperty
	{
		const char* Name;
		const char* Words;
		bool bPublic;
	};
	const FExpectedProperty Expected[] = {
	    {"OnCharacterStateChangedEvent", "BlueprintAssignable", true},
	    {"OnAbilityPickedEvent", "BlueprintAssignable", true},
	    {"OnAbilityDropedEvent", "BlueprintAssignable", true},
	    {"OnStunnedEvent", "BlueprintAssignable", true},
	    {"OnUnStunnedEvent", "BlueprintAssignable", true},
	    {"OnGotPunchedEvent", "BlueprintAssignable", true},
	    {"OnKnockedBackEvent", "BlueprintAssignable", true},
	    {"OnCurrentFlightEndedEvent", "", true},
	    {"BaseTurnRate", "VisibleAnywhere, BlueprintReadOnly", true},
	    {"BaseLookUpRate", "VisibleAnywhere, BlueprintReadOnly", true},
	    {"CarriedAbilities", "VisibleAnywhere, BlueprintReadOnly", true},
	    {"CarriedAbilitiesMap", "VisibleAnywhere, BlueprintReadOnly", true},
	    {"PunchDirection", "BlueprintReadOnly", true},
	    {"PunchLoadingProgress", "BlueprintReadOnly", true},
	    {"MovementInputVector", "BlueprintReadOnly", false},
	    {"TargetRotation", "BlueprintReadWrite", false},
	    {"bIsHoldingPunchButton", "BlueprintReadOnly", false},
	    {"bIsFlying", "BlueprintReadWrite", false},
	    {"MinRotationRate", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"MaxRotationRate", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"bCanMove", "BlueprintReadWrite", false},
	    {"PunchMovementSpeedModifier", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"MovementSpeedModifier", "BlueprintReadWrite", false},
	    {"AbilityMovementSpeedModifier", "BlueprintReadWrite", false},
	    {"CurrentPostFlightSpeedMod", "BlueprintReadOnly", false},
	    {"PostPunchMoveSpeedModifier", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PostSuccessfulPunchMoveSpeedModifier", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PostFlightSpeedModRecoverySpeed", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PostKnockMoveSpeedModifier", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PostKnockbackStunDuration", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PunchLoadingTime", "BlueprintReadOnly", false},
	    {"PunchLoadingTimeMax", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"bIsPunchFullyLoaded", "BlueprintReadOnly", false},
	    {"PunchMinDistance", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PunchMaxDistance", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"KnockBackDistance", "BlueprintReadOnly", false},
	    {"PunchFlightMaxSpeed", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PunchFlightMinSpeed", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"LastPunchedActor", "BlueprintReadOnly", false},
	    {"LastPunchedComponent", "BlueprintReadOnly", false},
	    {"FlightDistToTravel", "BlueprintReadOnly", false},
	    {"FlightDirection", "BlueprintReadOnly", false},
	    {"FlightMaxSpeed", "BlueprintReadOnly", false},
	    {"FlightMinSpeed", "BlueprintReadOnly", false},
	    {"FlightMaxSpeedDistance", "BlueprintReadOnly", false},
	    {"FlightMinSpeedDistance", "BlueprintReadOnly", false},
	    {"DistFlightTravelSpeedMod", "BlueprintReadOnly", false},
	    {"bFlightGotHit", "BlueprintReadOnly", false},
	    {"LastFlightHit", "BlueprintReadOnly", false},
	    {"KnockBackMinDist", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"KnockBackMaxDist", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"KnockBackMinSpeed", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"KnockBackMaxSpeed", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"CharacterState", "BlueprintReadOnly", false},
	    {"PunchingState", "BlueprintReadOnly", false},
	    {"bIsStunned", "BlueprintReadWrite", false},
	    {"PunchArrowMinLength", "BlueprintReadOnly", false},
	    {"PunchArrowMaxLength", "BlueprintReadOnly", false},
	    {"MaxAbilitiesNum", "EditInstanceOnly, BlueprintReadOnly", false},
	    {"PunchDistToArrowLengthMod", "EditDefaultsOnly, BlueprintReadOnly", false},
	    {"PunchArrow", "VisibleAnywhere, BlueprintReadOnly", true},
	    {"bIsOnPunchCooldown", "BlueprintReadOnly", true},
	    {"PunchCooldownTimer", "BlueprintReadOnly", true},
	    {"PunchCooldownTotalTime", "EditAnywhere, BlueprintReadOnly", true},
	};
	const json Dump = DumpMOXU();
	const json& Properties = Named(Dump["classes"], "MOXUCharacter")["properties"];
	ASSERT_EQ(Properties.size(), std::size(Expected));
	for (size_t Index = 0; Index < std::size(Expected); ++Index)
	{
		SCOPED_TRACE(Expected[Index].Name);
		EXPECT_EQ(Properties[Index]["name"], Expected[Index].Name);
		EXPECT_EQ(Flags(Properties[Index]), PropertyFlagsOf(Expected[Index].Words, Expected[Index].bPublic));
	}
}

TEST(MOXUPackage, CharacterFunctionsAndEventsKeepTheirParameterNames)
{
	struct FExpectedFunction
	{
		const char* Name;
		bool bEvent;
		bool bCallable;
		bool bPublic;
		std::vector<std::string> Parameters;
	};
	const FExpectedFunction Expected[] = {
	    {"IsPunching", false, true, true, {}},
	    {"OnPlayerHit", false, false, true, {"HitComponent", "OtherActor", "OtherComp", "NormalImpulse", "Hit"}},
	    {"PickupAbility", false, true, true, {"Ability"}},
	    {"PressAbility1", false, false, true, {}},
	    {"PressAbility4", false, false, true, {}},
	    {"PunchInstantly", false, true, false, {"punchDir", "Distance"}},
	    {"ReleaseAbility1", false, false, true, {}},
	    {"ReleaseAbility4", false, false, true, {}},
	    {"RotateToFaceOvertime", false, true, true, {"TargetRotation", "DeltaSeconds"}},
	    {"SetCharacterState", false, false, false, {"NewState"}},
	    {"StartBeingKnockedBack", false, true, false, {"KnockBackDir", "KnockBackDistance", "ForceKnockback"}},
	    {"StopBeingKnockedBack", false, false, false, {}},
	    {"StopPunching", false, false, false, {}},
	    {"Stun", false, true, false, {"Duration"}},
	    {"UnStun", false, true, false, {}},
	    {"OnCharacterStateChanged", true, false, false, {"OldState", "NewState"}},
	    {"OnPunchedSomething", true, false, false, {"PunchedActor", "OtherComp"}},
	    {"OnStartedLoadingPunch", true, false, false, {}},
	    {"OnStartedPunching", true, false, false, {}},
	    {"OnStoppedPunching", true, false, false, {}},
	    {"OnStunned", true, false, false, {"Duration"}},
	    {"OnUnStunned", true, false, false, {}},
	    {"SpawnPickableAbility", true, false, true, {"Class", "LaunchTarget"}},
	};
	const json Dump = DumpMOXU();
	const json& Functions = Named(Dump["classes"], "MOXUCharacter")["functions"];
	EXPECT_EQ(Functions.size(), 27u);
	for (const FExpectedFunction& Function : Expected)
	{
		SCOPED_TRACE(Function.Name);
		const json& Entry = Named(Functions, Function.Name);
		const std::set<std::string> Actual = Flags(Entry);
		EXPECT_EQ(ParameterNames(Entry), Function.Parameters);
		EXPECT_EQ(Actual.count("FUNC_BlueprintEvent"), Function.bEvent ? 1u : 0u);
		EXPECT_EQ(Actual.count("FUNC_Native"), Function.bEvent ? 0u : 1u);
		EXPECT_EQ(Actual.count("FUNC_BlueprintCallable"), Function.bCallable ? 1u : 0u);
		EXPECT_EQ(Actual.count(Function.bPublic ? "FUNC_Public" : "FUNC_Protected"), 1u);
	}
}
