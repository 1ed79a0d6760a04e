#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Misc/ConfigCacheIni.h"

namespace
{
const TCHAR* const Section = TEXT("/Script/Engine.InputSettings");

FConfigFile Parse(const FString& Text)
{
	FConfigFile File;
	FString Error;
	EXPECT_TRUE(File.ProcessInputFileContents(Text, TEXT("Test.ini"), Error)) << *Error;
	return File;
}

TArray<FString> Values(const FConfigFile& File, const TCHAR* Key)
{
	TArray<FString> Result;
	File.GetArray(Section, Key, Result);
	return Result;
}

struct FTempProject
{
	std::filesystem::path Dir;

	FTempProject()
	{
		Dir = std::filesystem::temp_directory_path() / ("MOXUConfigTest" + std::to_string(std::rand()));
		std::filesystem::create_directories(Dir / "Config");
	}
	~FTempProject() { std::filesystem::remove_all(Dir); }

	void Write(const char* Name, const char* Text) const { std::ofstream(Dir / "Config" / Name) << Text; }
	FString GetDir() const { return FString(Dir.string()); }
};
} // namespace

TEST(ConfigCacheIni, PrefixesAddRemoveAndClearValuesInFileOrder)
{
	const FConfigFile File = Parse(TEXT("; leading comment\n"
	                                    "[/Script/Engine.InputSettings]\n"
	                                    "+Keys=A\n"
	                                    "+Keys=B\n"
	                                    "+Keys=A\n" // already there: ignored
	                                    ".Keys=A\n" // duplicates allowed
	                                    "-Keys=B\n"
	                                    "+Cleared=X\n"
	                                    "!Cleared=ClearArray\n"
	                                    "Plain=1\n"
	                                    "Plain=2\n"
	                                    "  ; indented comment\n"
	                                    "Quoted=\"a \\\"b\\\" c\"\r\n"));
	TArray<FString> Expected = {TEXT("A"), TEXT("A")};
	EXPECT_EQ(Values(File, TEXT("Keys")), Expected);
	EXPECT_EQ(Values(File, TEXT("Cleared")).Num(), 0);
	Expected = {TEXT("2")};
	EXPECT_EQ(Values(File, TEXT("Plain")), Expected);
	FString Quoted;
	ASSERT_TRUE(File.GetString(Section, TEXT("Quoted"), Quoted));
	EXPECT_EQ(Quoted, TEXT("a \"b\" c"));
}

TEST(ConfigCacheIni, SectionsAndKeysIgnoreCaseAndSectionsMergeWhenRepeated)
{
	const FConfigFile File = Parse(TEXT("[/Script/Engine.InputSettings]\n+Keys=A\n[Other]\nX=1\n"
	                                    "[/script/engine.inputsettings]\n+keys=B\n"));
	TArray<FString> Expected = {TEXT("A"), TEXT("B")};
	EXPECT_EQ(Values(File, TEXT("KEYS")), Expected);
	EXPECT_EQ(File.GetSectionNames().Num(), 2);
}

TEST(ConfigCacheIni, TypedGettersConvertOrRefuse)
{
	const FConfigFile File = Parse(TEXT("[S]\nB1=True\nB2=off\nB3=0\nI=-42\nF=1.500000\nBad=abc\nBig=99999999999\n"));
	bool B = false;
	int32 I = 0;
	float F = 0.f;
	EXPECT_TRUE(File.GetBool(TEXT("S"), TEXT("B1"), B) && B);
	EXPECT_TRUE(File.GetBool(TEXT("S"), TEXT("B2"), B) && !B);
	EXPECT_TRUE(File.GetBool(TEXT("S"), TEXT("B3"), B) && !B);
	EXPECT_TRUE(File.GetInt(TEXT("S"), TEXT("I"), I));
	EXPECT_EQ(I, -42);
	EXPECT_TRUE(File.GetFloat(TEXT("S"), TEXT("F"), F));
	EXPECT_FLOAT_EQ(F, 1.5f);

	I = 7;
	EXPECT_FALSE(File.GetInt(TEXT("S"), TEXT("Bad"), I));
	EXPECT_FALSE(File.GetInt(TEXT("S"), TEXT("Big"), I));
	EXPECT_FALSE(File.GetBool(TEXT("S"), TEXT("Bad"), B));
	EXPECT_FALSE(File.GetFloat(TEXT("S"), TEXT("Bad"), F));
	EXPECT_FALSE(File.GetInt(TEXT("S"), TEXT("Missing"), I));
	EXPECT_FALSE(File.GetInt(TEXT("Missing"), TEXT("I"), I));
	EXPECT_EQ(I, 7);
}

TEST(ConfigCacheIni, StructValuesSplitByFieldName)
{
	TMap<FString, FString> Fields;
	FString Error;
	ASSERT_TRUE(FConfigStructValue::Parse(
	    TEXT("( Key=SpaceBar, ActionName=\"Jump, high\", Scale=1.000000, Nested=(A=1,B=\"),\"), Empty=)"), Fields,
	    Error))
	    << *Error;
	EXPECT_EQ(Fields.Num(), 5);
	EXPECT_EQ(Fields.FindRef(TEXT("ActionName")), TEXT("Jump, high"));
	EXPECT_EQ(Fields.FindRef(TEXT("Key")), TEXT("SpaceBar"));
	EXPECT_EQ(Fields.FindRef(TEXT("Scale")), TEXT("1.000000"));
	EXPECT_EQ(Fields.FindRef(TEXT("Nested")), TEXT("(A=1,B=\"),\")"));
	EXPECT_EQ(Fields.FindRef(TEXT("Empty")), TEXT(""));

	ASSERT_TRUE(FConfigStructValue::Parse(TEXT("()"), Fields, Error));
	EXPECT_EQ(Fields.Num(), 0);
}

TEST(ConfigCacheIni, MalformedStructValuesAreRefused)
{
	const TCHAR* const Cases[] = {TEXT("Key=W"),         TEXT("(Key=W"),        TEXT("(Key=W))"),
	                              TEXT("(Key=W,Key=S)"), TEXT("(Key)"),         TEXT("(1Key=W)"),
	                              TEXT("(Name=\"open)"), TEXT("(Name=\"a\"b)"), TEXT("(Key=W,)")};
	for (const TCHAR* Case : Cases)
	{
		TMap<FString, FString> Fields;
		Fields.Add(TEXT("Untouched"), TEXT("1"));
		FString Error;
		EXPECT_FALSE(FConfigStructValue::Parse(Case, Fields, Error)) << Case;
		EXPECT_FALSE(Error.IsEmpty()) << Case;
		EXPECT_EQ(Fields.Num(), 1) << Case;
	}
}

TEST(ConfigCacheIni, MalformedLineNamesFileAndLineAndAppliesNothing)
{
	const struct
	{
		const TCHAR* Text;
		const TCHAR* Expected;
	} Cases[] = {
	    {TEXT("Key=1\n"), TEXT("Bad.ini(1): Key=Value before any [Section]")},
	    {TEXT("[S]\nX=1\nno equals sign\n"), TEXT("Bad.ini(3): expected Key=Value")},
	    {TEXT("[S\n"), TEXT("Bad.ini(1): malformed section header")},
	    {TEXT("[S]\n\n+=1\n"), TEXT("Bad.ini(3): missing key before '='")},
	    {TEXT("[S]\n+M=(A=1,A=2)\n"), TEXT("Bad.ini(2): field 'A' given twice in struct value (key 'M')")},
	    {TEXT("[S]\nQ=\"open\n"), TEXT("Bad.ini(2): unterminated quoted string (key 'Q')")},
	};
	for (const auto& Case : Cases)
	{
		FConfigFile File = Parse(TEXT("[S]\nKept=1\n"));
		FString Error;
		EXPECT_FALSE(File.ProcessInputFileContents(Case.Text, TEXT("Bad.ini"), Error)) << Case.Text;
		EXPECT_EQ(Error, Case.Expected);
		FString Kept;
		EXPECT_TRUE(File.GetString(TEXT("S"), TEXT("Kept"), Kept));
		EXPECT_FALSE(File.GetString(TEXT("S"), TEXT("X"), Kept)) << "a line before the error was applied";
	}
}

TEST(ConfigCacheIni, InitializeConfigSystemLoadsTheProjectFilesOrNoneOfThem)
{
	FConfigCacheIni Saved = *GConfig;
	const FString SavedEngineIni = GEngineIni;
	const FString SavedInputIni = GInputIni;
	const FString SavedGameIni = GGameIni;

	FTempProject Project;
	Project.Write("DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/A\n");
	Project.Write("DefaultInput.ini", "[/Script/Engine.InputSettings]\n+AxisMappings=(AxisName=\"X\",Key=W)\n");
	FString Error;
	ASSERT_TRUE(FConfigCacheIni::InitializeConfigSystem(Project.GetDir(), Error)) << *Error;
	FString Map;
	EXPECT_TRUE(
	    GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameDefaultMap"), Map, GEngineIni));
	EXPECT_EQ(Map, TEXT("/Game/Maps/A"));
	TArray<FString> Axes;
	EXPECT_EQ(GConfig->GetArray(TEXT("/Script/Engine.InputSettings"), TEXT("AxisMappings"), Axes, GInputIni), 1);
	EXPECT_NE(GConfig->FindConfigFile(GGameIni), nullptr) << "a missing DefaultGame.ini reads as empty";

	const FString LoadedEngineIni = GEngineIni;
	Project.Write("DefaultGame.ini", "[/Script/EngineSettings.GeneralProjectSettings]\nProjectName\n");
	Project.Write("DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/B\n");
	EXPECT_FALSE(FConfigCacheIni::InitializeConfigSystem(Project.GetDir(), Error));
	EXPECT_TRUE(Error.EndsWith(TEXT("Config/DefaultGame.ini(2): expected Key=Value"))) << *Error;
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameDefaultMap"), Map,
	                               LoadedEngineIni));
	EXPECT_EQ(Map, TEXT("/Game/Maps/A")) << "a later file's error must leave the earlier files unapplied";

	*GConfig = Saved;
	GEngineIni = SavedEngineIni;
	GInputIni = SavedInputIni;
	GGameIni = SavedGameIni;
}
