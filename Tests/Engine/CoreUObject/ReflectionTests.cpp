// Classes, functions and events as reflection builds them from the generated tables.

#include <gtest/gtest.h>

#include <cstddef>

#include "CoreUObjectTestHelpers.h"
#include "ReflectionTestBase.h"
#include "ReflectionTestDerived.h"
#include "ReflectionTestObject.h"
#include "ReflectionTestOwner.h"
#include "ReflectionTestOwnerDerived.h"
#include "ReflectionTestPart.h"
#include "ReflectionTestSpecialPart.h"
#include "TestMask.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"

using namespace CoreUObjectTests;

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
class ReflectionTest : public ::testing::Test
{
protected:
	void SetUp() override { EnsureUObjectsLoaded(); }

	void TearDown() override
	{
		for (UObject* Object : Made)
		{
			FreeObjectImmediately(Object);
		}
	}

	template <class T>
	T* Make(UClass* Class = T::StaticClass())
	{
		T* Object = NewObject<T>(GetTestContentPackage(), Class);
		Made.Insert(Object, 0);
		return Object;
	}

	TArray<UObject*> Made;
};
}

TEST_F(ReflectionTest, RegisteredNamesDropTheOneLetterPrefix)
{
	struct FCase
	{
		UObject* Type;
		const TCHAR* RegisteredName;
	};
	const FCase Cases[] = {
	    {UITestMask::StaticClass(), TEXT("ITestMask")},
	    {UReflectionTestObject::StaticClass(), TEXT("ReflectionTestObject")},
	    {UObject::StaticClass(), TEXT("Object")},
	    {UInterface::StaticClass(), TEXT("Interface")},
	    {UClass::StaticClass(), TEXT("Class")},
	    {StaticStruct<FVector>(), TEXT("Vector")},
	    {StaticStruct<FColor>(), TEXT("Color")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Type->GetName(), Case.RegisteredName);
	}
	EXPECT_EQ(UITestMask::StaticClass()->GetCppName(), TEXT("UITestMask"));
	EXPECT_EQ(UITestMask::StaticClass()->GetPathName(), TEXT("/Script/MOXUTests.ITestMask"));
	EXPECT_EQ(UObject::StaticClass()->GetPathName(), TEXT("/Script/CoreUObject.Object"));
	EXPECT_EQ(UReflectionTestObject::StaticClass()->GetClass(), UClass::StaticClass());
}

TEST_F(ReflectionTest, ClassFlagsAndConfigNameAreOwnPlusInherited)
{
	UClass* Interface = UITestMask::StaticClass();
	EXPECT_TRUE(Interface->HasAllClassFlags(EClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native)));
	EXPECT_EQ(Interface->GetSuperClass(), UInterface::StaticClass());
	EXPECT_EQ(UReflectionTestObject::StaticClass()->GetConfigName(), FName(TEXT("Engine")));

	// DefaultToInstanced is inherited; a class that refers to such a class has instanced references.
	EXPECT_TRUE(UReflectionTestSpecialPart::StaticClass()->HasAnyClassFlags(CLASS_DefaultToInstanced));
	EXPECT_TRUE(UReflectionTestSpecialPart::StaticClass()->HasAnyClassFlags(CLASS_HasInstancedReference));
	EXPECT_TRUE(UReflectionTestOwner::StaticClass()->HasAnyClassFlags(CLASS_HasInstancedReference));
	EXPECT_TRUE(UReflectionTestOwnerDerived::StaticClass()->HasAnyClassFlags(CLASS_HasInstancedReference));
	EXPECT_FALSE(UReflectionTestObject::StaticClass()->HasAnyClassFlags(CLASS_HasInstancedReference));
}

TEST_F(ReflectionTest, PropertiesAreReflectedInOrderWithTheirOffsets)
{
	UClass* Class = UReflectionTestObject::StaticClass();
	TArray<FString> Names;
	for (TFieldIterator<UProperty> It(Class); It; ++It)
	{
		Names.Add(It->GetName());
	}
	const TArray<FString> Expected = {TEXT("OnValue"),        TEXT("OnPair"),    TEXT("OnPing"),
	                                  TEXT("Configured"),     TEXT("Untouched"), TEXT("UntouchedFloat"),
	                                  TEXT("UntouchedObject")};
	EXPECT_EQ(Names, Expected);

	UReflectionTestObject* Object = Make<UReflectionTestObject>();
	UProperty* Configured = Class->FindPropertyByName(TEXT("Configured"));
	ASSERT_NE(Configured, nullptr);
	EXPECT_EQ(Configured->GetKind(), EPropertyKind::Int);
	EXPECT_TRUE(Configured->HasAnyPropertyFlags(CPF_Edit));
	EXPECT_EQ(Configured->ContainerPtrToValuePtr<int32>(Object), &Object->Configured);

	UProperty* Delegate = Class->FindPropertyByName(TEXT("OnValue"));
	ASSERT_NE(Delegate, nullptr);
	ASSERT_NE(Delegate->GetSignatureFunction(), nullptr);
	EXPECT_EQ(Delegate->GetSignatureFunction()->GetName(), TEXT("OnReflectionTestValue__DelegateSignature"));
	EXPECT_EQ(Class->FindPropertyByName(TEXT("UntouchedObject"))->GetPropertyClass(), UObject::StaticClass());

	// Inherited properties come after the own ones.
	EXPECT_NE(UReflectionTestSpecialPart::StaticClass()->FindPropertyByName(TEXT("Size")), nullptr);
}

TEST_F(ReflectionTest, FunctionsAreReflectedWithTheirParameterRecords)
{
	UClass* Class = UReflectionTestObject::StaticClass();
	TArray<FString> Names;
	for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Names.Add(It->GetName());
	}
	const TArray<FString> Expected = {TEXT("ComputeScore"), TEXT("IsReady"),     TEXT("Describe"),
	                                  TEXT("Doubled"),      TEXT("HandleValue"), TEXT("HandleValueAgain"),
	                                  TEXT("HandleFloat"),  TEXT("HandlePair"),  TEXT("HandlePing")};
	EXPECT_EQ(Names, Expected);

	using FScoreParms = UReflectionTestObject::ReflectionTestObject_eventComputeScore_Parms;
	UFunction* Score = Class->FindFunctionByName(TEXT("ComputeScore"));
	EXPECT_TRUE(Score->HasAllFunctionFlags(EFunctionFlags(FUNC_Event | FUNC_BlueprintEvent)));
	EXPECT_FALSE(Score->HasAnyFunctionFlags(FUNC_Native));
	EXPECT_EQ(Score->GetNativeFunc(), nullptr);
	EXPECT_EQ(Score->NumParms, 2);
	EXPECT_EQ(Score->ParmsSize, int32(sizeof(FScoreParms)));
	EXPECT_EQ(Score->ReturnValueOffset, int32(offsetof(FScoreParms, ReturnValue)));
	ASSERT_NE(Score->GetReturnProperty(), nullptr);
	EXPECT_EQ(Score->GetReturnProperty()->GetName(), TEXT("ReturnValue"));
	EXPECT_EQ(Score->GetOwnerClass(), Class);
	EXPECT_EQ(Class->FindFunctionByName(TEXT("HandleValue"))->ReturnValueOffset, INDEX_NONE);
	EXPECT_NE(Class->FindFunctionByName(TEXT("Doubled"))->GetNativeFunc(), nullptr);

	// Calling through reflection with a record built from the descriptors.
	UReflectionTestObject* Object = Make<UReflectionTestObject>();
	UFunction* Doubled = Class->FindFunctionByName(TEXT("Doubled"));
	TArray<uint8> Record;
	Record.AddUninitialized(Doubled->ParmsSize);
	Doubled->InitializeParms(Record.GetData());
	*Doubled->GetOwnProperties()[0]->ContainerPtrToValuePtr<int32>(Record.GetData()) = 5;
	Object->ProcessEvent(Doubled, Record.GetData());
	EXPECT_EQ(*Doubled->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Record.GetData()), 10);
	Doubled->DestroyParms(Record.GetData());
}

TEST_F(ReflectionTest, CoreStructsAreReflectedWithTheirFields)
{
	UScriptStruct* Color = StaticStruct<FColor>();
	TArray<FString> Fields;
	for (TFieldIterator<UProperty> It(Color); It; ++It)
	{
		Fields.Add(It->GetName());
		EXPECT_EQ(It->GetKind(), EPropertyKind::Byte);
	}
	EXPECT_EQ(Fields, TArray<FString>({TEXT("B"), TEXT("G"), TEXT("R"), TEXT("A")}));
	EXPECT_EQ(Color->GetPropertiesSize(), int32(sizeof(FColor)));

	UScriptStruct* Transform = StaticStruct<FTransform>();
	UProperty* Translation = Transform->FindPropertyByName(TEXT("Translation"));
	ASSERT_NE(Translation, nullptr);
	EXPECT_EQ(Translation->GetStruct(), StaticStruct<FVector>());
	const FTransform Value(FRotator(0.f, 90.f, 0.f), FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(*Translation->ContainerPtrToValuePtr<FVector>(&Value), FVector(1.f, 2.f, 3.f));
	EXPECT_EQ(StaticStruct<FVector>()->GetOuter()->GetName(), TEXT("/Script/CoreUObject"));
}

TEST_F(ReflectionTest, EventWithoutAnImplementationDoesNothingAndReturnsZero)
{
	UReflectionTestObject* Object = Make<UReflectionTestObject>();
	EXPECT_EQ(Object->ComputeScore(4.f), 0);
	EXPECT_FALSE(Object->IsReady());
	EXPECT_EQ(Object->Describe(), FString());
	EXPECT_EQ(Object->Doubled(21), 42) << "a native event runs its native body";
}

TEST_F(ReflectionTest, ContentImplementationRunsInPlaceOfTheNativeBody)
{
	UClass* Content = MakeContentClass(UReflectionTestObject::StaticClass(), TEXT("ScoringContent"));
	UClass* Native = UReflectionTestObject::StaticClass();
	AddScriptFunction(Content, Native->FindFunctionByName(TEXT("ComputeScore")),
	                  [](UObject*, UFunction*, void* Parms)
	                  {
		                  auto& P =
		                      *static_cast<UReflectionTestObject::ReflectionTestObject_eventComputeScore_Parms*>(Parms);
		                  P.ReturnValue = int32(P.Input * 10.f);
	                  });
	UFunction* Doubled = AddScriptFunction(
	    Content, Native->FindFunctionByName(TEXT("Doubled")),
	    [](UObject* Context, UFunction* Function, void* Parms)
	    {
		    // Calls the parent's native body, then adds one.
		    Function->GetSuperFunction()->GetNativeFunc()(Context, Parms);
		    static_cast<UReflectionTestObject::ReflectionTestObject_eventDoubled_Parms*>(Parms)->ReturnValue += 1;
	    });
	EXPECT_EQ(Doubled->GetSuperFunction(), Native->FindFunctionByName(TEXT("Doubled")));
	int32 NumParameters = 0;
	for (TFieldIterator<UProperty> It(Doubled); It; ++It)
	{
		++NumParameters;
	}
	EXPECT_EQ(NumParameters, 2) << "an override's parameters are its own, not also its super's";

	UReflectionTestObject* Object = Make<UReflectionTestObject>(Content);
	EXPECT_EQ(Object->GetClass(), Content);
	EXPECT_EQ(Object->ComputeScore(1.5f), 15);
	EXPECT_EQ(Object->Doubled(4), 9);
	EXPECT_FALSE(Object->IsReady());
}

TEST_F(ReflectionTest, FindFunctionSearchesOwnThenInterfacesThenSupers)
{
	UClass* Base = UReflectionTestBase::StaticClass();
	UClass* Derived = UReflectionTestDerived::StaticClass();
	UClass* Mask = UITestMask::StaticClass();
	const FName Name(TEXT("WhoAnswers"));

	EXPECT_EQ(Base->FindFunctionByName(Name)->GetOwnerClass(), Base);
	// Derived declares none: its interface's comes before its super's.
	EXPECT_EQ(Derived->FindFunctionByName(Name)->GetOwnerClass(), Mask);
	EXPECT_EQ(Derived->FindFunctionByName(Name, EIncludeSuperFlag::ExcludeSuper)->GetOwnerClass(), Mask);
	EXPECT_EQ(Base->FindFunctionByName(TEXT("MaskReact")), nullptr);

	// A content subclass with a function of its own finds that first; without one, the same order
	// applies one level up.
	UClass* WithOwn = MakeContentClass(Derived, TEXT("OwnAnswer"));
	UFunction* Own =
	    AddScriptFunction(WithOwn, Mask->FindFunctionByName(Name),
	                      [](UObject*, UFunction*, void* Parms)
	                      { static_cast<IITestMask::ITestMask_eventWhoAnswers_Parms*>(Parms)->ReturnValue = 3; });
	UClass* WithoutOwn = MakeContentClass(Derived, TEXT("NoAnswer"));
	EXPECT_EQ(WithOwn->FindFunctionByName(Name), Own);
	EXPECT_EQ(WithoutOwn->FindFunctionByName(Name)->GetOwnerClass(), Mask);
	EXPECT_EQ(WithoutOwn->FindFunctionByName(Name, EIncludeSuperFlag::ExcludeSuper), nullptr);

	UObject* Answering = Make<UObject>(WithOwn);
	EXPECT_EQ(IITestMask::Execute_WhoAnswers(Answering), 3);
	EXPECT_EQ(IITestMask::Execute_WhoAnswers(Make<UObject>(Derived)), 2);
}

TEST_F(ReflectionTest, NativeInterfaceIsReachedThroughCastAndItsDispatchers)
{
	UReflectionTestDerived* Object = Make<UReflectionTestDerived>();
	EXPECT_TRUE(Object->GetClass()->ImplementsInterface(UITestMask::StaticClass()));
	EXPECT_FALSE(Object->GetClass()->ImplementsInterface(UReflectionTestBase::StaticClass()));
	IITestMask* Native = Cast<IITestMask>(Object);
	ASSERT_NE(Native, nullptr);
	EXPECT_EQ(static_cast<IITestMask*>(Object), Native);
	EXPECT_EQ(Cast<UReflectionTestDerived>(Native), Object);
	EXPECT_EQ(Cast<UReflectionTestBase>(Object), Object);
	EXPECT_EQ(Cast<IITestMask>(Make<UReflectionTestBase>()), nullptr);
	EXPECT_EQ(IITestMask::Execute_WhoAnswers(Object), 2);
	EXPECT_FALSE(IITestMask::Execute_MaskReact(Object, 1.f)) << "no implementation: nothing runs, false";
}

TEST_F(ReflectionTest, InterfaceImplementedInContentHasNoNativePart)
{
	UClass* Content = MakeContentClass(UReflectionTestObject::StaticClass(), TEXT("MaskInContent"));
	Content->Interfaces.Emplace(UITestMask::StaticClass(), 0, true);
	float Seen = 0.f;
	AddScriptFunction(Content, UITestMask::StaticClass()->FindFunctionByName(TEXT("MaskReact")),
	                  [&Seen](UObject*, UFunction*, void* Parms)
	                  {
		                  auto& P = *static_cast<IITestMask::ITestMask_eventMaskReact_Parms*>(Parms);
		                  Seen = P.Strength;
		                  P.ReturnValue = true;
	                  });
	UObject* Object = Make<UObject>(Content);
	EXPECT_TRUE(Content->ImplementsInterface(UITestMask::StaticClass()));
	EXPECT_EQ(Object->GetNativeInterfaceAddress(UITestMask::StaticClass()), nullptr);
	EXPECT_EQ(Cast<IITestMask>(Object), nullptr);
	EXPECT_TRUE(IITestMask::Execute_MaskReact(Object, 0.25f));
	EXPECT_EQ(Seen, 0.25f);
}

TEST_F(ReflectionTest, SubclassOfReadsNullForAClassOutsideItsBase)
{
	TSubclassOf<UReflectionTestBase> Good = UReflectionTestDerived::StaticClass();
	TSubclassOf<UReflectionTestBase> Bad = UReflectionTestObject::StaticClass();
	TSubclassOf<UReflectionTestBase> Empty;
	EXPECT_EQ(*Good, UReflectionTestDerived::StaticClass());
	EXPECT_EQ(Good.Get(), UReflectionTestDerived::StaticClass());
	EXPECT_EQ(Good.GetDefaultObject(), GetDefault<UReflectionTestDerived>());
	EXPECT_EQ(*Bad, nullptr);
	EXPECT_EQ(Bad.GetDefaultObject(), nullptr);
	EXPECT_EQ(*Empty, nullptr);
	const TSubclassOf<UObject> Widened = Good;
	EXPECT_EQ(*Widened, UReflectionTestDerived::StaticClass());
	EXPECT_TRUE(Good == TSubclassOf<UReflectionTestBase>(UReflectionTestDerived::StaticClass()));
	EXPECT_FALSE(Good == Empty);
	EXPECT_TRUE(Good == UReflectionTestDerived::StaticClass());
	EXPECT_TRUE(Bad == nullptr) << "compared through the filtered class";
}

TEST_F(ReflectionTest, DefaultSubobjectsFollowTheDerivedClassOverrides)
{
	UReflectionTestOwner* Owner = Make<UReflectionTestOwner>();
	ASSERT_NE(Owner->Part, nullptr);
	ASSERT_NE(Owner->Extra, nullptr);
	EXPECT_EQ(Owner->Part->GetClass(), UReflectionTestPart::StaticClass());
	EXPECT_EQ(Owner->Part->GetOuter(), Owner);
	EXPECT_EQ(Owner->Part->GetFName(), UReflectionTestOwner::PartName);
	EXPECT_TRUE(Owner->Part->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_FALSE(Owner->Part->HasAnyFlags(RF_ArchetypeObject));

	UReflectionTestOwnerDerived* Derived = Make<UReflectionTestOwnerDerived>();
	ASSERT_NE(Derived->Part, nullptr);
	EXPECT_EQ(Derived->Part->GetClass(), UReflectionTestSpecialPart::StaticClass());
	EXPECT_EQ(Derived->Extra, nullptr);

	const UReflectionTestOwner* Defaults = GetDefault<UReflectionTestOwner>();
	ASSERT_NE(Defaults->Part, nullptr);
	EXPECT_TRUE(Defaults->Part->HasAllFlags(EObjectFlags(RF_DefaultSubObject | RF_ArchetypeObject)));

	for (UObject* Subobject : {(UObject*)Owner->Part, (UObject*)Owner->Extra, (UObject*)Derived->Part})
	{
		Made.Insert(Subobject, 0);
	}
}

namespace
{
// A class of classes whose defaults step records what it saw, as content classes apply their
// defaults between the native constructor and PostInitProperties.
class UDefaultsTestClass : public UClass
{
public:
	typedef UDefaultsTestClass ThisClass;
	typedef UClass Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UDefaultsTestClass>(X); }

	virtual void InitPropertiesFromClassDefaults(UObject* Object) const override
	{
		Super::InitPropertiesFromClassDefaults(Object);
		UReflectionTestObject* Target = static_cast<UReflectionTestObject*>(Object);
		ConfiguredBefore = Target->Configured;
		Target->Configured = 99;
	}

	mutable int32 ConfiguredBefore = -1;
};

UClass* Z_Construct_UClass_UDefaultsTestClass()
{
	using namespace UE4CodeGen_Private;
	static const FClassParams Params = {"UDefaultsTestClass",
	                                    "/Script/MOXUTests",
	                                    &UClass::StaticClass,
	                                    CLASS_None,
	                                    nullptr,
	                                    int32(sizeof(UDefaultsTestClass)),
	                                    int32(alignof(UDefaultsTestClass)),
	                                    &UDefaultsTestClass::__DefaultConstructor,
	                                    nullptr,
	                                    nullptr,
	                                    0,
	                                    nullptr,
	                                    0,
	                                    nullptr,
	                                    0};
	static UClass* Singleton = nullptr;
	return ConstructUClass(Singleton, Params);
}

UClass* UDefaultsTestClass::StaticClass()
{
	return Z_Construct_UClass_UDefaultsTestClass();
}
}

TEST_F(ReflectionTest, ClassDefaultsApplyAfterTheConstructorAndBeforePostInitProperties)
{
	UClass* Content = MakeContentClass(UReflectionTestObject::StaticClass(), TEXT("DefaultsContent"),
	                                   UDefaultsTestClass::StaticClass());
	ASSERT_EQ(Content->GetClass(), UDefaultsTestClass::StaticClass());
	UReflectionTestObject* Object = Make<UReflectionTestObject>(Content);
	EXPECT_EQ(static_cast<UDefaultsTestClass*>(Content)->ConfiguredBefore, 7);
	EXPECT_EQ(Object->Configured, 99);
	EXPECT_EQ(Object->ConfiguredAtPostInit, 99);
	EXPECT_EQ(Content->GetDefaultObject<UReflectionTestObject>()->Configured, 99);
}

using ReflectionDeathTest = ReflectionTest;

TEST_F(ReflectionDeathTest, MissingFunctionIsFatalNamingClassAndFunction)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UReflectionTestObject* Object = Make<UReflectionTestObject>();
	EXPECT_DEATH(Object->FindFunctionChecked(TEXT("NoSuchFunction")),
	             "Failed to find function NoSuchFunction in class ReflectionTestObject");
}

TEST_F(ReflectionDeathTest, CastCheckedOfTheWrongClassIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UReflectionTestObject* Object = Make<UReflectionTestObject>();
	EXPECT_DEATH(CastChecked<UReflectionTestBase>(Object), "to ReflectionTestBase failed");
}

TEST_F(ReflectionDeathTest, InterfaceEventMemberMustNotBeCalledDirectly)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UReflectionTestDerived* Object = Make<UReflectionTestDerived>();
	EXPECT_DEATH(static_cast<IITestMask*>(Object)->MaskReact(1.f), "Call Execute_MaskReact instead");
}
