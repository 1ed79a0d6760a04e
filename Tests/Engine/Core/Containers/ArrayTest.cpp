#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Array, AddFindRemoveKeepOrder)
{
	TArray<int32> Values = {5, 1, 5, 3};
	EXPECT_EQ(Values.Add(7), 4);
	EXPECT_EQ(Values.Num(), 5);
	EXPECT_EQ(Values.Find(5), 0);
	EXPECT_EQ(Values.FindLast(5), 2);
	EXPECT_EQ(Values.Find(42), INDEX_NONE);
	EXPECT_TRUE(Values.Contains(3));
	EXPECT_EQ(Values.AddUnique(3), 3);
	EXPECT_EQ(Values.Num(), 5);

	EXPECT_EQ(Values.Remove(5), 2);
	EXPECT_EQ(Values, (TArray<int32>{1, 3, 7}));
	EXPECT_EQ(Values.RemoveSingle(42), 0);
	Values.Insert(9, 1);
	EXPECT_EQ(Values, (TArray<int32>{1, 9, 3, 7}));
	Values.RemoveAt(0, 2);
	EXPECT_EQ(Values, (TArray<int32>{3, 7}));
	EXPECT_EQ(Values.Pop(), 7);
	EXPECT_EQ(Values.Last(), 3);
	EXPECT_EQ(Values.RemoveAll([](int32 V) { return V == 3; }), 1);
	EXPECT_TRUE(Values.IsEmpty());
}

TEST(Array, GrowthKeepsElementsAndAddingAnElementOfItselfIsSafe)
{
	TArray<FString> Strings;
	Strings.Add(TEXT("first"));
	for (int32 Index = 0; Index < 100; ++Index)
	{
		// The argument refers into the storage that this Add may reallocate.
		Strings.Add(Strings[0]);
	}
	ASSERT_EQ(Strings.Num(), 101);
	for (const FString& String : Strings)
	{
		EXPECT_EQ(String, TEXT("first"));
	}
	Strings.Insert(Strings[50], 0);
	EXPECT_EQ(Strings[0], TEXT("first"));
}

TEST(Array, BoolElementsAreAddressable)
{
	TArray<bool> Flags;
	Flags.Add(true);
	Flags.AddZeroed(2);
	bool* First = &Flags[0];
	EXPECT_TRUE(*First);
	EXPECT_EQ(Flags.GetData(), First);
	*(Flags.GetData() + 2) = true;
	EXPECT_EQ(Flags, (TArray<bool>{true, false, true}));
}

TEST(Array, SizingAndDefaults)
{
	TArray<int32> Values;
	Values.SetNum(3);
	EXPECT_EQ(Values, (TArray<int32>{0, 0, 0}));
	EXPECT_EQ(Values.AddDefaulted(2), 3);
	Values.SetNumZeroed(1);
	EXPECT_EQ(Values.Num(), 1);
	Values.Reserve(64);
	EXPECT_GE(Values.Max(), 64);
	Values.Reset();
	EXPECT_EQ(Values.Num(), 0);
	EXPECT_GE(Values.Max(), 64);
	Values.Empty();
	EXPECT_EQ(Values.Max(), 0);
}

TEST(Array, MoveOnlyElementsAndPredicates)
{
	TArray<std::unique_ptr<int32>> Owned;
	for (int32 Index = 0; Index < 10; ++Index)
	{
		Owned.Emplace(new int32(Index));
	}
	Owned.RemoveAt(2);
	Owned.Insert(std::make_unique<int32>(42), 0);
	ASSERT_EQ(Owned.Num(), 10);
	EXPECT_EQ(*Owned[0], 42);
	EXPECT_EQ(*Owned[3], 3);
	const std::unique_ptr<int32>* Found =
	    Owned.FindByPredicate([](const std::unique_ptr<int32>& P) { return *P == 7; });
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Owned.IndexOfByPredicate([](const std::unique_ptr<int32>& P) { return *P == 7; }), 7);
	TArray<std::unique_ptr<int32>> Moved = MoveTemp(Owned);
	EXPECT_EQ(Moved.Num(), 10);
	EXPECT_EQ(Owned.Num(), 0);
}

TEST(Array, SortDereferencesPointersAndStableSortKeepsTies)
{
	int32 A = 3, B = 1, C = 2;
	TArray<int32*> Pointers = {&A, &B, &C};
	Pointers.Sort();
	EXPECT_EQ(Pointers, (TArray<int32*>{&B, &C, &A}));

	struct FItem
	{
		int32 Key;
		int32 Order;
	};
	TArray<FItem> Items = {{2, 0}, {1, 1}, {2, 2}, {1, 3}};
	Items.StableSort([](const FItem& X, const FItem& Y) { return X.Key < Y.Key; });
	EXPECT_EQ(Items[0].Order, 1);
	EXPECT_EQ(Items[1].Order, 3);
	EXPECT_EQ(Items[2].Order, 0);
	EXPECT_EQ(Items[3].Order, 2);
}

TEST(Array, IteratorRemovesCurrent)
{
	TArray<int32> Values = {1, 2, 3, 4, 5, 6};
	for (auto It = Values.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Values, (TArray<int32>{1, 3, 5}));
}

TEST(ArrayDeathTest, IndexOutOfBoundsIsFatal)
{
	TArray<int32> Values = {1, 2};
	EXPECT_DEATH(Values[2] = 0, "Array index out of bounds: 2 from an array of size 2");
	EXPECT_DEATH(Values.RemoveAt(1, 2), "Assertion failed");
}
