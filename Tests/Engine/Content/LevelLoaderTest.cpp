#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "Content/ContentPaths.h"
#include "Engine/Content/ContentTestFixture.h"
#include "ContentTestActor.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/WorldSettings.h"

namespace
{
const TCHAR* const FullLevel = TEXT(R"({
	"type": "Level",
	"worldSettings": { "DefaultGameMode": "GameModeBase", "TimeDilation": 0.5 },
	"actors": [
		{
			"class": "ContentTestActor",
			"name": "First",
			"transform": {
				"location": { "X": 100, "Y": -50, "Z": 20 },
				"rotation": { "Yaw": 90 },
				"scale": { "X": 2, "Y": 2, "Z": 2 }
			},
			"properties": {
				"bEnabled": true, "Level": 200, "Count": -7, "Speed": 2.5, "Tag": "Hero", "Title": "Grüße",
				"Mode": "VE_Fast",
				"Settings": { "Label": "L", "Offset": { "Z": 3 }, "Steps": [1, 2, 3] },
				"Names": ["A", "B"],
				"Weights": { "Heavy": 2.5, "Light": 0.5 },
				"SpawnClass": "PlayerStart",
				"Partner": "Second",
				"Curve": "/Game/Curves/Ramp",
				"InstanceOnly": 4
			},
			"components": { "Box": { "BoxExtent": { "X": 10, "Y": 20, "Z": 30 } } }
		},
		{ "class": "/Script/MOXUTests.ContentTestActor", "name": "Second", "properties": { "Mode": "EContentTestMode::VE_Slow" } },
		{ "class": "PlayerStart" }
	]
})");
} // namespace

TEST_F(FContentTest, LevelSpawnsItsActorsWithTransformsPropertiesAndComponents)
{
	FString Error;
	ASSERT_TRUE(LoadLevelText(FullLevel, Error)) << *Error;

	AContentTestActor* First = FindLevelActor<AContentTestActor>(TEXT("First"));
	AContentTestActor* Second = FindLevelActor<AContentTestActor>(TEXT("Second"));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	EXPECT_VECTOR_NEAR(First->GetActorLocation(), FVector(100.f, -50.f, 20.f), 1e-3f);
	EXPECT_NEAR(First->GetActorRotation().Yaw, 90.f, 1e-3f);
	EXPECT_VECTOR_NEAR(First->GetRootComponent()->GetComponentTransform().GetScale3D(), FVector(2.f), 1e-4f);

	EXPECT_TRUE(First->bEnabled);
	EXPECT_EQ(First->Level, 200);
	EXPECT_EQ(First->Count, -7);
	EXPECT_FLOAT_EQ(First->Speed, 2.5f);
	EXPECT_EQ(First->Tag, FName(TEXT("Hero")));
	EXPECT_EQ(First->Title, TEXT("Grüße"));
	EXPECT_EQ(First->Mode, EContentTestMode::VE_Fast);
	EXPECT_EQ(First->Settings.Label, FName(TEXT("L")));
	EXPECT_VECTOR_NEAR(First->Settings.Offset, FVector(0.f, 0.f, 3.f), 1e-6f);
	EXPECT_EQ(First->Settings.Steps, (TArray<int32>{1, 2, 3}));
	EXPECT_EQ(First->Names, (TArray<FName>{FName(TEXT("A")), FName(TEXT("B"))}));
	ASSERT_EQ(First->Weights.Num(), 2);
	EXPECT_FLOAT_EQ(First->Weights.FindRef(FName(TEXT("Heavy"))), 2.5f);
	EXPECT_EQ(First->SpawnClass.Get(), APlayerStart::StaticClass());
	EXPECT_EQ(First->Partner, Second);
	ASSERT_NE(First->Curve, nullptr);
	EXPECT_FLOAT_EQ(First->Curve->GetFloatValue(1.5f), 10.f);
	EXPECT_FLOAT_EQ(First->InstanceOnly, 4.f);
	EXPECT_VECTOR_NEAR(First->Box->GetUnscaledBoxExtent(), FVector(10.f, 20.f, 30.f), 1e-6f);
	EXPECT_TRUE(First->Box->IsRegistered()) << "the spawn is finished after the edits";

	EXPECT_EQ(Second->Mode, EContentTestMode::VE_Slow);
	EXPECT_FLOAT_EQ(Second->Speed, 1.f) << "properties a level leaves alone keep the class default";

	EXPECT_EQ(World->GetWorldSettings()->DefaultGameMode.Get(), AGameModeBase::StaticClass());
	EXPECT_FLOAT_EQ(World->GetWorldSettings()->TimeDilation, 0.5f);
}

TEST_F(FContentTest, AssetsAreLoadedOnceAndShared)
{
	FString Error;
	ASSERT_TRUE(LoadLevelText(TEXT(R"({"type": "Level", "actors": [
		{ "class": "ContentTestActor", "name": "A", "properties": { "Curve": "/Game/Curves/Ramp" } },
		{ "class": "ContentTestActor", "name": "B", "properties": { "Curve": "/Game/Curves/Ramp.Ramp" } } ]})"),
	                          Error))
	    << *Error;
	const AContentTestActor* A = FindLevelActor<AContentTestActor>(TEXT("A"));
	const AContentTestActor* B = FindLevelActor<AContentTestActor>(TEXT("B"));
	ASSERT_TRUE(A && B);
	EXPECT_NE(A->Curve, nullptr);
	EXPECT_EQ(A->Curve, B->Curve);
	EXPECT_EQ(A->Curve->GetName(), TEXT("Ramp"));
}

TEST_F(FContentTest, BadLevelIsRefusedWithFileAndPathAndSpawnsNothing)
{
	const struct
	{
		const TCHAR* Level;
		const TCHAR* Error;
	} Cases[] = {
	    {TEXT(R"({"type": "Level", "actors": [{"class": "Nope"}]})"),
	     TEXT("Level.json: actors[0].class: unknown class 'Nope'")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "CurveFloat"}]})"),
	     TEXT("Level.json: actors[0].class: CurveFloat is not an actor class")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "GameModeBase"}]})"),
	     TEXT("Level.json: actors[0].class: GameModeBase cannot be placed in a level")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "PlayerStart"}, {"class": "ContentTestActor", "properties": {"Nope": 1}}]})"),
	     TEXT("Level.json: actors[1].properties.Nope: ContentTestActor has no property Nope")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Count": "three"}}]})"),
	     TEXT("Level.json: actors[0].properties.Count: expected a 32-bit integer, got \"three\"")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Count": 1.5}}]})"),
	     TEXT("Level.json: actors[0].properties.Count: expected a 32-bit integer, got 1.5")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Level": 256}}]})"),
	     TEXT("Level.json: actors[0].properties.Level: expected an integer from 0 to 255, got 256")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"bEnabled": 1}}]})"),
	     TEXT("Level.json: actors[0].properties.bEnabled: expected true or false, got 1")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Mode": "VE_Warp"}}]})"),
	     TEXT("Level.json: actors[0].properties.Mode: EContentTestMode has no enumerator 'VE_Warp'")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Settings": {"Offset": {"W": 1}}}}]})"),
	     TEXT("Level.json: actors[0].properties.Settings.Offset.W: Vector has no field W")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Names": ["A", 2]}}]})"),
	     TEXT("Level.json: actors[0].properties.Names[1]: expected a name (string), got 2")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"SpawnClass": "CurveFloat"}}]})"),
	     TEXT("Level.json: actors[0].properties.SpawnClass: class 'CurveFloat' is not a Actor")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Partner": "Ghost"}}]})"),
	     TEXT("Level.json: actors[0].properties.Partner: no actor named 'Ghost' in this level")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Curve": "/Game/Curves/BadKey"}}]})"),
	     TEXT("Level.json: actors[0].properties.Curve: Content/Curves/BadKey.json: keys[1].value: expected a number, "
	          "got \"high\"")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Curve": "/Game/Curves/Missing"}}]})"),
	     TEXT("Level.json: actors[0].properties.Curve: Content/Curves/Missing.json: file not found or not readable")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"DefaultsOnly": 1}}]})"),
	     TEXT("Level.json: actors[0].properties.DefaultsOnly: DefaultsOnly can be edited in class defaults only "
	          "(...DefaultsOnly)")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Shown": 1}}]})"),
	     TEXT("Level.json: actors[0].properties.Shown: Shown is visible but not editable (Visible...)")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "properties": {"Hidden": 1}}]})"),
	     TEXT("Level.json: actors[0].properties.Hidden: Hidden is not editable (declared without Edit or Visible)")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "ContentTestActor", "components": {"Wheel": {}}}]})"),
	     TEXT("Level.json: actors[0].components.Wheel: ContentTestActor has no component Wheel")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "ContentTestActor", "components": {"DefaultsSphere": {"SphereRadius": 3}}}]})"),
	     TEXT("Level.json: actors[0].components.DefaultsSphere: component DefaultsSphere of ContentTestActor is not "
	          "editable on placed instances")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "ContentTestActor", "components": {"Box": {"BoxExtent": 3}}}]})"),
	     TEXT("Level.json: actors[0].components.Box.BoxExtent: expected an object of Vector fields, got 3")},
	    {TEXT(
	         R"({"type": "Level", "actors": [{"class": "PlayerStart", "name": "A"}, {"class": "PlayerStart", "name": "A"}]})"),
	     TEXT("Level.json: actors[1].name: the name 'A' is already taken")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "PlayerStart", "name": "a.b"}]})"),
	     TEXT("Level.json: actors[0].name: 'a.b' is not an actor name (letters, digits, '_' and '-')")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "PlayerStart", "transform": {"location": [0, 0, 1]}}]})"),
	     TEXT("Level.json: actors[0].transform.location: expected an object of Vector fields, got [0,0,1]")},
	    {TEXT(R"({"type": "Level", "actors": [{"class": "PlayerStart", "transform": {"position": {}}}]})"),
	     TEXT("Level.json: actors[0].transform.position: unknown key (expected one of: location, rotation, scale)")},
	    {TEXT(R"({"type": "Level", "actors": [{"klass": "PlayerStart"}]})"),
	     TEXT("Level.json: actors[0].klass: unknown key (expected one of: class, name, transform, properties, "
	          "components)")},
	    {TEXT(R"({"type": "Level", "actors": [{"name": "A"}]})"), TEXT("Level.json: actors[0]: missing key \"class\"")},
	    {TEXT(R"({"type": "Level", "actors": {}})"), TEXT("Level.json: actors: expected an array of actors")},
	    {TEXT(R"({"type": "Level", "worldSettings": {"DefaultGameMode": "PlayerStart"}})"),
	     TEXT("Level.json: worldSettings.DefaultGameMode: class 'PlayerStart' is not a GameModeBase")},
	    {TEXT(R"({"type": "CurveFloat", "keys": []})"),
	     TEXT("Level.json: keys: unknown key (expected one of: type, worldSettings, actors)")},
	    {TEXT(R"({"type": "Curve"})"), TEXT("Level.json: type: expected a Level, got a Curve")},
	    {TEXT(R"({"actors": []})"), TEXT("Level.json: missing key \"type\"")},
	    {TEXT(R"({"type": "Level", "type": "Level"})"), TEXT("Level.json: key \"type\" is given twice in one object")},
	};
	for (const auto& Case : Cases)
	{
		const int32 ActorsBefore = CountLevelActors();
		FString Error;
		EXPECT_FALSE(LoadLevelText(Case.Level, Error)) << Case.Level;
		EXPECT_EQ(Error, Case.Error);
		EXPECT_EQ(CountLevelActors(), ActorsBefore) << Case.Level;
		EXPECT_EQ(World->GetWorldSettings()->DefaultGameMode.Get(), nullptr) << Case.Level;
	}
}

TEST_F(FContentTest, MalformedJsonNamesLineAndColumn)
{
	FString Error;
	EXPECT_FALSE(LoadLevelText(TEXT("{\n\t\"type\": \"Level\",\n\t\"actors\": [,]\n}"), Error));
	EXPECT_TRUE(Error.StartsWith(TEXT("Level.json: malformed JSON: parse error at line 3, column 13"))) << *Error;
}

TEST_F(FContentTest, MapPathsNameFilesUnderContent)
{
	const struct
	{
		const TCHAR* Reference;
		const TCHAR* Package;
		const TCHAR* File;
	} Good[] = {
	    {TEXT("/Game/Maps/Default"), TEXT("/Game/Maps/Default"), TEXT("Content/Maps/Default.json")},
	    {TEXT("/Game/Maps/Default.Default"), TEXT("/Game/Maps/Default"), TEXT("Content/Maps/Default.json")},
	    {TEXT("/Game/Blueprints/BP_Box.BP_Box_C"), TEXT("/Game/Blueprints/BP_Box"),
	     TEXT("Content/Blueprints/BP_Box.json")},
	    {TEXT("/Game/Top"), TEXT("/Game/Top"), TEXT("Content/Top.json")},
	};
	for (const auto& Case : Good)
	{
		FString Package;
		FString File;
		FString Error;
		EXPECT_TRUE(FContentPaths::ResolveGamePath(Case.Reference, Package, File, Error)) << *Error;
		EXPECT_EQ(Package, Case.Package);
		EXPECT_EQ(File, Case.File);
	}
	const TCHAR* const Bad[] = {TEXT("Maps/Default"),
	                            TEXT("/Game/"),
	                            TEXT("/Game/Maps/"),
	                            TEXT("/Game/../Secret"),
	                            TEXT("/Game/Maps//Default"),
	                            TEXT("/Game/Maps/Default.Other"),
	                            TEXT("/Game/Maps/Default.json"),
	                            TEXT("/game/Maps/Default"),
	                            TEXT("/Game/Maps\\Default")};
	for (const TCHAR* Reference : Bad)
	{
		FString Package;
		FString File;
		FString Error;
		EXPECT_FALSE(FContentPaths::ResolveGamePath(Reference, Package, File, Error)) << Reference;
		EXPECT_TRUE(Error.StartsWith(FString::Printf(TEXT("'%s' is not a content path"), Reference))) << *Error;
	}
}

TEST_F(FContentTest, LoadMapReadsTheFileOfTheMapPath)
{
	FString Error;
	EXPECT_FALSE(FLevelLoader::LoadMap(World, TEXT("/Game/Maps/Nowhere"), Error));
	EXPECT_EQ(Error, TEXT("Content/Maps/Nowhere.json: file not found or not readable"));
	ASSERT_TRUE(FLevelLoader::LoadMap(World, TEXT("/Game/Maps/Small"), Error)) << *Error;
	EXPECT_NE(FindLevelActor<APlayerStart>(TEXT("PlayerStart")), nullptr);
}
