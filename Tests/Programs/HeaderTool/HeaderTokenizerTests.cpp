#include <gtest/gtest.h>

#include "HeaderTokenizer.h"
#include "HeaderToolError.h"

namespace
{
std::vector<std::string> Texts(const std::vector<FHeaderToken>& Tokens)
{
	std::vector<std::string> Result;
	for (const FHeaderToken& Token : Tokens)
	{
		if (!Token.IsEnd())
		{
			Result.push_back(Token.Text);
		}
	}
	return Result;
}
}

TEST(HeaderTokenizer, DropsCommentsAndPreprocessorLinesButKeepsLineNumbers)
{
	const char* Source = "#pragma once\n"
	                     "#define LONG_MACRO(X) \\\n"
	                     "	UPROPERTY() X\n"
	                     "// UCLASS() in a comment\n"
	                     "/* UFUNCTION()\n"
	                     "   spans lines */ float\n"
	                     "#if WITH_EDITOR\n"
	                     "Speed; // trailing\n"
	                     "#endif\n";
	const std::vector<FHeaderToken> Tokens = FHeaderTokenizer(Source, "T.h").Tokenize();
	EXPECT_EQ(Texts(Tokens), (std::vector<std::string>{"float", "Speed", ";"}));
	EXPECT_EQ(Tokens[0].Line, 6);
	EXPECT_EQ(Tokens[1].Line, 8);
	EXPECT_TRUE(Tokens.back().IsEnd());
}

TEST(HeaderTokenizer, SplitsTemplateClosersAndKeepsScopeOperators)
{
	const std::vector<FHeaderToken> Tokens =
	    FHeaderTokenizer("TMap<int32, TArray<UObject*>> A::B = 1.5e-3f;", "T.h").Tokenize();
	EXPECT_EQ(Texts(Tokens), (std::vector<std::string>{"TMap", "<", "int32", ",", "TArray", "<", "UObject", "*", ">",
	                                                   ">", "A", "::", "B", "=", "1.5e-3f", ";"}));
}

TEST(HeaderTokenizer, ReadsLiteralsWholeSoTheirContentIsNeverAKeyword)
{
	const std::vector<FHeaderToken> Tokens =
	    FHeaderTokenizer("X(\"UCLASS() \\\" // not a comment\", 'c', R\"tag(a \"quote\")tag\")", "T.h").Tokenize();
	ASSERT_EQ(Tokens.size(), 9u); // with the End token
	EXPECT_EQ(Tokens[2].Kind, EHeaderTokenKind::String);
	EXPECT_EQ(Tokens[2].Text, "\"UCLASS() \\\" // not a comment\"");
	EXPECT_FALSE(Tokens[2].Is("UCLASS"));
	EXPECT_EQ(Tokens[4].Kind, EHeaderTokenKind::Char);
	EXPECT_EQ(Tokens[6].Text, "R\"tag(a \"quote\")tag\"");
}

TEST(HeaderTokenizer, UnterminatedCommentIsAnErrorAtItsStart)
{
	try
	{
		FHeaderTokenizer("int A;\n/* never\nclosed", "T.h").Tokenize();
		FAIL() << "expected an error";
	}
	catch (const FHeaderToolError& Error)
	{
		EXPECT_STREQ(Error.what(), "T.h(2): error: unterminated comment");
	}
}
