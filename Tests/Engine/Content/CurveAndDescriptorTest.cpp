#include <gtest/gtest.h>

#include "Content/ContentLoader.h"
#include "Content/CurveAssetReader.h"
#include "Content/ProjectDescriptor.h"
#include "Curves/CurveFloat.h"
#include "Engine/Content/ContentTestFixture.h"

namespace
{
bool ReadCurve(const TCHAR* Text, FRichCurve& OutCurve, FString& OutError)
{
	const FContentLocation File(TEXT("Curve.json"));
	nlohmann::ordered_json Root;
	return FContentJson::Parse(Text, File, Root, OutError) && FCurveAssetReader::Read(Root, File, OutCurve, OutError);
}
} // namespace

TEST_F(FContentTest, CurveAssetKeepsKeysModesAndTangents)
{
	FString Error;
	UCurveFloat* Curve = Cast<UCurveFloat>(FContentLoader::LoadAsset(TEXT("/Game/Curves/Ramp"), Error));
	ASSERT_NE(Curve, nullptr) << *Error;
	const TArray<FRichCurveKey>& Keys = Curve->FloatCurve.GetConstRefOfKeys();
	ASSERT_EQ(Keys.Num(), 4);
	EXPECT_EQ(Keys[0].InterpMode, RCIM_Linear);
	EXPECT_EQ(Keys[1].InterpMode, RCIM_Constant);
	EXPECT_EQ(Keys[2].InterpMode, RCIM_Cubic);
	EXPECT_EQ(Keys[2].TangentMode, RCTM_Break);
	EXPECT_FLOAT_EQ(Keys[2].ArriveTangent, 5.f);
	EXPECT_FLOAT_EQ(Keys[2].LeaveTangent, 0.f);
	EXPECT_FLOAT_EQ(Curve->GetFloatValue(0.5f), 5.f);
	EXPECT_FLOAT_EQ(Curve->GetFloatValue(1.9f), 10.f);
	EXPECT_FLOAT_EQ(Curve->GetFloatValue(9.f), 0.f);
	EXPECT_EQ(FContentLoader::LoadAsset(TEXT("/Game/Curves/Ramp.Ramp"), Error), Curve);

	FRichCurve Read;
	ASSERT_TRUE(ReadCurve(TEXT(R"({"type": "CurveFloat", "keys": [
		{"time": 1, "value": 1, "interpMode": "rcim_cubic"}, {"time": 0, "value": 0}, {"time": 2, "value": 3, "leaveTangent": 2}]})"),
	                      Read, Error))
	    << *Error;
	ASSERT_EQ(Read.GetNumKeys(), 3);
	EXPECT_FLOAT_EQ(Read.Keys[0].Time, 0.f) << "keys are sorted by time";
	EXPECT_EQ(Read.Keys[1].TangentMode, RCTM_Auto);
	EXPECT_EQ(Read.Keys[2].TangentMode, RCTM_User);
	EXPECT_FLOAT_EQ(Read.Keys[2].ArriveTangent, 2.f) << "one tangent stands for both sides";
}

TEST_F(FContentTest, BadCurveIsRefusedWithItsPath)
{
	const struct
	{
		const TCHAR* Text;
		const TCHAR* Error;
	} Cases[] = {
	    {TEXT(R"({"type": "CurveFloat"})"), TEXT("Curve.json: missing key \"keys\"")},
	    {TEXT(R"({"type": "CurveFloat", "keys": [{"time": 0}]})"), TEXT("Curve.json: keys[0]: missing key \"value\"")},
	    {TEXT(R"({"type": "CurveFloat", "keys": [{"time": 0, "value": 1, "interpMode": "Smooth"}]})"),
	     TEXT("Curve.json: keys[0].interpMode: unknown interpolation 'Smooth' (RCIM_Linear, RCIM_Constant or "
	          "RCIM_Cubic)")},
	    {TEXT(
	         R"({"type": "CurveFloat", "keys": [{"time": 0, "value": 1, "tangentMode": "RCTM_Auto", "arriveTangent": 1}]})"),
	     TEXT("Curve.json: keys[0].tangentMode: RCTM_Auto computes the tangents: give no tangents with it")},
	    {TEXT(R"({"type": "CurveFloat", "keys": [{"time": 0, "value": 1, "tangentMode": "RCTM_User"}]})"),
	     TEXT("Curve.json: keys[0].tangentMode: RCTM_User and RCTM_Break keep the tangents the key gives: give them")},
	    {TEXT(R"({"type": "CurveFloat", "keys": [{"time": 0, "value": 1, "weight": 1}]})"),
	     TEXT("Curve.json: keys[0].weight: unknown key (expected one of: time, value, interpMode, tangentMode, "
	          "arriveTangent, leaveTangent)")},
	    {TEXT(R"({"type": "CurveFloat", "keys": {"time": 0}})"), TEXT("Curve.json: keys: expected an array of keys")},
	};
	for (const auto& Case : Cases)
	{
		FRichCurve Curve;
		Curve.AddKey(5.f, 5.f);
		FString Error;
		EXPECT_FALSE(ReadCurve(Case.Text, Curve, Error)) << Case.Text;
		EXPECT_EQ(Error, Case.Error);
		EXPECT_EQ(Curve.GetNumKeys(), 1) << "a refused file leaves the curve alone";
	}

	FString Error;
	EXPECT_EQ(FContentLoader::LoadAsset(TEXT("/Game/Maps/Small"), Error), nullptr);
	EXPECT_EQ(Error, TEXT("Content/Maps/Small.json: type: a level is not an asset: load it as a map"));
}

TEST(ProjectDescriptor, ReadsTheModulesAGameLoadsInPhaseOrder)
{
	FProjectDescriptor Descriptor;
	FString Error;
	ASSERT_TRUE(Descriptor.Read(TEXT(R"({"FileVersion": 3, "EngineAssociation": "4.19", "Plugins": [],
		"Modules": [
			{"Name": "Late", "Type": "Runtime", "LoadingPhase": "PostDefault"},
			{"Name": "MOXU", "Type": "Runtime"},
			{"Name": "Tools", "Type": "Editor", "LoadingPhase": "Default"},
			{"Name": "Early", "Type": "ClientOnly", "LoadingPhase": "PreDefault"},
			{"Name": "Off", "Type": "Runtime", "LoadingPhase": "None"}]})"),
	                            TEXT("Test.uproject"), Error))
	    << *Error;
	EXPECT_EQ(Descriptor.FileVersion, 3);
	EXPECT_EQ(Descriptor.EngineAssociation, TEXT("4.19"));
	EXPECT_EQ(Descriptor.Modules.Num(), 5);
	const TArray<FName> Expected = {FName(TEXT("Early")), FName(TEXT("MOXU")), FName(TEXT("Late"))};
	EXPECT_EQ(Descriptor.GetGameModulesToLoad(), Expected);

	FProjectDescriptor Project;
	ASSERT_TRUE(Project.Load(FString(MOXU_PROJECT_DIR) + TEXT("/MOXU.uproject"), TEXT("MOXU.uproject"), Error))
	    << *Error;
	EXPECT_EQ(Project.GetGameModulesToLoad(), TArray<FName>{FName(TEXT("MOXU"))});
}

TEST(ProjectDescriptor, BadDescriptorIsRefused)
{
	const struct
	{
		const TCHAR* Text;
		const TCHAR* Error;
	} Cases[] = {
	    {TEXT(R"({"Modules": []})"), TEXT("Test.uproject: missing key \"FileVersion\"")},
	    {TEXT(R"({"FileVersion": 4})"), TEXT("Test.uproject: FileVersion: expected 1, 2 or 3")},
	    {TEXT(R"({"FileVersion": 3, "Modules": [{"Type": "Runtime"}]})"),
	     TEXT("Test.uproject: Modules[0]: missing key \"Name\"")},
	    {TEXT(R"({"FileVersion": 3, "Modules": [{"Name": "", "Type": "Runtime"}]})"),
	     TEXT("Test.uproject: Modules[0].Name: expected a non-empty string, got \"\"")},
	    {TEXT(R"({"FileVersion": 3, "Modules": [{"Name": "M", "Type": "Runtime", "LoadingPhase": "Soon"}]})"),
	     TEXT("Test.uproject: Modules[0].LoadingPhase: unknown value \"Soon\" (one of: EarliestPossible, "
	          "PostConfigInit, PostSplashScreen, PreEarlyLoadingScreen, PreLoadingScreen, PreDefault, Default, "
	          "PostDefault, PostEngineInit, None)")},
	    {TEXT(R"({"FileVersion": 3, "Moduls": []})"),
	     TEXT("Test.uproject: Moduls: unknown key (expected one of: FileVersion, EngineAssociation, Category, "
	          "Description, Modules, Plugins, TargetPlatforms, EpicSampleNameHash, AdditionalRootDirectories, "
	          "AdditionalPluginDirectories, IsEnterpriseProject, DisableEnginePluginsByDefault)")},
	};
	for (const auto& Case : Cases)
	{
		FProjectDescriptor Descriptor;
		Descriptor.FileVersion = 9;
		FString Error;
		EXPECT_FALSE(Descriptor.Read(Case.Text, TEXT("Test.uproject"), Error)) << Case.Text;
		EXPECT_EQ(Error, Case.Error);
		EXPECT_EQ(Descriptor.FileVersion, 9);
	}
}
