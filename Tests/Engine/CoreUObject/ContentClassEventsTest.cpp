// Script bodies of content classes: overrides of native events and their native bodies,
// implementable events with parameters and results, interfaces implemented in content, and the
// events content may not implement.

#include "ContentClassTestSupport.h"
#include "ReflectionTestObject.h"
#include "UObject/ContentParms.h"

namespace
{
class FContentClassEventsTest : public FContentClassTest
{
protected:
	// A content class over the fighter whose ScorePunch runs Body.
	UClass* MakeScorer(const TCHAR* BaseName, UClass* Parent, FContentScriptBody Body)
	{
		FContentClassBuilder Builder(ClassName(BaseName), Parent);
		EXPECT_TRUE(Builder.OverrideNativeEvent(TEXT("ScorePunch"), MoveTemp(Body))) << *Builder.GetLastError();
		return RegisterOrFail(Builder);
	}
};
}

TEST_F(FContentClassEventsTest, NativeEventOverrideRunsInPlaceOfTheNativeBodyAndCanCallIt)
{
	UClass* Native = AContentClassTestFighter::StaticClass();
	UClass* Adds = MakeScorer(TEXT("BP_Adds"), Native,
	                          [](UObject*, FContentParms& Parms)
	                          {
		                          Parms.CallParent();
		                          Parms.SetReturn(Parms.Get<int32>(TEXT("ReturnValue")) + 10);
	                          });
	UClass* Replaces =
	    MakeScorer(TEXT("BP_Replaces"), Native,
	               [](UObject*, FContentParms& Parms) { Parms.SetReturn(-int32(Parms.Get<float>(TEXT("Distance")))); });
	FContentClassBuilder Inherits(ClassName(TEXT("BP_Inherits")), Adds);
	UClass* InheritsClass = RegisterOrFail(Inherits);
	UClass* Chains = MakeScorer(TEXT("BP_Chains"), Adds,
	                            [](UObject*, FContentParms& Parms)
	                            {
		                            Parms.CallParent();
		                            Parms.SetReturn(Parms.Get<int32>(TEXT("ReturnValue")) + 100);
	                            });

	struct FCase
	{
		UClass* Class;
		int32 Score;
		int32 NativeCalls;
	};
	const FCase Cases[] = {
	    {Native, 2, 1}, {Adds, 12, 1}, {Replaces, -250, 0}, {InheritsClass, 12, 1}, {Chains, 112, 1},
	};
	for (const FCase& Case : Cases)
	{
		AContentClassTestFighter* Fighter = SpawnFighter(Case.Class);
		ASSERT_NE(Fighter, nullptr);
		EXPECT_EQ(Fighter->ScorePunch(250.f), Case.Score) << *Case.Class->GetName();
		EXPECT_EQ(Fighter->NativeScoreCalls, Case.NativeCalls) << *Case.Class->GetName();
	}
}

TEST_F(FContentClassEventsTest, ImplementableEventReceivesItsParametersAndItsResultComesBack)
{
	float StunnedFor = 0.f;
	FContentClassBuilder Builder(ClassName(TEXT("BP_Rater")), AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(Builder.ImplementEvent(TEXT("RateThreat"),
	                                   [](UObject* Self, FContentParms& Parms)
	                                   {
		                                   const FVector Where = Parms.Get<FVector>(TEXT("Where"));
		                                   const AActor* Other = Parms.Get<AActor*>(TEXT("Other"));
		                                   Parms.SetReturn(Where.X + (Other == Self ? 0.5f : 0.f));
	                                   }));
	ASSERT_TRUE(Builder.ImplementEvent(TEXT("OnStunned"), [&StunnedFor](UObject*, FContentParms& Parms)
	                                   { StunnedFor = Parms.Get<float>(TEXT("Duration")); }));
	UClass* Class = RegisterOrFail(Builder);
	AContentClassTestFighter* Fighter = SpawnFighter(Class);
	ASSERT_NE(Fighter, nullptr);

	EXPECT_EQ(Fighter->RateThreat(Fighter, FVector(4.f, 0.f, 0.f)), 4.5f);
	EXPECT_EQ(Fighter->RateThreat(nullptr, FVector(4.f, 0.f, 0.f)), 4.f);
	Fighter->Stun(2.5f);
	EXPECT_EQ(StunnedFor, 2.5f);

	AContentClassTestFighter* Plain = SpawnFighter();
	ASSERT_NE(Plain, nullptr);
	EXPECT_EQ(Plain->RateThreat(Plain, FVector(4.f, 0.f, 0.f)), 0.f) << "no implementation: zero";
	StunnedFor = 0.f;
	Plain->Stun(1.f);
	EXPECT_EQ(StunnedFor, 0.f);
}

TEST_F(FContentClassEventsTest, InterfaceImplementedInContentIsFoundAndItsEventsRun)
{
	// A native event of an interface that content implements has no native body to override.
	FContentClassBuilder Probe(ClassName(TEXT("BP_Probe")), AActor::StaticClass());
	ASSERT_TRUE(Probe.ImplementInterface(UContentClassTestHittable::StaticClass()));
	EXPECT_FALSE(Probe.OverrideNativeEvent(TEXT("TakeHit"), [](UObject*, FContentParms&) {}));
	EXPECT_TRUE(Mentions(Probe.GetLastError(), "no native body"));

	float Reacted = 0.f;
	FContentClassBuilder Builder(ClassName(TEXT("BP_Target")), AActor::StaticClass());
	ASSERT_TRUE(Builder.ImplementInterface(UContentClassTestHittable::StaticClass()));
	ASSERT_TRUE(Builder.ImplementEvent(TEXT("TakeHit"),
	                                   [](UObject*, FContentParms& Parms)
	                                   {
		                                   Parms.CallParent(); // nothing to run: no native part
		                                   Parms.SetReturn(Parms.Get<float>(TEXT("Strength")) > 5.f &&
		                                                   Parms.Get<FVector>(TEXT("Direction")) ==
		                                                       FVector(0.f, 1.f, 0.f));
	                                   }));
	ASSERT_TRUE(Builder.ImplementEvent(TEXT("ReactToHit"), [&Reacted](UObject*, FContentParms& Parms)
	                                   { Reacted = Parms.Get<float>(TEXT("Strength")); }));
	UClass* Class = RegisterOrFail(Builder);
	ASSERT_NE(Class, nullptr);
	AActor* Target = SpawnActor<AActor>(Class);
	ASSERT_NE(Target, nullptr);

	EXPECT_TRUE(Class->ImplementsInterface(UContentClassTestHittable::StaticClass()));
	EXPECT_EQ(Target->GetNativeInterfaceAddress(UContentClassTestHittable::StaticClass()), nullptr);
	UFunction* TakeHit = Target->FindFunction(TEXT("TakeHit"));
	ASSERT_NE(TakeHit, nullptr);
	EXPECT_EQ(TakeHit->GetOuter(), Class);
	IContentClassTestHittable::ContentClassTestHittable_eventTakeHit_Parms Parms{};
	Parms.Strength = 9.f;
	Parms.Direction = FVector(0.f, 1.f, 0.f);
	Target->ProcessEvent(TakeHit, &Parms);
	EXPECT_TRUE(Parms.ReturnValue);

	EXPECT_TRUE(IContentClassTestHittable::Execute_TakeHit(Target, nullptr, 7.f, FVector(0.f, 1.f, 0.f)));
	EXPECT_FALSE(IContentClassTestHittable::Execute_TakeHit(Target, nullptr, 3.f, FVector(0.f, 1.f, 0.f)));
	IContentClassTestHittable::Execute_ReactToHit(Target, 1.25f);
	EXPECT_EQ(Reacted, 1.25f);
}

TEST_F(FContentClassEventsTest, ContentSubclassOverridesAnInterfaceEventItsParentImplementsNatively)
{
	FContentClassBuilder Builder(ClassName(TEXT("BP_Stubborn")), AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(Builder.OverrideNativeEvent(TEXT("TakeHit"),
	                                        [](UObject*, FContentParms& Parms)
	                                        {
		                                        Parms.CallParent();
		                                        Parms.SetReturn(!Parms.Get<bool>(TEXT("ReturnValue")));
	                                        }));
	UClass* Class = RegisterOrFail(Builder);
	AContentClassTestFighter* Stubborn = SpawnFighter(Class);
	AContentClassTestFighter* Plain = SpawnFighter();
	ASSERT_TRUE(Stubborn && Plain);

	EXPECT_FALSE(IContentClassTestHittable::Execute_TakeHit(Stubborn, Plain, 30.f, FVector::ZeroVector));
	EXPECT_EQ(Stubborn->LastNativeHitStrength, 30.f) << "the native body ran through CallParent";
	EXPECT_EQ(Stubborn->Health, 70.f);
	EXPECT_TRUE(IContentClassTestHittable::Execute_TakeHit(Plain, Stubborn, 30.f, FVector::ZeroVector));
	EXPECT_EQ(Plain->Health, 70.f);
}

TEST_F(FContentClassEventsTest, ContentImplementsOnlyBlueprintEventsEachOnce)
{
	const FContentScriptBody Empty = [](UObject*, FContentParms&) {
	};
	struct FCase
	{
		const char* What;
		TFunction<bool(FContentClassBuilder&)> Call;
		const char* Why;
	};
	const FCase Cases[] = {
	    {"a BlueprintCallable function", [&](FContentClassBuilder& B) { return B.ImplementEvent(TEXT("Stun"), Empty); },
	     "ContentClassTestFighter.Stun: it is not a Blueprint event"},
	    {"a function content does not see",
	     [&](FContentClassBuilder& B) { return B.OverrideNativeEvent(TEXT("NotForContent"), Empty); },
	     "not a Blueprint event"},
	    {"an unknown event", [&](FContentClassBuilder& B) { return B.ImplementEvent(TEXT("Dance"), Empty); },
	     "have an event Dance"},
	    {"an implementable event as an override",
	     [&](FContentClassBuilder& B) { return B.OverrideNativeEvent(TEXT("RateThreat"), Empty); },
	     "RateThreat: it has no native body here; implement it with ImplementEvent"},
	    {"a native event as an implementation",
	     [&](FContentClassBuilder& B) { return B.ImplementEvent(TEXT("ScorePunch"), Empty); },
	     "override it with OverrideNativeEvent"},
	    {"the same event twice", [&](FContentClassBuilder& B) { return B.ImplementEvent(TEXT("OnStunned"), Empty); },
	     "OnStunned is implemented twice"},
	    {"an interface implemented natively",
	     [](FContentClassBuilder& B) { return B.ImplementInterface(UContentClassTestHittable::StaticClass()); },
	     "implements ContentClassTestHittable already"},
	    {"a class as an interface", [](FContentClassBuilder& B) { return B.ImplementInterface(AActor::StaticClass()); },
	     "Actor is not an interface"},
	    {"a function over an inherited one",
	     [&](FContentClassBuilder& B)
	     { return B.AddFunction(TEXT("Stun"), FOnContentClassTestStunned::StaticSignature(), Empty); },
	     "it has a function Stun already"},
	    {"a function without a signature",
	     [&](FContentClassBuilder& B) { return B.AddFunction(TEXT("Handle"), nullptr, Empty); },
	     "needs a delegate signature"},
	};
	FContentClassBuilder Builder(ClassName(TEXT("BP_Events")), AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(Builder.ImplementEvent(TEXT("OnStunned"), Empty));
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Case.Call(Builder)) << Case.What;
		EXPECT_TRUE(Mentions(Builder.GetLastError(), Case.Why)) << Case.What;
	}

	// Content files name events only; the builder tells the two kinds apart.
	FContentClassBuilder Either(ClassName(TEXT("BP_Either")), AContentClassTestFighter::StaticClass());
	EXPECT_TRUE(Either.ImplementOrOverrideEvent(TEXT("ScorePunch"),
	                                            [](UObject*, FContentParms& Parms) { Parms.SetReturn(7); }));
	EXPECT_TRUE(Either.ImplementOrOverrideEvent(TEXT("OnStunned"), Empty));
	AContentClassTestFighter* Fighter = SpawnFighter(RegisterOrFail(Either));
	ASSERT_NE(Fighter, nullptr);
	EXPECT_EQ(Fighter->ScorePunch(250.f), 7);
	EXPECT_EQ(Fighter->NativeScoreCalls, 0);
}

using FContentParmsDeathTest = FContentClassEventsTest;

TEST_F(FContentParmsDeathTest, WrongParameterNameOrTypeInAScriptIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	struct FCase
	{
		FContentScriptBody Body;
		const char* Message;
	};
	const FCase Cases[] = {
	    {[](UObject*, FContentParms& Parms) { Parms.Get<int32>(TEXT("Duration")); },
	     "OnStunned: cannot read parameter Duration: it is float \\(FloatProperty\\), not int"},
	    {[](UObject*, FContentParms& Parms) { Parms.Get<float>(TEXT("Time")); },
	     "OnStunned: no parameter Time \\(it has: Duration\\)"},
	    {[](UObject*, FContentParms& Parms) { Parms.SetReturn(true); }, "no parameter ReturnValue"},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		const FString Name = ClassName(TEXT("BP_Careless")) + FString::Printf(TEXT("_%d"), Index++);
		FContentClassBuilder Builder(Name, AContentClassTestFighter::StaticClass());
		ASSERT_TRUE(Builder.ImplementEvent(TEXT("OnStunned"), Case.Body));
		AContentClassTestFighter* Fighter = SpawnFighter(RegisterOrFail(Builder));
		ASSERT_NE(Fighter, nullptr);
		EXPECT_DEATH(Fighter->Stun(1.f), Case.Message);
	}
}

TEST_F(FContentClassEventsTest, InterfaceEventsThatContentLeavesOutDoNothing)
{
	// Implementing an interface without its events still answers them: nothing runs, the result is zero.
	FContentClassBuilder Builder(ClassName(TEXT("BP_Silent")), AActor::StaticClass());
	ASSERT_TRUE(Builder.ImplementInterface(UContentClassTestHittable::StaticClass()));
	UClass* Class = RegisterOrFail(Builder);
	ASSERT_NE(Class, nullptr);
	AActor* Target = SpawnActor<AActor>(Class);
	ASSERT_NE(Target, nullptr);

	EXPECT_FALSE(IContentClassTestHittable::Execute_TakeHit(Target, nullptr, 9.f, FVector(1.f, 0.f, 0.f)));
	IContentClassTestHittable::Execute_ReactToHit(Target, 9.f);
}
