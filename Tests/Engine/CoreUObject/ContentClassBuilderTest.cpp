// Content classes: registration by name, class defaults under the edit rules, strict JSON values,
// abstract parents.

#include <nlohmann/json.hpp>

#include "Components/ArrowComponent.h"
#include "ContentClassTestSupport.h"
#include "ReflectionTestAbstract.h"
#include "UObject/BlueprintAccess.h"
#include "UObject/BlueprintGeneratedClass.h"
#include "UObject/PropertyJson.h"

using json = nlohmann::ordered_json;

namespace
{
class FContentClassBuilderTest : public FContentClassTest
{
};
}

TEST_F(FContentClassBuilderTest, RegisteredClassIsFoundByNameAndBuildsOnItsNativeParent)
{
	const FString Name = ClassName(TEXT("BP_Fighter"));
	FContentClassBuilder Builder(Name, AContentClassTestFighter::StaticClass());
	UClass* Class = RegisterOrFail(Builder);
	ASSERT_NE(Class, nullptr);

	EXPECT_EQ(Class->GetName(), Name);
	EXPECT_EQ(Class->GetCppName(), Name);
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, *Name), Class);
	EXPECT_EQ(FPropertyJson::FindClassByName(Name), Class);
	EXPECT_NE(Cast<UBlueprintGeneratedClass>(Class), nullptr);
	EXPECT_TRUE(Class->IsChildOf(AContentClassTestFighter::StaticClass()));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config)) << "inherited like a native subclass";
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game")));
	EXPECT_TRUE(Class->ImplementsInterface(UContentClassTestHittable::StaticClass()));

	AContentClassTestFighter* Fighter = SpawnFighter(Class);
	ASSERT_NE(Fighter, nullptr);
	EXPECT_EQ(Fighter->GetClass(), Class);
	ASSERT_NE(Fighter->PunchArrow, nullptr) << "the native constructor ran";
	EXPECT_EQ(Fighter->Health, 100.f);

	FString Error;
	FContentClassBuilder Again(Name, AActor::StaticClass());
	EXPECT_EQ(Again.Register(Error), nullptr);
	EXPECT_TRUE(Mentions(Error, "exists already"));
	FContentClassBuilder NativeName(TEXT("ContentClassTestFighter"), AActor::StaticClass());
	EXPECT_EQ(NativeName.Register(Error), nullptr);
	EXPECT_TRUE(Mentions(Error, "/Script/MOXUTests.ContentClassTestFighter"));
	EXPECT_EQ(Builder.Register(Error), nullptr);
	EXPECT_TRUE(Mentions(Error, "registered already"));
}

TEST_F(FContentClassBuilderTest, DefaultsApplyAfterTheNativeConstructorRootContentClassFirst)
{
	FContentClassBuilder Base(ClassName(TEXT("BP_Base")), AContentClassTestFighter::StaticClass());
	EXPECT_TRUE(Base.SetDefault(TEXT("PunchMaxDistance"), 1600.f));
	EXPECT_TRUE(Base.SetDefault(TEXT("MaxAbilities"), 3));
	EXPECT_TRUE(Base.SetDefault(TEXT("Stance"), EContentClassTestStance::VE_Guard));
	EXPECT_TRUE(Base.SetDefault(TEXT("Moves"), TArray<FName>{TEXT("Hook")}));
	EXPECT_TRUE(Base.SetDefault(TEXT("ProjectileClass"), AContentClassTestFighter::StaticClass()));
	EXPECT_TRUE(Base.SetComponentDefault(TEXT("PunchArrow"), TEXT("ArrowSize"), 2.f)) << *Base.GetLastError();
	UClass* BaseClass = RegisterOrFail(Base);
	ASSERT_NE(BaseClass, nullptr);

	FContentClassBuilder Child(ClassName(TEXT("BP_Child")), BaseClass);
	EXPECT_TRUE(Child.SetDefault(TEXT("MaxAbilities"), 5));
	EXPECT_TRUE(Child.SetDefaultFromJson(TEXT("GuardOffset"), json::parse(R"({"Z": 9})"))) << *Child.GetLastError();
	// By its object name, not through the property that refers to it.
	EXPECT_TRUE(Child.SetComponentDefaultFromJson(TEXT("Arrow"), TEXT("ArrowSize"), json(3.5)));
	UClass* ChildClass = RegisterOrFail(Child);
	ASSERT_NE(ChildClass, nullptr);

	AContentClassTestFighter* Fighter = SpawnFighter(ChildClass);
	ASSERT_NE(Fighter, nullptr);
	EXPECT_EQ(Fighter->PunchMaxDistance, 1600.f) << "the content parent's default";
	EXPECT_EQ(Fighter->MaxAbilities, 5) << "the subclass wins";
	EXPECT_EQ(Fighter->Stance, EContentClassTestStance::VE_Guard);
	EXPECT_VECTOR_NEAR(Fighter->GuardOffset, FVector(1.f, 2.f, 9.f), 0.f) << "a struct given in part";
	EXPECT_EQ(Fighter->Moves, TArray<FName>{TEXT("Hook")});
	EXPECT_EQ(Fighter->ProjectileClass.Get(), AContentClassTestFighter::StaticClass());
	EXPECT_EQ(Fighter->PunchArrow->ArrowSize, 3.5f);
	EXPECT_EQ(Fighter->Health, 100.f) << "what content leaves alone keeps the constructor's value";

	const AContentClassTestFighter* ChildDefaults = ChildClass->GetDefaultObject<AContentClassTestFighter>();
	EXPECT_EQ(ChildDefaults->MaxAbilities, 5);
	EXPECT_EQ(ChildDefaults->PunchArrow->ArrowSize, 3.5f);
	EXPECT_EQ(BaseClass->GetDefaultObject<AContentClassTestFighter>()->PunchArrow->ArrowSize, 2.f);
	const AContentClassTestFighter* NativeDefaults = GetDefault<AContentClassTestFighter>();
	EXPECT_EQ(NativeDefaults->PunchMaxDistance, 1000.f);
	EXPECT_EQ(NativeDefaults->PunchArrow->ArrowSize, GetDefault<UArrowComponent>()->ArrowSize);
	AContentClassTestFighter* Native = SpawnFighter();
	ASSERT_NE(Native, nullptr);
	EXPECT_EQ(Native->MaxAbilities, 2);
	EXPECT_EQ(Native->Moves, TArray<FName>{TEXT("Jab")});
}

TEST_F(FContentClassBuilderTest, RefusedDefaultsChangeNothingAndKeepTheClassFromRegistering)
{
	struct FCase
	{
		const char* What;
		TFunction<bool(FContentClassBuilder&)> Call;
		const char* Why;
	};
	const FCase Cases[] = {
	    {"EditInstanceOnly", [](FContentClassBuilder& B) { return B.SetDefault(TEXT("SpawnTag"), FName(TEXT("A"))); },
	     "placed instances only"},
	    {"VisibleAnywhere", [](FContentClassBuilder& B) { return B.SetDefault(TEXT("Health"), 5.f); },
	     "visible but not editable"},
	    {"no edit word", [](FContentClassBuilder& B) { return B.SetDefault(TEXT("Secret"), 1); }, "not editable"},
	    {"wrong C++ type", [](FContentClassBuilder& B) { return B.SetDefault(TEXT("PunchMaxDistance"), 3); },
	     "it is float (FloatProperty), not int"},
	    {"unknown property", [](FContentClassBuilder& B) { return B.SetDefault(TEXT("Nope"), 1.f); },
	     "ContentClassTestFighter has no property Nope"},
	    {"class outside the meta class",
	     [](FContentClassBuilder& B) { return B.SetDefault(TEXT("ProjectileClass"), UObject::StaticClass()); },
	     "subclasses of Actor"},
	    {"unknown component",
	     [](FContentClassBuilder& B) { return B.SetComponentDefault(TEXT("Shield"), TEXT("ArrowSize"), 1.f); },
	     "has no component Shield"},
	    {"component's own rule",
	     [](FContentClassBuilder& B) { return B.SetComponentDefault(TEXT("PunchArrow"), TEXT("Nope"), 1.f); },
	     "ArrowComponent has no property Nope"},
	};
	const FString Name = ClassName(TEXT("BP_Refused"));
	FContentClassBuilder Builder(Name, AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(Builder.SetDefault(TEXT("PunchMaxDistance"), 700.f));
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Case.Call(Builder)) << Case.What;
		EXPECT_TRUE(Mentions(Builder.GetLastError(), Case.Why)) << Case.What;
	}
	FString Error;
	EXPECT_EQ(Builder.Register(Error), nullptr);
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Mentions(Error, Case.Why)) << "Register lists every refusal: " << Case.What;
	}
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, *Name), nullptr);
}

TEST_F(FContentClassBuilderTest, JsonDefaultsAreStrictAndNameWhereTheyWentWrong)
{
	struct FCase
	{
		const TCHAR* Property;
		const char* Json;
		const char* Why;
	};
	const FCase Cases[] = {
	    {TEXT("Moves"), R"(["Cross", 3])", "default Moves[1]: expected a name (string), got 3"},
	    {TEXT("Stance"), R"("VE_Sleep")", "has no enumerator 'VE_Sleep'"},
	    {TEXT("MaxAbilities"), "4294967296", "expected a 32-bit integer"},
	    {TEXT("MaxAbilities"), "1.5", "expected a 32-bit integer"},
	    {TEXT("GuardOffset"), R"({"W": 1})", "default GuardOffset.W: Vector has no field W"},
	    {TEXT("PunchMaxDistance"), R"("far")", "expected a number"},
	    {TEXT("Health"), "5", "visible but not editable"},
	};
	FContentClassBuilder Builder(ClassName(TEXT("BP_Json")), AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(Builder.SetDefaultFromJson(TEXT("Moves"), json::parse(R"(["Cross", "Hook"])")));
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Builder.SetDefaultFromJson(Case.Property, json::parse(Case.Json))) << Case.Json;
		EXPECT_TRUE(Mentions(Builder.GetLastError(), Case.Why)) << Case.Json;
	}
	EXPECT_FALSE(Builder.SetDefaultFromJson(TEXT("Stance"), json("VE_Sleep"), FPropertyJsonContext(),
	                                        TEXT("Content/Blueprints/BP_Json.json: defaults.Stance")));
	EXPECT_TRUE(Builder.GetLastError().StartsWith(TEXT("Content/Blueprints/BP_Json.json: defaults.Stance: ")))
	    << *Builder.GetLastError();

	// The refused values left the accepted one in place.
	FContentClassBuilder Good(ClassName(TEXT("BP_JsonGood")), AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(Good.SetDefaultFromJson(TEXT("Moves"), json::parse(R"(["Cross", "Hook"])")));
	EXPECT_FALSE(Good.SetDefaultFromJson(TEXT("Moves"), json::parse(R"(["Cross", 3])")));
	EXPECT_TRUE(Good.SetDefaultFromJson(TEXT("Stance"), json("VE_Lunge")));
	EXPECT_TRUE(Good.SetDefaultFromJson(TEXT("ProjectileClass"), json("ContentClassTestFighter")));
	FString Error;
	EXPECT_EQ(Good.Register(Error), nullptr) << "the refused call still counts";
	FContentClassBuilder Clean(ClassName(TEXT("BP_JsonClean")), AContentClassTestFighter::StaticClass());
	ASSERT_TRUE(Clean.SetDefaultFromJson(TEXT("Moves"), json::parse(R"(["Cross", "Hook"])")));
	ASSERT_TRUE(Clean.SetDefaultFromJson(TEXT("Stance"), json("VE_Lunge")));
	const AContentClassTestFighter* Defaults = RegisterOrFail(Clean)->GetDefaultObject<AContentClassTestFighter>();
	EXPECT_EQ(Defaults->Moves, (TArray<FName>{TEXT("Cross"), TEXT("Hook")}));
	EXPECT_EQ(Defaults->Stance, EContentClassTestStance::VE_Lunge);
}

TEST_F(FContentClassBuilderTest, ContentClassOfAnAbstractParentHasInstancesUnlessMarkedAbstract)
{
	FContentClassBuilder Concrete(ClassName(TEXT("BP_Concrete")), UReflectionTestAbstract::StaticClass());
	ASSERT_TRUE(Concrete.SetDefault(TEXT("Level"), 4));
	UClass* ConcreteClass = RegisterOrFail(Concrete);
	ASSERT_NE(ConcreteClass, nullptr);
	EXPECT_FALSE(ConcreteClass->HasAnyClassFlags(CLASS_Abstract));
	UReflectionTestAbstract* Made =
	    Cast<UReflectionTestAbstract>(FBlueprintAccess::CreateObject(nullptr, ConcreteClass, GameInstance));
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->Level, 4);

	FContentClassBuilder Abstract(ClassName(TEXT("BP_Abstract")), AContentClassTestFighter::StaticClass());
	Abstract.SetAbstract(true);
	UClass* AbstractClass = RegisterOrFail(Abstract);
	ASSERT_NE(AbstractClass, nullptr);
	EXPECT_TRUE(AbstractClass->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_TRUE(Mentions(FBlueprintAccess::WhyNotInstantiable(AbstractClass), "is abstract"));
	FContentClassBuilder OfAbstract(ClassName(TEXT("BP_OfAbstract")), AbstractClass);
	UClass* OfAbstractClass = RegisterOrFail(OfAbstract);
	ASSERT_NE(OfAbstractClass, nullptr);
	EXPECT_FALSE(OfAbstractClass->HasAnyClassFlags(CLASS_Abstract)) << "abstract is not inherited";
	EXPECT_NE(SpawnFighter(OfAbstractClass), nullptr);

	FString Error;
	FContentClassBuilder OfInterface(ClassName(TEXT("BP_OfInterface")), UContentClassTestHittable::StaticClass());
	EXPECT_EQ(OfInterface.Register(Error), nullptr);
	EXPECT_TRUE(Mentions(Error, "is an interface"));
	FContentClassBuilder Orphan(ClassName(TEXT("BP_Orphan")), nullptr);
	EXPECT_FALSE(Orphan.SetDefault(TEXT("Level"), 1));
	EXPECT_EQ(Orphan.Register(Error), nullptr);
	EXPECT_TRUE(Mentions(Error, "no parent class"));
}
