// Making, naming, finding and freeing objects; weak pointers; the zero fill.

#include <gtest/gtest.h>

#include "CoreUObjectTestHelpers.h"
#include "ReflectionTestAbstract.h"
#include "ReflectionTestConcrete.h"
#include "ReflectionTestObject.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"
#include "UObject/WeakObjectPtrTemplates.h"

using namespace CoreUObjectTests;

namespace
{
class ObjectLifetimeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EnsureUObjectsLoaded();
		Outer = CreatePackage(nullptr, TEXT("/Game/ObjectLifetimeTest"));
	}

	UReflectionTestObject* Make(FName Name = NAME_None) { return NewObject<UReflectionTestObject>(Outer, Name); }

	UPackage* Outer = nullptr;
};
}

TEST_F(ObjectLifetimeTest, NewObjectRunsTheConstructorAndKnowsItsPlace)
{
	UReflectionTestObject* Object = Make(TEXT("Named"));
	EXPECT_EQ(Object->GetClass(), UReflectionTestObject::StaticClass());
	EXPECT_EQ(Object->GetOuter(), Outer);
	EXPECT_EQ(Object->GetName(), TEXT("Named"));
	EXPECT_EQ(Object->GetPathName(), TEXT("/Game/ObjectLifetimeTest.Named"));
	EXPECT_EQ(Object->GetOutermost(), Outer);
	EXPECT_EQ(Object->Configured, 7);
	EXPECT_EQ(Object->ConfiguredAtPostInit, 7);
	EXPECT_TRUE(Object->IsValidLowLevel());
	EXPECT_TRUE(IsValid(Object));
	EXPECT_EQ(FindObject<UReflectionTestObject>(Outer, TEXT("Named")), Object);
	EXPECT_EQ(FindObject<UReflectionTestObject>(nullptr, TEXT("/Game/ObjectLifetimeTest.Named")), Object);
	EXPECT_EQ(FindObject<UPackage>(Outer, TEXT("Named")), nullptr) << "found with the wrong class";
	FreeObjectImmediately(Object);
}

TEST_F(ObjectLifetimeTest, UnnamedObjectsGetTheClassNameAndACounter)
{
	UReflectionTestObject* First = Make();
	UReflectionTestObject* Second = Make();
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("ReflectionTestObject_")));
	EXPECT_NE(First->GetFName(), Second->GetFName());
	FreeObjectImmediately(First);
	FreeObjectImmediately(Second);
}

TEST_F(ObjectLifetimeTest, SubobjectPathsUseAColonBelowTheTopLevelObject)
{
	UReflectionTestObject* Top = Make(TEXT("Top"));
	UReflectionTestObject* Sub = NewObject<UReflectionTestObject>(Top, TEXT("Sub"));
	UReflectionTestObject* Inner = NewObject<UReflectionTestObject>(Sub, TEXT("Inner"));
	EXPECT_EQ(Inner->GetPathName(), TEXT("/Game/ObjectLifetimeTest.Top:Sub.Inner"));
	EXPECT_EQ(Inner->GetTypedOuter<UPackage>(), Outer);
	EXPECT_TRUE(Inner->IsIn(Top));
	EXPECT_EQ(FindObject<UReflectionTestObject>(nullptr, TEXT("/Game/ObjectLifetimeTest.Top:Sub.Inner")), Inner);
	FreeObjectImmediately(Inner);
	FreeObjectImmediately(Sub);
	FreeObjectImmediately(Top);
}

TEST_F(ObjectLifetimeTest, ObjectsWithOuterListEachObjectAfterItsOuter)
{
	// A slot freed before the inner object is made puts the inner below its outer in slot order.
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/ObjectLifetimeTest/WithOuter"));
	UReflectionTestObject* Placeholder = Make();
	UReflectionTestObject* Top = NewObject<UReflectionTestObject>(Package, TEXT("Top"));
	FreeObjectImmediately(Placeholder);
	UReflectionTestObject* Inner = NewObject<UReflectionTestObject>(Top, TEXT("Inner"));
	ASSERT_LT(Inner->GetUniqueID(), Top->GetUniqueID());

	TArray<UObject*> Nested;
	GetObjectsWithOuter(Package, Nested);
	EXPECT_EQ(Nested, TArray<UObject*>({Top, Inner}));
	TArray<UObject*> Direct;
	GetObjectsWithOuter(Package, Direct, false);
	EXPECT_EQ(Direct, TArray<UObject*>({Top}));
	FreeObjectImmediately(Inner);
	FreeObjectImmediately(Top);
}

TEST_F(ObjectLifetimeTest, ClassesAreFoundByRegisteredNameInAnyPackage)
{
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("ReflectionTestObject")), UReflectionTestObject::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/MOXUTests.ReflectionTestObject")),
	          UReflectionTestObject::StaticClass());
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("UReflectionTestObject")), nullptr);
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("Object")), UObject::StaticClass());
}

TEST_F(ObjectLifetimeTest, MembersTheConstructorLeavesAloneReadZero)
{
	// Dirty memory of the same size first, so the allocator hands back used memory.
	for (int32 Round = 0; Round < 4; ++Round)
	{
		UReflectionTestObject* Dirty = Make();
		Dirty->Untouched = 0x5A5A5A5A;
		Dirty->UntouchedFloat = 3.5f;
		Dirty->UntouchedObject = Dirty;
		Dirty->UntouchedNative = -1;
		FreeObjectImmediately(Dirty);
	}
	UReflectionTestObject* Fresh = Make();
	EXPECT_EQ(Fresh->Untouched, 0);
	EXPECT_EQ(Fresh->UntouchedFloat, 0.f);
	EXPECT_EQ(Fresh->UntouchedObject, nullptr);
	EXPECT_EQ(Fresh->UntouchedNative, 0);
	FreeObjectImmediately(Fresh);
}

TEST_F(ObjectLifetimeTest, WeakPointerReadsNullOnceTheObjectIsFreedAndAfterItsSlotIsReused)
{
	UReflectionTestObject* Object = Make();
	TWeakObjectPtr<UReflectionTestObject> Weak(Object);
	const TWeakObjectPtr<UReflectionTestObject> Copy = Weak;
	EXPECT_EQ(Weak.Get(), Object);
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_FALSE(Weak.IsStale());
	EXPECT_EQ(Weak, Copy);
	EXPECT_EQ(GetTypeHash(Weak), GetTypeHash(Copy));

	const uint32 Slot = Object->GetUniqueID();
	FreeObjectImmediately(Object);
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Weak.IsStale());

	UReflectionTestObject* Reuser = Make();
	ASSERT_EQ(Reuser->GetUniqueID(), Slot) << "freed slots are reused, most recent first";
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_NE(Weak, TWeakObjectPtr<UReflectionTestObject>(Reuser));

	Weak.Reset();
	EXPECT_FALSE(Weak.IsStale());
	EXPECT_TRUE(Weak.IsExplicitlyNull());
	FreeObjectImmediately(Reuser);
}

TEST_F(ObjectLifetimeTest, PendingKillObjectsAreInvalidButStillThere)
{
	UReflectionTestObject* Object = Make();
	TWeakObjectPtr<UObject> Weak(Object);
	Object->MarkPendingKill();
	EXPECT_TRUE(Object->IsPendingKill());
	EXPECT_TRUE(Object->IsPendingKillOrUnreachable());
	EXPECT_FALSE(IsValid(Object));
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(Weak.Get(true), Object);
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_FALSE(Weak.IsStale(false));
	FreeObjectImmediately(Object);
	EXPECT_EQ(Weak.Get(true), nullptr);
}

TEST_F(ObjectLifetimeTest, DefaultNullWeakPointerIsNotStale)
{
	TWeakObjectPtr<UReflectionTestObject> Weak;
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_FALSE(Weak.IsStale());
	EXPECT_EQ(Weak, TWeakObjectPtr<UReflectionTestObject>(nullptr));
}

TEST_F(ObjectLifetimeTest, ObjectIteratorSkipsDefaultObjectsAndFreedObjects)
{
	UReflectionTestObject* Kept = Make();
	UReflectionTestObject* Freed = Make();
	FreeObjectImmediately(Freed);
	TArray<UReflectionTestObject*> Seen;
	for (TObjectIterator<UReflectionTestObject> It; It; ++It)
	{
		Seen.Add(*It);
	}
	EXPECT_TRUE(Seen.Contains(Kept));
	EXPECT_FALSE(Seen.Contains(Freed));
	EXPECT_FALSE(Seen.Contains(GetDefault<UReflectionTestObject>()));
	FreeObjectImmediately(Kept);
}

TEST_F(ObjectLifetimeTest, DefaultObjectIsMadeOnceWithItsFlags)
{
	const UReflectionTestObject* Defaults = GetDefault<UReflectionTestObject>();
	EXPECT_EQ(Defaults, UReflectionTestObject::StaticClass()->GetDefaultObject());
	EXPECT_EQ(GetMutableDefault<UReflectionTestObject>(), Defaults);
	EXPECT_TRUE(Defaults->HasAllFlags(EObjectFlags(RF_ClassDefaultObject | RF_ArchetypeObject)));
	EXPECT_EQ(Defaults->GetName(), TEXT("Default__ReflectionTestObject"));
	EXPECT_EQ(Defaults->Configured, 7);
}

TEST_F(ObjectLifetimeTest, TemplateValuesReplaceTheClassDefaults)
{
	UReflectionTestObject* Template = Make();
	Template->Configured = 41;
	Template->Untouched = 3;
	Template->UntouchedNative = 5;
	UReflectionTestObject* Copy =
	    NewObject<UReflectionTestObject>(Outer, UReflectionTestObject::StaticClass(), NAME_None, RF_NoFlags, Template);
	EXPECT_EQ(Copy->Configured, 41);
	EXPECT_EQ(Copy->ConfiguredAtPostInit, 41);
	EXPECT_EQ(Copy->Untouched, 3);
	EXPECT_EQ(Copy->UntouchedNative, 0) << "only reflected properties are copied";
	FreeObjectImmediately(Copy);
	FreeObjectImmediately(Template);
}

TEST_F(ObjectLifetimeTest, AbstractClassHasADefaultObjectAndConcreteSubclassesHaveInstances)
{
	EXPECT_TRUE(UReflectionTestAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_NE(GetDefault<UReflectionTestAbstract>(), nullptr);
	EXPECT_FALSE(UReflectionTestConcrete::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	UReflectionTestConcrete* Concrete = NewObject<UReflectionTestConcrete>(Outer);
	EXPECT_TRUE(Concrete->IsA<UReflectionTestAbstract>());
	FreeObjectImmediately(Concrete);
}

using ObjectLifetimeDeathTest = ObjectLifetimeTest;

TEST_F(ObjectLifetimeDeathTest, NewObjectOfAnAbstractClassIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(NewObject<UReflectionTestAbstract>(Outer), "ReflectionTestAbstract is abstract");
}

TEST_F(ObjectLifetimeDeathTest, ObjectsOtherThanPackagesNeedAnOuter)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(NewObject<UReflectionTestObject>(nullptr), "needs an outer");
}

TEST_F(ObjectLifetimeDeathTest, ANameTakenInTheOuterIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UReflectionTestObject* Object = Make(TEXT("Taken"));
	EXPECT_DEATH(Make(TEXT("Taken")), "Taken already exists");
	FreeObjectImmediately(Object);
}

TEST_F(ObjectLifetimeDeathTest, InitializerOutsideAConstructorIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(FObjectInitializer::Get(), "only valid inside a UObject constructor");
}
