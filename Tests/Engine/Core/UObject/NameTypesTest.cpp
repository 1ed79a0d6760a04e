#include "UObject/NameTypes.h"

#include "Containers/Map.h"

#include <gtest/gtest.h>

namespace
{
// Made during static initialisation, before main and before any test runs.
const FName GStaticInitName(TEXT("NameTest_StaticInit"));
const FName GStaticInitNone;
}

// Names compare without case but keep the spelling they were made from, so registered names read
// exactly as declared.
TEST(Name, CaseInsensitiveAndCasePreserving)
{
	const FName First(TEXT("NameTest_Jump"));
	const FName Second(TEXT("NAMETEST_JUMP"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
	EXPECT_EQ(First.ToString(), TEXT("NameTest_Jump"));
	EXPECT_EQ(Second.ToString(), TEXT("NAMETEST_JUMP"));
	EXPECT_FALSE(First.IsEqualCaseSensitive(Second));
	EXPECT_TRUE(First.IsEqualCaseSensitive(FName(TEXT("NameTest_Jump"))));
	EXPECT_NE(First, FName(TEXT("NameTest_Run")));
	EXPECT_TRUE(First == TEXT("nametest_jump"));
	EXPECT_TRUE(First != TEXT("nametest_run"));
}

TEST(Name, NoneForms)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(NAME_None).IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(static_cast<const TCHAR*>(nullptr)).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_EQ(FName(), NAME_None);
	EXPECT_EQ(FName().ToString(), TEXT("None"));
	EXPECT_TRUE(FName(TEXT("NameTest_NeverAdded"), FNAME_Find).IsNone());
	EXPECT_FALSE(FName(TEXT("NAMETEST_JUMP2"), FNAME_Add).IsNone());
	EXPECT_FALSE(FName(TEXT("nametest_jump2"), FNAME_Find).IsNone());
}

TEST(Name, MadeDuringStaticInitialisation)
{
	EXPECT_TRUE(GStaticInitNone.IsNone());
	EXPECT_EQ(GStaticInitName, FName(TEXT("nametest_staticinit")));
	EXPECT_EQ(GStaticInitName.ToString(), TEXT("NameTest_StaticInit"));
}

TEST(Name, SortsAlphabeticallyAndKeysMaps)
{
	TArray<FName> Names = {FName(TEXT("NameTest_c")), FName(TEXT("NameTest_A")), FName(TEXT("NameTest_b"))};
	Names.Sort();
	EXPECT_EQ(Names[0].ToString(), TEXT("NameTest_A"));
	EXPECT_EQ(Names[1].ToString(), TEXT("NameTest_b"));
	EXPECT_EQ(Names[2].ToString(), TEXT("NameTest_c"));

	TMap<FName, int32> Map;
	Map.Add(FName(TEXT("NameTest_Key")), 1);
	Map.Add(FName(TEXT("NAMETEST_KEY")), 2);
	EXPECT_EQ(Map.Num(), 1);
	EXPECT_EQ(Map.FindRef(TEXT("nametest_key")), 2);
	EXPECT_EQ(FName(FString(TEXT("NameTest_Key"))), FName(TEXT("NameTest_Key")));
}
