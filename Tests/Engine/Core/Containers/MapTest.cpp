#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

namespace
{
template <typename KeyType, typename ValueType>
TArray<KeyType> KeysOf(const TMap<KeyType, ValueType>& Map)
{
	TArray<KeyType> Keys;
	Map.GenerateKeyArray(Keys);
	return Keys;
}
}

TEST(Map, IteratesInInsertionOrderAndReplacesInPlace)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("c"), 1);
	Map.Add(TEXT("a"), 2);
	Map.Add(TEXT("b"), 3);
	Map.Add(TEXT("a"), 20);
	EXPECT_EQ(Map.Num(), 3);
	EXPECT_EQ(KeysOf(Map), (TArray<FString>{TEXT("c"), TEXT("a"), TEXT("b")}));
	EXPECT_EQ(Map.FindRef(TEXT("a")), 20);

	EXPECT_EQ(Map.Remove(TEXT("c")), 1);
	EXPECT_EQ(Map.Remove(TEXT("c")), 0);
	Map.Add(TEXT("c"), 4);
	EXPECT_EQ(KeysOf(Map), (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}));

	int32 Index = 0;
	for (const TPair<FString, int32>& Pair : Map)
	{
		EXPECT_EQ(Pair.Key, Map.GetPairAt(Index).Key);
		EXPECT_EQ(&Pair.Value, &Map.GetPairAt(Index).Value);
		++Index;
	}
	EXPECT_EQ(Index, 3);
	TArray<int32> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, (TArray<int32>{20, 3, 4}));
}

TEST(Map, LookupForms)
{
	TMap<FName, int32> Map;
	Map.Add(TEXT("Jump"), 1);
	// FName keys match regardless of case.
	ASSERT_NE(Map.Find(TEXT("JUMP")), nullptr);
	EXPECT_EQ(*Map.Find(TEXT("jump")), 1);
	EXPECT_EQ(Map.Find(TEXT("Run")), nullptr);
	EXPECT_EQ(Map.FindRef(TEXT("Run")), 0);
	EXPECT_FALSE(Map.Contains(TEXT("Run")));

	int32& Added = Map.FindOrAdd(TEXT("Run"));
	EXPECT_EQ(Added, 0);
	Added = 5;
	EXPECT_EQ(Map.FindChecked(TEXT("Run")), 5);
	EXPECT_EQ(Map.FindOrAdd(TEXT("Jump")), 1);
	ASSERT_NE(Map.FindKey(5), nullptr);
	EXPECT_EQ(*Map.FindKey(5), FName(TEXT("Run")));

	int32 Removed = 0;
	EXPECT_TRUE(Map.RemoveAndCopyValue(TEXT("Jump"), Removed));
	EXPECT_EQ(Removed, 1);
	EXPECT_EQ(Map.Num(), 1);
}

TEST(Map, ManyKeysSurviveRehashingAndRemoval)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 1000; ++Key)
	{
		Map.Add(Key * 7, Key);
	}
	for (int32 Key = 0; Key < 1000; Key += 2)
	{
		ASSERT_EQ(Map.Remove(Key * 7), 1);
	}
	ASSERT_EQ(Map.Num(), 500);
	for (int32 Key = 0; Key < 1000; ++Key)
	{
		const int32* Value = Map.Find(Key * 7);
		if (Key % 2 == 0)
		{
			ASSERT_EQ(Value, nullptr);
		}
		else
		{
			ASSERT_NE(Value, nullptr);
			ASSERT_EQ(*Value, Key);
		}
	}
	EXPECT_EQ(Map.GetPairAt(0).Key, 7);
}

TEST(Map, IteratorRemovesCurrentAndSortsReorder)
{
	TMap<int32, FString> Map = {{3, TEXT("c")}, {1, TEXT("a")}, {2, TEXT("b")}, {4, TEXT("d")}};
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Key() % 2 == 0)
		{
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(KeysOf(Map), (TArray<int32>{3, 1}));
	Map.Add(0, TEXT("z"));
	Map.KeySort([](int32 A, int32 B) { return A < B; });
	EXPECT_EQ(KeysOf(Map), (TArray<int32>{0, 1, 3}));
	EXPECT_EQ(Map.FindRef(3), TEXT("c"));
}

TEST(Set, UniqueElementsInInsertionOrder)
{
	TSet<FString> Set;
	bool bAlreadyInSet = true;
	Set.Add(TEXT("b"), &bAlreadyInSet);
	EXPECT_FALSE(bAlreadyInSet);
	Set.Add(TEXT("a"));
	Set.Add(TEXT("b"), &bAlreadyInSet);
	EXPECT_TRUE(bAlreadyInSet);
	EXPECT_EQ(Set.Num(), 2);
	EXPECT_EQ(Set.Array(), (TArray<FString>{TEXT("b"), TEXT("a")}));
	EXPECT_TRUE(Set.Contains(TEXT("a")));
	EXPECT_EQ(Set.Remove(TEXT("b")), 1);
	EXPECT_FALSE(Set.Contains(TEXT("b")));
	EXPECT_NE(Set.Find(TEXT("a")), nullptr);
}
