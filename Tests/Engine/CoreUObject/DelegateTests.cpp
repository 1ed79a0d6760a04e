// Dynamic multicast delegates: binding by name, broadcasting through ProcessEvent.

#include <gtest/gtest.h>

#include "CoreUObjectTestHelpers.h"
#include "ReflectionTestObject.h"
#include "UObject/CoreUObjectDelegates.h"

using namespace CoreUObjectTests;

namespace
{
class DelegateTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EnsureUObjectsLoaded();
		Source = Make();
	}

	void TearDown() override
	{
		// Some tests free their objects themselves.
		for (const TWeakObjectPtr<UObject>& Object : Made)
		{
			if (UObject* Live = Object.Get(true))
			{
				FreeObjectImmediately(Live);
			}
		}
	}

	UReflectionTestObject* Make()
	{
		UReflectionTestObject* Object = NewObject<UReflectionTestObject>(GetTestContentPackage());
		Made.Add(Object);
		return Object;
	}

	UReflectionTestObject* Source = nullptr;
	TArray<TWeakObjectPtr<UObject>> Made;
};
}

TEST_F(DelegateTest, BroadcastCallsBindingsInOrder)
{
	UReflectionTestObject* A = Make();
	UReflectionTestObject* B = Make();
	EXPECT_FALSE(Source->OnValue.IsBound());
	Source->OnValue.AddDynamic(A, &UReflectionTestObject::HandleValue);
	Source->OnValue.AddDynamic(B, &UReflectionTestObject::HandleValueAgain);
	Source->OnValue.AddDynamic(A, &UReflectionTestObject::HandleValueAgain);
	EXPECT_TRUE(Source->OnValue.IsBound());
	EXPECT_TRUE(Source->OnValue.IsAlreadyBound(B, &UReflectionTestObject::HandleValueAgain));
	EXPECT_FALSE(Source->OnValue.IsAlreadyBound(B, &UReflectionTestObject::HandleValue));

	Source->OnValue.Broadcast(5);
	EXPECT_EQ(A->Received, TArray<int32>({5, -5}));
	EXPECT_EQ(B->Received, TArray<int32>({-5}));
}

TEST_F(DelegateTest, DelegatesOfNoAndOfSeveralParametersPassThemOn)
{
	UReflectionTestObject* Listener = Make();
	Source->OnPing.AddDynamic(Listener, &UReflectionTestObject::HandlePing);
	Source->OnPair.AddDynamic(Listener, &UReflectionTestObject::HandlePair);
	Source->OnPing.Broadcast();
	Source->OnPair.Broadcast(FVector(12.f, 0.f, 0.f), FName(TEXT("Pair")));
	EXPECT_EQ(Listener->Received, TArray<int32>({0, 12, 1}));
}

TEST_F(DelegateTest, BroadcastSkipsFreedAndPendingKillObjects)
{
	UReflectionTestObject* Live = Make();
	UReflectionTestObject* Dying = Make();
	UReflectionTestObject* Freed = Make();
	for (UReflectionTestObject* Listener : {Live, Dying, Freed})
	{
		Source->OnValue.AddDynamic(Listener, &UReflectionTestObject::HandleValue);
	}
	Dying->MarkPendingKill();
	FreeObjectImmediately(Freed);
	// The freed slot taken by a new object must not receive the old binding.
	UReflectionTestObject* Reuser = Make();

	Source->OnValue.Broadcast(1);
	EXPECT_EQ(Live->Received, TArray<int32>({1}));
	EXPECT_TRUE(Dying->Received.IsEmpty());
	EXPECT_TRUE(Reuser->Received.IsEmpty());
}

TEST_F(DelegateTest, RemoveTakesOutOneBindingAndRemoveAllEveryBindingOfAnObject)
{
	UReflectionTestObject* A = Make();
	UReflectionTestObject* B = Make();
	Source->OnValue.AddDynamic(A, &UReflectionTestObject::HandleValue);
	Source->OnValue.AddDynamic(A, &UReflectionTestObject::HandleValueAgain);
	Source->OnValue.AddDynamic(B, &UReflectionTestObject::HandleValue);

	Source->OnValue.RemoveDynamic(A, &UReflectionTestObject::HandleValue);
	Source->OnValue.Broadcast(2);
	EXPECT_EQ(A->Received, TArray<int32>({-2}));
	EXPECT_EQ(B->Received, TArray<int32>({2}));

	Source->OnValue.RemoveAll(A);
	Source->OnValue.Broadcast(3);
	EXPECT_EQ(A->Received, TArray<int32>({-2}));
	EXPECT_EQ(B->Received, TArray<int32>({2, 3}));

	Source->OnValue.Clear();
	EXPECT_FALSE(Source->OnValue.IsBound());
	Source->OnValue.Broadcast(4);
	EXPECT_EQ(B->Received, TArray<int32>({2, 3}));
}

TEST_F(DelegateTest, AddUniqueAddsOnceAndDropsBindingsOfFreedObjects)
{
	UReflectionTestObject* A = Make();
	UReflectionTestObject* Gone = Make();
	Source->OnValue.AddDynamic(Gone, &UReflectionTestObject::HandleValue);
	FreeObjectImmediately(Gone);
	Source->OnValue.AddUniqueDynamic(A, &UReflectionTestObject::HandleValue);
	Source->OnValue.AddUniqueDynamic(A, &UReflectionTestObject::HandleValue);
	EXPECT_EQ(Source->OnValue.GetInvocationList().Num(), 1);
	Source->OnValue.Broadcast(6);
	EXPECT_EQ(A->Received, TArray<int32>({6}));
}

TEST_F(DelegateTest, EachBindingGetsItsOwnCopyOfTheParameters)
{
	// A content handler that writes into its record must not change what the next binding gets.
	UClass* Content = MakeContentClass(UReflectionTestObject::StaticClass(), TEXT("RecordWriter"));
	TArray<int32> Seen;
	AddScriptFunction(Content, UReflectionTestObject::StaticClass()->FindFunctionByName(TEXT("HandleValue")),
	                  [&Seen](UObject*, UFunction*, void* Parms)
	                  {
		                  int32& Value = *static_cast<int32*>(Parms);
		                  Seen.Add(Value);
		                  Value = 1000;
	                  });
	UReflectionTestObject* First = NewObject<UReflectionTestObject>(GetTestContentPackage(), Content);
	UReflectionTestObject* Second = NewObject<UReflectionTestObject>(GetTestContentPackage(), Content);
	Made.Add(First);
	Made.Add(Second);
	Source->OnValue.AddDynamic(First, &UReflectionTestObject::HandleValue);
	Source->OnValue.AddDynamic(Second, &UReflectionTestObject::HandleValue);
	Source->OnValue.Broadcast(8);
	EXPECT_EQ(Seen, TArray<int32>({8, 8}));
}

TEST_F(DelegateTest, BindingsAddedOrRemovedDuringABroadcastTakeEffectNextTime)
{
	UClass* Content = MakeContentClass(UReflectionTestObject::StaticClass(), TEXT("Rebinder"));
	UReflectionTestObject* Late = Make();
	int32 Calls = 0;
	AddScriptFunction(Content, UReflectionTestObject::StaticClass()->FindFunctionByName(TEXT("HandleValue")),
	                  [this, Late, &Calls](UObject* Self, UFunction*, void*)
	                  {
		                  ++Calls;
		                  Source->OnValue.RemoveAll(Self);
		                  Source->OnValue.AddDynamic(Late, &UReflectionTestObject::HandleValue);
	                  });
	UReflectionTestObject* Rebinder = NewObject<UReflectionTestObject>(GetTestContentPackage(), Content);
	Made.Add(Rebinder);
	Source->OnValue.AddDynamic(Rebinder, &UReflectionTestObject::HandleValue);
	Source->OnValue.Broadcast(1);
	EXPECT_EQ(Calls, 1);
	EXPECT_TRUE(Late->Received.IsEmpty());
	Source->OnValue.Broadcast(2);
	EXPECT_EQ(Calls, 1);
	EXPECT_EQ(Late->Received, TArray<int32>({2}));
}

TEST_F(DelegateTest, ObserverSeesTheOwnerPropertyAndSignatureOfABroadcast)
{
	TArray<FMulticastDelegateBroadcast> Broadcasts;
	FCoreUObjectDelegates::OnMulticastDelegateBroadcast = [&Broadcasts](const FMulticastDelegateBroadcast& B)
	{
		Broadcasts.Add(B);
	};
	Source->OnValue.Broadcast(9);
	FOnReflectionTestValue Local;
	Local.Broadcast(10);
	FCoreUObjectDelegates::OnMulticastDelegateBroadcast = nullptr;

	ASSERT_EQ(Broadcasts.Num(), 2);
	EXPECT_EQ(Broadcasts[0].Owner, Source);
	ASSERT_NE(Broadcasts[0].Property, nullptr);
	EXPECT_EQ(Broadcasts[0].Property->GetName(), TEXT("OnValue"));
	EXPECT_EQ(Broadcasts[0].Signature, FOnReflectionTestValue::StaticSignature());
	EXPECT_EQ(Broadcasts[0].Delegate, &Source->OnValue);
	EXPECT_EQ(Broadcasts[1].Owner, nullptr);
	EXPECT_EQ(Broadcasts[1].Signature, nullptr);
}

TEST_F(DelegateTest, ObserverSeesBlueprintEventsOnly)
{
	TArray<FString> Events;
	FCoreUObjectDelegates::OnProcessBlueprintEvent = [&Events](UObject*, UFunction* Function, void*)
	{
		Events.Add(Function->GetName());
	};
	Source->ComputeScore(1.f);
	Source->Doubled(1);
	UReflectionTestObject* Listener = Make();
	Source->OnValue.AddDynamic(Listener, &UReflectionTestObject::HandleValue);
	Source->OnValue.Broadcast(1);
	FCoreUObjectDelegates::OnProcessBlueprintEvent = nullptr;
	EXPECT_EQ(Events, TArray<FString>({TEXT("ComputeScore"), TEXT("Doubled")}));
}

using DelegateDeathTest = DelegateTest;

TEST_F(DelegateDeathTest, BindingAFunctionOfAnotherSignatureIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UReflectionTestObject* Listener = Make();
	// The member pointer passes the compile-time check; the name it binds by is of another signature.
	EXPECT_DEATH(Source->OnValue.__Internal_AddDynamic(Listener, &UReflectionTestObject::HandleValue,
	                                                   FName(TEXT("HandleFloat"))),
	             "OnReflectionTestValue__DelegateSignature.*HandleFloat.*ReflectionTestObject.*parameters differ");
}

TEST_F(DelegateDeathTest, BindingAFunctionThatIsNotReflectedIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	UReflectionTestObject* Listener = Make();
	EXPECT_DEATH(Source->OnValue.AddDynamic(Listener, &UReflectionTestObject::HandleNotReflected),
	             "HandleNotReflected.*ReflectionTestObject.*no reflected function");
}
