#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "HeaderTokenizer.h"

// Reads a token list front to back. Reading past the end keeps returning the End token, and
// every failure is an FHeaderToolError at the line of the token in question.
class FTokenCursor
{
public:
	FTokenCursor(std::vector<FHeaderToken> InTokens, std::string InFileName);

	const FHeaderToken& Peek(size_t Ahead = 0) const;
	const FHeaderToken& Previous() const;
	const FHeaderToken& Next();
	bool AtEnd() const { return Peek().IsEnd(); }
	size_t GetPosition() const { return Position; }
	const FHeaderToken& At(size_t Index) const;

	bool Match(std::string_view Text);
	const FHeaderToken& Expect(std::string_view Text, std::string_view Context);
	const FHeaderToken& ExpectIdentifier(std::string_view What);

	// At an opening '(', '[' or '{': the tokens inside, with the closing one consumed.
	std::vector<FHeaderToken> ReadBalanced();
	void SkipBalanced() { ReadBalanced(); }

	[[noreturn]] void Fail(const FHeaderToken& Where, const std::string& Message) const;
	[[noreturn]] void Fail(int32_t Line, const std::string& Message) const;
	const std::string& GetFileName() const { return FileName; }

private:
	std::vector<FHeaderToken> Tokens;
	std::string FileName;
	size_t Position = 0;
};

// Joins tokens back into source text with conventional spacing ("FLinearColor(0.0, 0.66, 1.0)").
std::string JoinTokens(const std::vector<FHeaderToken>& Tokens);
