#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

TEST(String, ComparisonAndSearchCase)
{
	const FString Name(TEXT("PlayerCharacter"));
	// == is case-sensitive here; Equals can ignore case.
	EXPECT_FALSE(Name == TEXT("playercharacter"));
	EXPECT_TRUE(Name.Equals(TEXT("playercharacter"), ESearchCase::IgnoreCase));
	EXPECT_FALSE(Name.Equals(TEXT("playercharacter")));
	EXPECT_LT(FString(TEXT("apple")).Compare(TEXT("Banana"), ESearchCase::IgnoreCase), 0);
	// Searches ignore case unless told otherwise.
	EXPECT_TRUE(Name.StartsWith(TEXT("player")));
	EXPECT_FALSE(Name.StartsWith(TEXT("player"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Name.EndsWith(TEXT("CHARACTER")));
	EXPECT_TRUE(Name.Contains(TEXT("erch")));
	EXPECT_EQ(Name.Find(TEXT("a")), 2);
	EXPECT_EQ(Name.Find(TEXT("a"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 10);
	EXPECT_EQ(Name.Find(TEXT("a"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 3), 8);
	EXPECT_EQ(Name.Find(TEXT("zz")), INDEX_NONE);
}

TEST(String, Substrings)
{
	const FString Text(TEXT("Hello, World"));
	EXPECT_EQ(Text.Len(), 12);
	EXPECT_EQ(Text.Left(5), TEXT("Hello"));
	EXPECT_EQ(Text.Right(5), TEXT("World"));
	EXPECT_EQ(Text.Mid(7), TEXT("World"));
	EXPECT_EQ(Text.Mid(7, 2), TEXT("Wo"));
	EXPECT_EQ(Text.LeftChop(7), TEXT("Hello"));
	EXPECT_EQ(Text.RightChop(7), TEXT("World"));
	// Counts beyond the string are clamped.
	EXPECT_EQ(Text.Left(100), Text);
	EXPECT_EQ(Text.Mid(100), TEXT(""));
	EXPECT_EQ(Text.Mid(-3, 5), TEXT("He"));
	EXPECT_EQ(Text.RightChop(100), TEXT(""));
}

TEST(String, SplitParseReplaceTrim)
{
	FString Left, Right;
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Left, TEXT("Key"));
	EXPECT_EQ(Right, TEXT("Value=More"));
	EXPECT_TRUE(
	    FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Left, TEXT("Key=Value"));
	EXPECT_FALSE(FString(TEXT("NoSeparator")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Left, TEXT("Key=Value"));

	TArray<FString> Parts;
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(",")), 2);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT("b")}));
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT(""), TEXT("b"), TEXT("")}));
	EXPECT_EQ(FString(TEXT("one\r\ntwo\n\nthree")).ParseIntoArrayLines(Parts), 3);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("one"), TEXT("two"), TEXT("three")}));
	EXPECT_EQ(FString(TEXT("  x \t y ")).ParseIntoArrayWS(Parts), 2);

	// Replace ignores case by default, as the engine's does.
	EXPECT_EQ(FString(TEXT("aXbxc")).Replace(TEXT("x"), TEXT("--")), TEXT("a--b--c"));
	EXPECT_EQ(FString(TEXT("aXbxc")).Replace(TEXT("x"), TEXT("-"), ESearchCase::CaseSensitive), TEXT("aXb-c"));
	EXPECT_EQ(FString(TEXT(" \t padded \n")).TrimStartAndEnd(), TEXT("padded"));
	EXPECT_EQ(FString(TEXT("  left")).TrimStart(), TEXT("left"));
	EXPECT_EQ(FString(TEXT("right  ")).TrimEnd(), TEXT("right"));
	EXPECT_EQ(FString(TEXT("MiXeD")).ToUpper(), TEXT("MIXED"));
	EXPECT_EQ(FString(TEXT("MiXeD")).ToLower(), TEXT("mixed"));
	EXPECT_EQ(FString(TEXT("\"quoted\"")).TrimQuotes(), TEXT("quoted"));
}

TEST(String, FormattingAndNumbers)
{
	EXPECT_EQ(FString::Printf(TEXT("%s=%d (%.2f)"), TEXT("Speed"), 600, 0.5f), TEXT("Speed=600 (0.50)"));
	EXPECT_EQ(FString::Printf(TEXT("%s"), *FString(TEXT("inner"))), TEXT("inner"));
	EXPECT_EQ(FString::FromInt(-42), TEXT("-42"));
	EXPECT_EQ(FString::Join(TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}, TEXT(", ")), TEXT("a, b, c"));

	struct FCase
	{
		double Value;
		const TCHAR* Expected;
	};
	const FCase Floats[] = {{1.0, TEXT("1.0")},     {0.25, TEXT("0.25")}, {-3.5, TEXT("-3.5")},
	                        {100.0, TEXT("100.0")}, {0.1, TEXT("0.1")},   {1234567.0, TEXT("1234567.0")}};
	for (const FCase& Case : Floats)
	{
		EXPECT_EQ(FString::SanitizeFloat(Case.Value), Case.Expected);
	}
	EXPECT_EQ(FString::SanitizeFloat(2.0, 0), TEXT("2"));

	EXPECT_TRUE(FString(TEXT("-12.5")).IsNumeric());
	EXPECT_TRUE(FString(TEXT("+3")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("1.2.3")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("12a")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("-")).IsNumeric());
	EXPECT_EQ(FCString::Atoi(TEXT("12abc")), 12);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("2.5")), 2.5f);
	EXPECT_EQ(FCString::Stricmp(TEXT("ABC"), TEXT("abc")), 0);

	int32 Parsed = 0;
	LexFromString(Parsed, TEXT("17"));
	EXPECT_EQ(Parsed, 17);
	EXPECT_EQ(LexToString(2.5f), TEXT("2.5"));
	EXPECT_EQ(LexToString(true), TEXT("true"));
}

TEST(String, AppendPathsHashAndInterop)
{
	FString Path(TEXT("Content"));
	EXPECT_EQ(Path / TEXT("Maps"), TEXT("Content/Maps"));
	EXPECT_EQ(FString(TEXT("Content/")) / TEXT("/Maps"), TEXT("Content/Maps"));
	EXPECT_EQ(FString() / TEXT("Maps"), TEXT("Maps"));
	Path += TEXT("/");
	Path += 'x';
	EXPECT_EQ(Path, TEXT("Content/x"));
	EXPECT_EQ(TEXT("pre") + Path, TEXT("preContent/x"));

	EXPECT_EQ(GetTypeHash(FString(TEXT("same"))), GetTypeHash(FString(TEXT("same"))));
	EXPECT_NE(GetTypeHash(FString(TEXT("same"))), GetTypeHash(FString(TEXT("Same"))));

	const FString FromStd(std::string("utf-8 \xC3\xA9"));
	EXPECT_EQ(FromStd.ToStdString(), std::string("utf-8 \xC3\xA9"));
	EXPECT_EQ(FromStd.Len(), 8);
	EXPECT_STREQ(*FString(), "");
	EXPECT_STREQ(*FString(static_cast<const TCHAR*>(nullptr)), "");
}

TEST(StringDeathTest, IndexOutOfBoundsIsFatal)
{
	const FString Text(TEXT("ab"));
	EXPECT_DEATH((void)Text[2], "String index out of bounds: 2 from a string of length 2");
}
