#include "TokenCursor.h"

#include "HeaderToolError.h"

namespace
{
char ClosingFor(std::string_view Open)
{
	return Open == "(" ? ')' : Open == "[" ? ']' : '}';
}

bool IsOpening(const FHeaderToken& Token)
{
	return Token.Is("(") || Token.Is("[") || Token.Is("{");
}

bool IsClosing(const FHeaderToken& Token)
{
	return Token.Is(")") || Token.Is("]") || Token.Is("}");
}
}

FTokenCursor::FTokenCursor(std::vector<FHeaderToken> InTokens, std::string InFileName)
    : Tokens(std::move(InTokens)), FileName(std::move(InFileName))
{
	if (Tokens.empty() || !Tokens.back().IsEnd())
	{
		Tokens.push_back({EHeaderTokenKind::End, "", Tokens.empty() ? 1 : Tokens.back().Line});
	}
}

const FHeaderToken& FTokenCursor::Peek(size_t Ahead) const
{
	return At(Position + Ahead);
}

const FHeaderToken& FTokenCursor::At(size_t Index) const
{
	return Index < Tokens.size() ? Tokens[Index] : Tokens.back();
}

const FHeaderToken& FTokenCursor::Previous() const
{
	return Position > 0 ? Tokens[Position - 1] : Tokens.back();
}

const FHeaderToken& FTokenCursor::Next()
{
	const FHeaderToken& Token = Peek();
	if (!Token.IsEnd())
	{
		++Position;
	}
	return Token;
}

bool FTokenCursor::Match(std::string_view Text)
{
	if (Peek().Is(Text))
	{
		Next();
		return true;
	}
	return false;
}

const FHeaderToken& FTokenCursor::Expect(std::string_view Text, std::string_view Context)
{
	if (!Peek().Is(Text))
	{
		const std::string Found = AtEnd() ? "end of file" : "'" + Peek().Text + "'";
		Fail(Peek(), "expected '" + std::string(Text) + "' " + std::string(Context) + ", found " + Found);
	}
	return Next();
}

const FHeaderToken& FTokenCursor::ExpectIdentifier(std::string_view What)
{
	if (!Peek().IsIdentifier())
	{
		const std::string Found = AtEnd() ? "end of file" : "'" + Peek().Text + "'";
		Fail(Peek(), "expected " + std::string(What) + ", found " + Found);
	}
	return Next();
}

std::vector<FHeaderToken> FTokenCursor::ReadBalanced()
{
	const FHeaderToken Open = Next();
	std::vector<char> Expected = {ClosingFor(Open.Text)};
	std::vector<FHeaderToken> Inside;
	while (!Expected.empty())
	{
		const FHeaderToken& Token = Peek();
		if (Token.IsEnd())
		{
			Fail(Open, "'" + Open.Text + "' is never closed");
		}
		if (IsOpening(Token))
		{
			Expected.push_back(ClosingFor(Token.Text));
		}
		else if (IsClosing(Token))
		{
			if (Token.Text[0] != Expected.back())
			{
				Fail(Token, "unbalanced '" + Token.Text + "'");
			}
			Expected.pop_back();
			if (Expected.empty())
			{
				Next();
				break;
			}
		}
		Inside.push_back(Next());
	}
	return Inside;
}

void FTokenCursor::Fail(const FHeaderToken& Where, const std::string& Message) const
{
	Fail(Where.Line, Message);
}

void FTokenCursor::Fail(int32_t Line, const std::string& Message) const
{
	throw FHeaderToolError(FileName, Line, Message);
}

std::string JoinTokens(const std::vector<FHeaderToken>& Tokens)
{
	std::string Text;
	for (size_t Index = 0; Index < Tokens.size(); ++Index)
	{
		const FHeaderToken& Token = Tokens[Index];
		const bool bTight = Index == 0 || Token.Is(",") || Token.Is(")") || Token.Is("]") || Token.Is(">") ||
		                    Token.Is("*") || Token.Is("&") || Token.Is("::") || Token.Is("(") || Token.Is("<") ||
		                    Token.Is(".") || Tokens[Index - 1].Is("(") || Tokens[Index - 1].Is("[") ||
		                    Tokens[Index - 1].Is("<") || Tokens[Index - 1].Is("::") || Tokens[Index - 1].Is(".") ||
		                    Tokens[Index - 1].Is("-") || Tokens[Index - 1].Is("!") || Tokens[Index - 1].Is("~");
		Text += bTight ? Token.Text : " " + Token.Text;
	}
	return Text;
}
