#include "TypeParser.h"

#include "HeaderToolError.h"
#include "TokenCursor.h"

namespace
{
const FHeaderToken EndToken{EHeaderTokenKind::End, "", 0};

bool IsElaboration(const FHeaderToken& Token)
{
	return Token.Is("class") || Token.Is("struct") || Token.Is("enum");
}
}

FTypeParser::FTypeParser(const std::vector<FHeaderToken>& InTokens, std::string InFileName, int32_t InLine)
    : Tokens(InTokens), FileName(std::move(InFileName)), Line(InLine)
{
}

FParsedType FTypeParser::Parse()
{
	if (Tokens.empty())
	{
		Fail("expected a type");
	}
	FParsedType Type = ParseType();
	if (Position < Tokens.size())
	{
		Fail("unexpected '" + Peek().Text + "' in type '" + JoinTokens(Tokens) + "'");
	}
	return Type;
}

FParsedType FTypeParser::ParseType()
{
	FParsedType Type;
	Type.bConst = Match("const");
	while (IsElaboration(Peek()))
	{
		++Position;
	}
	if (!Peek().IsIdentifier())
	{
		Fail("expected a type name in '" + JoinTokens(Tokens) + "'");
	}
	Type.Name = Tokens[Position++].Text;
	if (Peek().Is("::"))
	{
		Fail("qualified type names such as '" + Type.Name + "::...' are not supported");
	}
	if (Match("<"))
	{
		ParseArguments(Type);
	}
	ParseDeclarators(Type);
	return Type;
}

void FTypeParser::ParseArguments(FParsedType& Type)
{
	do
	{
		Type.Args.push_back(ParseType());
	} while (Match(","));
	if (!Match(">"))
	{
		Fail("expected '>' to close the arguments of '" + Type.Name + "'");
	}
}

void FTypeParser::ParseDeclarators(FParsedType& Type)
{
	for (;;)
	{
		if (Peek().Is("const") && !Type.bPointer)
		{
			++Position;
			Type.bConst = true;
		}
		else if (Peek().Is("*"))
		{
			++Position;
			if (Type.bPointer || Type.bReference)
			{
				Fail("pointers to pointers are not supported ('" + JoinTokens(Tokens) + "')");
			}
			Type.bPointer = true;
		}
		else if (Peek().Is("&"))
		{
			++Position;
			if (Type.bReference)
			{
				Fail("rvalue references are not supported ('" + JoinTokens(Tokens) + "')");
			}
			Type.bReference = true;
		}
		else if (Peek().Is("const"))
		{
			Fail("const pointers are not supported ('" + JoinTokens(Tokens) + "')");
		}
		else
		{
			return;
		}
	}
}

const FHeaderToken& FTypeParser::Peek() const
{
	return Position < Tokens.size() ? Tokens[Position] : EndToken;
}

bool FTypeParser::Match(std::string_view Text)
{
	if (Peek().Is(Text))
	{
		++Position;
		return true;
	}
	return false;
}

void FTypeParser::Fail(const std::string& Message) const
{
	throw FHeaderToolError(FileName, Tokens.empty() ? Line : Tokens.front().Line, Message);
}
