#include "HeaderTokenizer.h"

#include "HeaderToolError.h"

namespace
{
bool IsIdentifierStart(char C)
{
	return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_';
}

bool IsIdentifierChar(char C)
{
	return IsIdentifierStart(C) || (C >= '0' && C <= '9');
}

bool IsDigit(char C)
{
	return C >= '0' && C <= '9';
}

bool IsBlank(char C)
{
	return C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v';
}
}

FHeaderTokenizer::FHeaderTokenizer(std::string_view InSource, std::string InFileName)
    : Source(InSource), FileName(std::move(InFileName))
{
}

std::vector<FHeaderToken> FHeaderTokenizer::Tokenize()
{
	if (Source.starts_with("\xEF\xBB\xBF"))
	{
		Advance(3); // UTF-8 byte order mark
	}
	while (Pos < Source.size())
	{
		const char C = PeekChar();
		if (C == '\n')
		{
			++Line;
			Advance();
		}
		else if (IsBlank(C))
		{
			Advance();
		}
		else if (C == '#' && AtLineStart())
		{
			SkipPreprocessorLine();
		}
		else if (C == '/' && PeekChar(1) == '/')
		{
			SkipLineComment();
		}
		else if (C == '/' && PeekChar(1) == '*')
		{
			SkipBlockComment();
		}
		else if (IsIdentifierStart(C))
		{
			ReadIdentifierOrRawString();
		}
		else if (IsDigit(C) || (C == '.' && IsDigit(PeekChar(1))))
		{
			ReadNumber();
		}
		else if (C == '"')
		{
			ReadQuoted('"', EHeaderTokenKind::String);
		}
		else if (C == '\'')
		{
			ReadQuoted('\'', EHeaderTokenKind::Char);
		}
		else
		{
			const size_t Start = Pos;
			Advance(C == ':' && PeekChar(1) == ':' ? 2 : 1);
			Emit(EHeaderTokenKind::Symbol, Start, Line);
		}
	}
	Tokens.push_back({EHeaderTokenKind::End, "", Line});
	return std::move(Tokens);
}

char FHeaderTokenizer::PeekChar(size_t Ahead) const
{
	return Pos + Ahead < Source.size() ? Source[Pos + Ahead] : '\0';
}

void FHeaderTokenizer::Advance(size_t Count)
{
	Pos += Count;
}

bool FHeaderTokenizer::AtLineStart() const
{
	for (size_t Index = Pos; Index > 0; --Index)
	{
		const char C = Source[Index - 1];
		if (C == '\n')
		{
			return true;
		}
		if (!IsBlank(C))
		{
			return false;
		}
	}
	return true;
}

void FHeaderTokenizer::SkipPreprocessorLine()
{
	while (Pos < Source.size() && PeekChar() != '\n')
	{
		if (PeekChar() == '\\' && PeekChar(1) == '\n')
		{
			++Line;
			Advance();
		}
		else if (PeekChar() == '\\' && PeekChar(1) == '\r' && PeekChar(2) == '\n')
		{
			++Line;
			Advance(2);
		}
		else if (PeekChar() == '/' && PeekChar(1) == '*')
		{
			SkipBlockComment();
			continue;
		}
		Advance();
	}
}

void FHeaderTokenizer::SkipLineComment()
{
	while (Pos < Source.size() && PeekChar() != '\n')
	{
		Advance();
	}
}

void FHeaderTokenizer::SkipBlockComment()
{
	const int32_t StartLine = Line;
	Advance(2);
	while (Pos < Source.size() && !(PeekChar() == '*' && PeekChar(1) == '/'))
	{
		if (PeekChar() == '\n')
		{
			++Line;
		}
		Advance();
	}
	if (Pos >= Source.size())
	{
		throw FHeaderToolError(FileName, StartLine, "unterminated comment");
	}
	Advance(2);
}

void FHeaderTokenizer::ReadIdentifierOrRawString()
{
	const size_t Start = Pos;
	while (IsIdentifierChar(PeekChar()))
	{
		Advance();
	}
	const std::string_view Word = Source.substr(Start, Pos - Start);
	const bool bRawPrefix = Word == "R" || Word == "LR" || Word == "uR" || Word == "UR" || Word == "u8R";
	if (bRawPrefix && PeekChar() == '"')
	{
		Pos = Start;
		ReadRawString(Word.size());
		return;
	}
	Emit(EHeaderTokenKind::Identifier, Start, Line);
}

void FHeaderTokenizer::ReadNumber()
{
	const size_t Start = Pos;
	while (IsIdentifierChar(PeekChar()) || PeekChar() == '.' || PeekChar() == '\'')
	{
		const char C = PeekChar();
		Advance();
		const bool bExponent = C == 'e' || C == 'E' || C == 'p' || C == 'P';
		if (bExponent && (PeekChar() == '+' || PeekChar() == '-'))
		{
			Advance();
		}
	}
	Emit(EHeaderTokenKind::Number, Start, Line);
}

void FHeaderTokenizer::ReadQuoted(char Quote, EHeaderTokenKind Kind)
{
	const size_t Start = Pos;
	const int32_t StartLine = Line;
	Advance();
	while (Pos < Source.size() && PeekChar() != Quote)
	{
		if (PeekChar() == '\n')
		{
			throw FHeaderToolError(FileName, StartLine, "unterminated literal");
		}
		Advance(PeekChar() == '\\' ? 2 : 1);
	}
	if (Pos >= Source.size())
	{
		throw FHeaderToolError(FileName, StartLine, "unterminated literal");
	}
	Advance();
	Emit(Kind, Start, StartLine);
}

void FHeaderTokenizer::ReadRawString(size_t PrefixLength)
{
	const size_t Start = Pos;
	const int32_t StartLine = Line;
	Advance(PrefixLength + 1);
	const size_t OpenParen = Source.find('(', Pos);
	if (OpenParen == std::string_view::npos)
	{
		throw FHeaderToolError(FileName, StartLine, "malformed raw string literal");
	}
	const std::string Terminator = ")" + std::string(Source.substr(Pos, OpenParen - Pos)) + "\"";
	const size_t Close = Source.find(Terminator, OpenParen);
	if (Close == std::string_view::npos)
	{
		throw FHeaderToolError(FileName, StartLine, "unterminated raw string literal");
	}
	for (size_t Index = Pos; Index < Close; ++Index)
	{
		Line += Source[Index] == '\n' ? 1 : 0;
	}
	Pos = Close + Terminator.size();
	Emit(EHeaderTokenKind::String, Start, StartLine);
}

void FHeaderTokenizer::Emit(EHeaderTokenKind Kind, size_t Start, int32_t StartLine)
{
	Tokens.push_back({Kind, std::string(Source.substr(Start, Pos - Start)), StartLine});
}
