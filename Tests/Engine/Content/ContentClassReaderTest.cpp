#include <gtest/gtest.h>

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPaths.h"
#include "Content/ContentScriptRegistry.h"
#include "ContentClassTestFighter.h"
#include "ContentClassTestHittable.h"
#include "ContentTestActor.h"
#include "Curves/CurveFloat.h"
#include "Engine/Content/ContentTestFixture.h"

namespace
{
int32 BeginPlayCount = 0;

const FContentScriptRegistrant CountBeginPlay(TEXT("ContentTests.CountBeginPlay"),
                                              [](UObject*, FContentParms&) { ++BeginPlayCount; });
const FContentScriptRegistrant TakeStrongHits(TEXT("ContentTests.TakeStrongHits"), [](UObject*, FContentParms& Parms)
                                              { Parms.SetReturn(Parms.Get<float>(TEXT("Strength")) > 1.f); });
const FContentScriptRegistrant DoubleTheNativeScore(TEXT("ContentTests.DoubleTheNativeScore"),
                                                    [](UObject*, FContentParms& Parms)
                                                    {
	                                                    Parms.CallParent();
	                                                    Parms.SetReturn(Parms.Get<int32>(TEXT("ReturnValue")) * 2);
                                                    });
} // namespace

TEST_F(FContentTest, ContentClassFileMakesAClassWithDefaultsComponentsAndEvents)
{
	FString Error;
	UClass* Target = FContentLoader::ResolveClass(TEXT("/Game/Blueprints/BP_Target"), Error);
	ASSERT_NE(Target, nullptr) << *Error;
	EXPECT_EQ(Target->GetName(), TEXT("BP_Target_C"));
	EXPECT_TRUE(Target->IsChildOf(AContentTestActor::StaticClass()));
	EXPECT_EQ(FContentLoader::ResolveClass(TEXT("BP_Target_C"), Error), Target) << "found by its registered name";
	EXPECT_EQ(FContentLoader::ResolveClass(TEXT("/Game/Blueprints/BP_Target.BP_Target_C"), Error), Target);

	UClass* Child = FContentLoader::ResolveClass(TEXT("/Game/Blueprints/BP_TargetChild"), Error);
	ASSERT_NE(Child, nullptr) << *Error;
	ASSERT_TRUE(LoadLevelText(TEXT(R"({"type": "Level", "actors": [
		{"class": "/Game/Blueprints/BP_TargetChild", "name": "Placed", "properties": {"Speed": 4}}]})"),
	                          Error))
	    << *Error;
	AContentTestActor* Placed = FindLevelActor<AContentTestActor>(TEXT("Placed"));
	ASSERT_NE(Placed, nullptr);
	EXPECT_EQ(Placed->GetClass(), Child);
	EXPECT_FLOAT_EQ(Placed->Speed, 4.f) << "the instance's value wins over the class default";
	EXPECT_FLOAT_EQ(Placed->DefaultsOnly, 7.f);
	EXPECT_EQ(Placed->Count, 5);
	EXPECT_EQ(Placed->Settings.Label, FName(TEXT("Target")));
	ASSERT_NE(Placed->Curve, nullptr);
	EXPECT_EQ(Placed->Curve->GetName(), TEXT("Ramp"));
	EXPECT_VECTOR_NEAR(Placed->Box->GetUnscaledBoxExtent(), FVector(5.f, 6.f, 7.f), 1e-6f);
	EXPECT_FLOAT_EQ(Placed->DefaultsSphere->GetUnscaledSphereRadius(), 9.f)
	    << "a DefaultsOnly component is edited in class defaults";

	BeginPlayCount = 0;
	World->BeginPlay();
	EXPECT_EQ(BeginPlayCount, 1) << "the parent's event runs the script body named in the file";
}

TEST_F(FContentTest, ContentClassImplementsInterfacesAndOverridesNativeEvents)
{
	FString Error;
	UClass* Hittable = FContentLoader::ResolveClass(TEXT("/Game/Blueprints/BP_Hittable"), Error);
	ASSERT_NE(Hittable, nullptr) << *Error;
	EXPECT_TRUE(Hittable->ImplementsInterface(UContentClassTestHittable::StaticClass()));
	AActor* Target = World->SpawnActor<AActor>(Hittable);
	ASSERT_NE(Target, nullptr);
	EXPECT_TRUE(IContentClassTestHittable::Execute_TakeHit(Target, nullptr, 5.f, FVector::ZeroVector));
	EXPECT_FALSE(IContentClassTestHittable::Execute_TakeHit(Target, nullptr, 0.5f, FVector::ZeroVector));

	UClass* Scorer = FContentLoader::ResolveClass(TEXT("/Game/Blueprints/BP_Scorer"), Error);
	ASSERT_NE(Scorer, nullptr) << *Error;
	AContentClassTestFighter* Fighter = World->SpawnActor<AContentClassTestFighter>(Scorer);
	ASSERT_NE(Fighter, nullptr);
	EXPECT_EQ(Fighter->ScorePunch(300.f), 6) << "the override doubles what the native body answers";
	EXPECT_EQ(Fighter->NativeScoreCalls, 1);
}

TEST_F(FContentTest, BadContentClassFileIsRefusedAndRegistersNothing)
{
	const struct
	{
		const TCHAR* Path;
		const TCHAR* Error;
	} Cases[] = {
	    {TEXT("/Game/Blueprints/Bad/BP_LoopA"),
	     TEXT("Content/Blueprints/Bad/BP_LoopA.json: parent: Content/Blueprints/Bad/BP_LoopB.json: parent: "
	          "Content/Blueprints/Bad/BP_LoopA.json: the class /Game/Blueprints/Bad/BP_LoopA derives from itself")},
	    {TEXT("/Game/Blueprints/Bad/BP_UnknownBody"),
	     TEXT("Content/Blueprints/Bad/BP_UnknownBody.json: events.ReceiveBeginPlay: no script body is registered "
	          "as 'ContentTests.Nobody'")},
	    {TEXT("/Game/Blueprints/Bad/BP_InstanceOnly"),
	     TEXT("Content/Blueprints/Bad/BP_InstanceOnly.json: defaults.InstanceOnly: ")},
	    {TEXT("/Game/Blueprints/Bad/BP_NotAnEvent"),
	     TEXT("Content/Blueprints/Bad/BP_NotAnEvent.json: events.Destroy: ")},
	    {TEXT("/Game/Blueprints/Bad/BP_BadComponentValue"),
	     TEXT("Content/Blueprints/Bad/BP_BadComponentValue.json: components.Box.BoxExtent.X: expected a number, got "
	          "\"wide\"")},
	};
	for (const auto& Case : Cases)
	{
		FString Error;
		EXPECT_EQ(FContentLoader::ResolveClass(Case.Path, Error), nullptr) << Case.Path;
		EXPECT_TRUE(Error.StartsWith(Case.Error)) << *Error;
		const FString ClassName = FContentPaths::GetAssetName(Case.Path) + TEXT("_C");
		EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, *ClassName), nullptr) << *ClassName;
	}
}
