// Content reaching native objects as a Blueprint graph would: properties, functions, delegates and
// new objects, each under its rule, with refusals logged and nothing changed.

#include "ContentClassTestSupport.h"
#include "Fixture/LogCapture.h"
#include "Kismet/KismetMathLibrary.h"
#include "ReflectionTestAbstract.h"
#include "ReflectionTestObject.h"
#include "TestMask.h"
#include "UObject/BlueprintAccess.h"
#include "UObject/ContentCall.h"

namespace
{
class FContentClassAccessTest : public FContentClassTest
{
protected:
	void SetUp() override
	{
		FContentClassTest::SetUp();
		Target = SpawnFighter();
		FContentClassBuilder Subclass(ClassName(TEXT("BP_Subclass")), AContentClassTestFighter::StaticClass());
		FighterContent = RegisterOrFail(Subclass);
		FContentClassBuilder Other(ClassName(TEXT("BP_Other")), AActor::StaticClass());
		OtherContent = RegisterOrFail(Other);
	}

	// Exactly one LogScript error, which mentions Fragment.
	void ExpectOneRefusal(const char* Fragment) const
	{
		ASSERT_EQ(ScriptLog.Lines.Num(), 1) << "expected a refusal mentioning " << Fragment;
		EXPECT_TRUE(ScriptLog.Lines[0].StartsWith(TEXT("LogScript: Error: "))) << *ScriptLog.Lines[0];
		EXPECT_TRUE(Mentions(ScriptLog.Lines[0], Fragment));
	}

	// An access that content must be refused: what it tries, the call, and what the refusal says.
	struct FRefusal
	{
		const char* What;
		TFunction<bool(FString&)> Access;
		const char* Why;
	};

	// Each access fails, says why in its error and logs exactly that one refusal.
	template <size_t N>
	void ExpectRefused(const FRefusal (&Cases)[N])
	{
		for (const FRefusal& Case : Cases)
		{
			ScriptLog.Lines.Empty();
			FString Error;
			EXPECT_FALSE(Case.Access(Error)) << Case.What;
			EXPECT_TRUE(Mentions(Error, Case.Why)) << Case.What;
			ExpectOneRefusal(Case.Why);
		}
	}

	FLogCapture ScriptLog{FName(TEXT("LogScript"))};
	AContentClassTestFighter* Target = nullptr;
	// A content subclass of the fighter, and an unrelated content class.
	UClass* FighterContent = nullptr;
	UClass* OtherContent = nullptr;
};
}

TEST_F(FContentClassAccessTest, PropertiesAreReadWhereVisibleAndWrittenWhereNotReadOnly)
{
	ASSERT_TRUE(Target && FighterContent && OtherContent);
	float Value = 0.f;
	EXPECT_TRUE(FBlueprintAccess::GetProperty(OtherContent, Target, TEXT("Health"), Value));
	EXPECT_EQ(Value, 100.f);
	EXPECT_TRUE(FBlueprintAccess::SetProperty(OtherContent, Target, TEXT("PunchMaxDistance"), 900.f));
	EXPECT_EQ(Target->PunchMaxDistance, 900.f);
	EXPECT_TRUE(FBlueprintAccess::SetProperty(OtherContent, Target, TEXT("Rival"), Target));
	AActor* Rival = nullptr;
	EXPECT_TRUE(FBlueprintAccess::GetProperty(OtherContent, Target, TEXT("Rival"), Rival));
	EXPECT_EQ(Rival, Target);
	UObject* AsObject = nullptr;
	EXPECT_TRUE(FBlueprintAccess::GetProperty(OtherContent, Target, TEXT("Rival"), AsObject)) << "as a base class";
	EXPECT_TRUE(FBlueprintAccess::SetProperty(FighterContent, Target, TEXT("Stamina"), 20.f)) << "protected, subclass";
	EXPECT_EQ(ScriptLog.Lines.Num(), 0);

	const FRefusal Cases[] = {
	    {"write a BlueprintReadOnly property",
	     [&](FString& E) { return FBlueprintAccess::SetProperty(OtherContent, Target, TEXT("Health"), 1.f, &E); },
	     "cannot write ContentClassTestFighter.Health: it is BlueprintReadOnly"},
	    {"read a property content does not see",
	     [&](FString& E)
	     {
		     int32 Secret = 0;
		     return FBlueprintAccess::GetProperty(OtherContent, Target, TEXT("Secret"), Secret, &E);
	     },
	     "cannot read ContentClassTestFighter.Secret: it is not BlueprintVisible"},
	    {"read an edit-only property",
	     [&](FString& E)
	     {
		     FName Tag;
		     return FBlueprintAccess::GetProperty(OtherContent, Target, TEXT("SpawnTag"), Tag, &E);
	     },
	     "SpawnTag: it is not BlueprintVisible"},
	    {"write a protected property from an unrelated class",
	     [&](FString& E) { return FBlueprintAccess::SetProperty(OtherContent, Target, TEXT("Stamina"), 1.f, &E); },
	     "it is protected: only ContentClassTestFighter and its subclasses reach it"},
	    {"write a protected property from outside any class",
	     [&](FString& E) { return FBlueprintAccess::SetProperty(nullptr, Target, TEXT("Stamina"), 1.f, &E); },
	     "Content outside any class cannot write"},
	    {"write an object of the wrong class",
	     [&](FString& E)
	     { return FBlueprintAccess::SetProperty(OtherContent, Target, TEXT("Rival"), GameInstance, &E); },
	     "it refers to a Actor"},
	    {"read with the wrong C++ type",
	     [&](FString& E)
	     {
		     int32 Distance = 0;
		     return FBlueprintAccess::GetProperty(OtherContent, Target, TEXT("PunchMaxDistance"), Distance, &E);
	     },
	     "it is float (FloatProperty), not int"},
	    {"an unknown property",
	     [&](FString& E) { return FBlueprintAccess::SetProperty(OtherContent, Target, TEXT("Mana"), 1.f, &E); },
	     "ContentClassTestFighter has no property Mana"},
	    {"no target",
	     [&](FString& E) { return FBlueprintAccess::SetProperty(OtherContent, nullptr, TEXT("Mana"), 1.f, &E); },
	     "there is no target object"},
	};
	ExpectRefused(Cases);
	EXPECT_EQ(Target->Health, 100.f);
	float Stamina = 0.f;
	EXPECT_TRUE(FBlueprintAccess::GetProperty(FighterContent, Target, TEXT("Stamina"), Stamina));
	EXPECT_EQ(Stamina, 20.f);
	EXPECT_EQ(Target->Rival, Target);
}

TEST_F(FContentClassAccessTest, FunctionsAreCalledWhereBlueprintCallableProtectedOnesFromSubclasses)
{
	ASSERT_TRUE(Target && FighterContent && OtherContent);
	FContentCall Score = FContentCall::Function(OtherContent, Target, TEXT("ScorePunch"));
	EXPECT_TRUE(Score.Set(TEXT("Distance"), 300.f).Invoke());
	EXPECT_EQ(Score.GetReturn<int32>(), 3);
	FContentCall Fraction = FContentCall::Function(OtherContent, Target, TEXT("GetHealthFraction"));
	EXPECT_TRUE(Fraction.Invoke());
	EXPECT_EQ(Fraction.GetReturn<float>(), 1.f);
	FContentCall Hit = FContentCall::Function(OtherContent, Target, TEXT("TakeHit"));
	EXPECT_TRUE(Hit.Set(TEXT("Strength"), 40.f).Invoke()) << "a BlueprintCallable interface event";
	EXPECT_TRUE(Hit.GetReturn<bool>());
	EXPECT_EQ(Target->Health, 60.f);
	EXPECT_TRUE(FContentCall::Function(FighterContent, Target, TEXT("Recover")).Invoke()) << "protected, subclass";
	FContentCall Interp =
	    FContentCall::Static(OtherContent, UKismetMathLibrary::StaticClass(), TEXT("FInterpTo_Constant"));
	Interp.Set(TEXT("Current"), 0.f)
	    .Set(TEXT("Target"), 10.f)
	    .Set(TEXT("DeltaTime"), 0.5f)
	    .Set(TEXT("InterpSpeed"), 4.f);
	EXPECT_TRUE(Interp.Invoke()) << "a library function by its Blueprint name";
	EXPECT_EQ(Interp.GetReturn<float>(), 2.f);
	EXPECT_EQ(ScriptLog.Lines.Num(), 0);

	// A content override answers the call, as a virtual call would.
	FContentClassBuilder Overrides(ClassName(TEXT("BP_Overrides")), AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(
	    Overrides.OverrideNativeEvent(TEXT("ScorePunch"), [](UObject*, FContentParms& Parms) { Parms.SetReturn(99); }));
	AContentClassTestFighter* Overridden = SpawnFighter(RegisterOrFail(Overrides));
	ASSERT_NE(Overridden, nullptr);
	FContentCall ScoreOverridden = FContentCall::Function(OtherContent, Overridden, TEXT("ScorePunch"));
	EXPECT_TRUE(ScoreOverridden.Invoke());
	EXPECT_EQ(ScoreOverridden.GetReturn<int32>(), 99);

	struct FCase
	{
		const UClass* Caller;
		const TCHAR* Function;
		const char* Why;
	};
	const FCase Cases[] = {
	    {OtherContent, TEXT("NotForContent"),
	     "cannot call ContentClassTestFighter.NotForContent: it is not "
	     "BlueprintCallable"},
	    {OtherContent, TEXT("OnStunned"), "OnStunned: it is not BlueprintCallable"},
	    {OtherContent, TEXT("Recover"), "Recover: it is protected: only ContentClassTestFighter and its subclasses"},
	    {OtherContent, TEXT("Dance"), "ContentClassTestFighter has no function Dance"},
	    {nullptr, TEXT("Recover"), "Content outside any class cannot call"},
	};
	for (const FCase& Case : Cases)
	{
		ScriptLog.Lines.Empty();
		FContentCall Call = FContentCall::Function(Case.Caller, Target, Case.Function);
		EXPECT_FALSE(Call.IsAllowed());
		Call.Set(TEXT("Anything"), 1.f);
		FString Error;
		EXPECT_FALSE(Call.Invoke(&Error)) << Case.Why;
		EXPECT_TRUE(Mentions(Error, Case.Why));
		ExpectOneRefusal(Case.Why);
	}
	ScriptLog.Lines.Empty();
	EXPECT_FALSE(FContentCall::Static(OtherContent, AContentClassTestFighter::StaticClass(), TEXT("Stun")).Invoke());
	ExpectOneRefusal("Stun: it is not static");
	EXPECT_EQ(Target->Health, 60.f);
}

TEST_F(FContentClassAccessTest, DelegatesAreBoundWhereAssignableAndBroadcastWhereCallable)
{
	ASSERT_TRUE(Target && FighterContent && OtherContent);
	TArray<float> Heard;
	FContentClassBuilder Builder(ClassName(TEXT("BP_Listener")), AActor::StaticClass());
	ASSERT_TRUE(Builder.AddFunction(TEXT("HandleStun"), FOnContentClassTestStunned::StaticSignature(),
	                                [&Heard](UObject*, FContentParms& Parms)
	                                { Heard.Add(Parms.Get<float>(TEXT("Duration"))); }));
	ASSERT_TRUE(Builder.AddFunction(TEXT("HandlePing"), FOnReflectionTestPing::StaticSignature(),
	                                [](UObject*, FContentParms&) {}));
	AActor* Listener = SpawnActor<AActor>(RegisterOrFail(Builder));
	ASSERT_NE(Listener, nullptr);

	EXPECT_TRUE(FBlueprintAccess::BindDelegate(Target, TEXT("OnStunnedEvent"), Listener, TEXT("HandleStun")));
	EXPECT_TRUE(FBlueprintAccess::BindDelegate(Target, TEXT("OnStunnedEvent"), Listener, TEXT("HandleStun")));
	EXPECT_TRUE(FBlueprintAccess::BindDelegate(Target, TEXT("OnRecoveredEvent"), Listener, TEXT("HandleStun")));
	Target->Stun(1.5f);
	EXPECT_EQ(Heard, TArray<float>{1.5f}) << "bound once";
	EXPECT_TRUE(
	    FContentCall::Broadcast(OtherContent, Target, TEXT("OnStunnedEvent")).Set(TEXT("Duration"), 4.f).Invoke());
	EXPECT_EQ(Heard, (TArray<float>{1.5f, 4.f}));
	EXPECT_TRUE(FBlueprintAccess::UnbindDelegate(Target, TEXT("OnStunnedEvent"), Listener, TEXT("HandleStun")));
	Target->Stun(2.f);
	EXPECT_EQ(Heard.Num(), 2);
	EXPECT_EQ(ScriptLog.Lines.Num(), 0);

	const FRefusal Cases[] = {
	    {"bind a delegate that is not assignable",
	     [&](FString& E)
	     { return FBlueprintAccess::BindDelegate(Target, TEXT("OnInternalEvent"), Listener, TEXT("HandleStun"), &E); },
	     "cannot bind to ContentClassTestFighter.OnInternalEvent: it is not BlueprintAssignable"},
	    {"bind a function of other parameters",
	     [&](FString& E)
	     { return FBlueprintAccess::BindDelegate(Target, TEXT("OnStunnedEvent"), Listener, TEXT("HandlePing"), &E); },
	     "HandlePing takes (), the delegate passes (float)"},
	    {"bind a function the listener lacks",
	     [&](FString& E)
	     { return FBlueprintAccess::BindDelegate(Target, TEXT("OnStunnedEvent"), Listener, TEXT("Nope"), &E); },
	     "has no function Nope"},
	    {"bind to something that is no delegate",
	     [&](FString& E)
	     { return FBlueprintAccess::BindDelegate(Target, TEXT("Health"), Listener, TEXT("HandleStun"), &E); },
	     "it is float (FloatProperty), not a delegate"},
	    {"broadcast a delegate that is not callable",
	     [&](FString& E)
	     {
		     return FContentCall::Broadcast(OtherContent, Target, TEXT("OnRecoveredEvent"))
		         .Set(TEXT("Duration"), 1.f)
		         .Invoke(&E);
	     },
	     "cannot broadcast ContentClassTestFighter.OnRecoveredEvent: it is not BlueprintCallable"},
	};
	ExpectRefused(Cases);
	EXPECT_FALSE(Target->OnInternalEvent.IsBound());
	EXPECT_EQ(Heard.Num(), 2);
}

TEST_F(FContentClassAccessTest, ContentMakesInstancesOfConcreteClassesOnly)
{
	UObject* Made = FBlueprintAccess::CreateObject(OtherContent, UReflectionTestObject::StaticClass(), GameInstance);
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->GetClass(), UReflectionTestObject::StaticClass());
	EXPECT_EQ(Made->GetOuter(), GameInstance);
	FreeObjectImmediately(Made);
	EXPECT_EQ(ScriptLog.Lines.Num(), 0);

	struct FCase
	{
		UClass* Class;
		const char* Why;
	};
	const FCase Cases[] = {
	    {UReflectionTestAbstract::StaticClass(), "ReflectionTestAbstract is abstract"},
	    {UITestMask::StaticClass(), "ITestMask is an interface"},
	    {nullptr, "no class was given"},
	};
	for (const FCase& Case : Cases)
	{
		ScriptLog.Lines.Empty();
		FString Error;
		EXPECT_EQ(FBlueprintAccess::CreateObject(OtherContent, Case.Class, nullptr, &Error), nullptr);
		EXPECT_TRUE(Mentions(Error, Case.Why));
		ExpectOneRefusal(Case.Why);
	}
}
