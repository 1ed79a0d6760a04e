#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class EHeaderTokenKind : uint8_t
{
	Identifier,
	Number,
	String,
	Char,
	Symbol,
	End,
};

struct FHeaderToken
{
	EHeaderTokenKind Kind = EHeaderTokenKind::End;
	std::string Text; // string and character literals keep their quotes
	int32_t Line = 0;

	// Identifiers and symbols only, so a string literal never matches a keyword.
	bool Is(std::string_view Word) const
	{
		return (Kind == EHeaderTokenKind::Identifier || Kind == EHeaderTokenKind::Symbol) && Text == Word;
	}
	bool IsIdentifier() const { return Kind == EHeaderTokenKind::Identifier; }
	bool IsEnd() const { return Kind == EHeaderTokenKind::End; }
};

// Splits a header into tokens, dropping comments and preprocessor lines (directives are not
// evaluated: `#if WITH_EDITOR` blocks are read like any other code). Symbols are single
// characters except `::`, so `>>` closes two template argument lists. The list ends with an End
// token on the last line.
class FHeaderTokenizer
{
public:
	FHeaderTokenizer(std::string_view InSource, std::string InFileName);

	std::vector<FHeaderToken> Tokenize();

private:
	char PeekChar(size_t Ahead = 0) const;
	void Advance(size_t Count = 1);
	bool AtLineStart() const;

	void SkipPreprocessorLine();
	void SkipLineComment();
	void SkipBlockComment();
	void ReadIdentifierOrRawString();
	void ReadNumber();
	void ReadQuoted(char Quote, EHeaderTokenKind Kind);
	void ReadRawString(size_t PrefixLength);
	void Emit(EHeaderTokenKind Kind, size_t Start, int32_t StartLine);

	std::string_view Source;
	std::string FileName;
	size_t Pos = 0;
	int32_t Line = 1;
	std::vector<FHeaderToken> Tokens;
};
