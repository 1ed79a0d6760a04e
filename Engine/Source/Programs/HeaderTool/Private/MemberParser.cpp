#include "MemberParser.h"

#include <algorithm>

#include "HeaderToolError.h"
#include "TypeParser.h"

namespace
{
bool IsFunctionQualifier(const FHeaderToken& Token)
{
	return Token.Is("virtual") || Token.Is("static") || Token.Is("inline") || Token.Is("FORCEINLINE") ||
	       Token.Is("FORCENOINLINE");
}

bool IsExportMacro(const FHeaderToken& Token)
{
	return Token.IsIdentifier() && Token.Text.size() > 4 && Token.Text.ends_with("_API");
}

std::string QuotedText(const std::vector<FHeaderToken>& Tokens)
{
	if (Tokens.size() == 1 && Tokens[0].Kind == EHeaderTokenKind::String && Tokens[0].Text.size() >= 2)
	{
		return Tokens[0].Text.substr(1, Tokens[0].Text.size() - 2);
	}
	return JoinTokens(Tokens);
}

FSpecifier MakeSpecifier(const std::vector<FHeaderToken>& Tokens, const std::string& File)
{
	if (Tokens.empty() || !Tokens[0].IsIdentifier())
	{
		const int32_t Line = Tokens.empty() ? 0 : Tokens[0].Line;
		throw FHeaderToolError(File, Line, "malformed specifier '" + JoinTokens(Tokens) + "'");
	}
	FSpecifier Specifier;
	Specifier.Key = Tokens[0].Text;
	Specifier.Line = Tokens[0].Line;
	if (Tokens.size() == 1)
	{
		return Specifier;
	}
	if (!Tokens[1].Is("=") || Tokens.size() < 3)
	{
		throw FHeaderToolError(File, Specifier.Line, "malformed specifier '" + JoinTokens(Tokens) + "'");
	}
	std::vector<FHeaderToken> Value(Tokens.begin() + 2, Tokens.end());
	if (Value.front().Is("(") && Value.back().Is(")"))
	{
		Value = std::vector<FHeaderToken>(Value.begin() + 1, Value.end() - 1);
	}
	Specifier.Value = QuotedText(Value);
	Specifier.bHasValue = true;
	return Specifier;
}

// The first token at the top level of a declaration that ends its name: '=', '{', ':', '[' or ','.
size_t FindDeclaratorEnd(const std::vector<FHeaderToken>& Tokens)
{
	int32_t Angle = 0;
	for (size_t Index = 0; Index < Tokens.size(); ++Index)
	{
		const FHeaderToken& Token = Tokens[Index];
		if (Token.Is("<"))
		{
			++Angle;
		}
		else if (Token.Is(">"))
		{
			--Angle;
		}
		else if (Angle == 0 &&
		         (Token.Is("=") || Token.Is("{") || Token.Is(":") || Token.Is("[") || Token.Is(",") || Token.Is("(")))
		{
			return Index;
		}
	}
	return Tokens.size();
}

bool IsReservedEventParameter(const std::string& Name)
{
	return Name == "Parms" || Name == "Func" || Name == "O" || Name == "I";
}
}

bool IsGeneratedBodyWord(const FHeaderToken& Token)
{
	return Token.Is("GENERATED_BODY") || Token.Is("GENERATED_UCLASS_BODY") || Token.Is("GENERATED_USTRUCT_BODY") ||
	       Token.Is("GENERATED_UINTERFACE_BODY") || Token.Is("GENERATED_IINTERFACE_BODY");
}

bool IsReflectionWord(const FHeaderToken& Token)
{
	return Token.Is("UPROPERTY") || Token.Is("UFUNCTION") || Token.Is("UCLASS") || Token.Is("USTRUCT") ||
	       Token.Is("UENUM") || Token.Is("UINTERFACE") || Token.Is("UPARAM") || Token.Is("UMETA") ||
	       IsGeneratedBodyWord(Token) || (Token.IsIdentifier() && Token.Text.starts_with("DECLARE_DYNAMIC_"));
}

FMemberParser::FMemberParser(FTokenCursor& InCursor) : Cursor(InCursor) {}

std::vector<FSpecifier> FMemberParser::ReadSpecifiers()
{
	if (!Cursor.Peek().Is("("))
	{
		Cursor.Fail(Cursor.Previous(), "expected '(' after '" + Cursor.Previous().Text + "'");
	}
	std::vector<FSpecifier> Specifiers;
	for (const std::vector<FHeaderToken>& Part : SplitTopLevel(Cursor.ReadBalanced()))
	{
		Specifiers.push_back(MakeSpecifier(Part, Cursor.GetFileName()));
	}
	return Specifiers;
}

std::vector<std::vector<FHeaderToken>> FMemberParser::SplitTopLevel(const std::vector<FHeaderToken>& Tokens)
{
	std::vector<std::vector<FHeaderToken>> Parts;
	if (Tokens.empty())
	{
		return Parts;
	}
	Parts.emplace_back();
	// Angle depth is kept per bracket level, so a stray comparison inside parentheses cannot
	// swallow the commas after them.
	std::vector<int32_t> AngleStack = {0};
	for (size_t Index = 0; Index < Tokens.size(); ++Index)
	{
		const FHeaderToken& Token = Tokens[Index];
		if (Token.Is("(") || Token.Is("[") || Token.Is("{"))
		{
			AngleStack.push_back(0);
		}
		else if ((Token.Is(")") || Token.Is("]") || Token.Is("}")) && AngleStack.size() > 1)
		{
			AngleStack.pop_back();
		}
		else if (Token.Is("<") && Index > 0 && Tokens[Index - 1].IsIdentifier())
		{
			++AngleStack.back();
		}
		else if (Token.Is(">") && AngleStack.back() > 0)
		{
			--AngleStack.back();
		}
		else if (Token.Is(",") && AngleStack.size() == 1 && AngleStack.back() == 0)
		{
			Parts.emplace_back();
			continue;
		}
		Parts.back().push_back(Token);
	}
	return Parts;
}

FParsedType FMemberParser::ParseType(const std::vector<FHeaderToken>& Tokens, const std::string& File, int32_t Line)
{
	return FTypeParser(Tokens, File, Line).Parse();
}

FParsedProperty FMemberParser::ParseProperty(EAccess Access)
{
	const int32_t MacroLine = Cursor.Next().Line;
	const std::vector<FSpecifier> Specifiers = ReadSpecifiers();
	FParsedProperty Property;
	ReadPropertyDeclarator(Property, ReadPropertyDeclaration(MacroLine), MacroLine);
	FSpecifierTable::ApplyToProperty(Property, Specifiers, Access, Cursor.GetFileName());
	return Property;
}

std::vector<FHeaderToken> FMemberParser::ReadPropertyDeclaration(int32_t MacroLine)
{
	std::vector<FHeaderToken> Tokens;
	int32_t Depth = 0;
	for (;;)
	{
		const FHeaderToken& Token = Cursor.Peek();
		if (Token.IsEnd() || IsReflectionWord(Token) || (Depth == 0 && Token.Is("}")))
		{
			Cursor.Fail(MacroLine, "expected ';' after the property declared here");
		}
		if (Depth == 0 && Token.Is(";"))
		{
			Cursor.Next();
			return Tokens;
		}
		Depth += Token.Is("(") || Token.Is("[") || Token.Is("{") ? 1 : 0;
		Depth -= Token.Is(")") || Token.Is("]") || Token.Is("}") ? 1 : 0;
		Tokens.push_back(Cursor.Next());
	}
}

void FMemberParser::ReadPropertyDeclarator(FParsedProperty& Property, const std::vector<FHeaderToken>& Tokens,
                                           int32_t MacroLine) const
{
	const size_t End = FindDeclaratorEnd(Tokens);
	if (End < 2 || !Tokens[End - 1].IsIdentifier())
	{
		Cursor.Fail(MacroLine, "expected a property declaration after UPROPERTY, found '" + JoinTokens(Tokens) + "'");
	}
	Property.Name = Tokens[End - 1].Text;
	Property.Line = Tokens[End - 1].Line;
	if (End < Tokens.size())
	{
		const FHeaderToken& Stop = Tokens[End];
		if (Stop.Is(":"))
		{
			Cursor.Fail(Stop, "bitfield property '" + Property.Name + "' is not supported; declare it as bool");
		}
		if (Stop.Is("["))
		{
			Cursor.Fail(Stop, "static array property '" + Property.Name + "' is not supported; use TArray");
		}
		if (Stop.Is(","))
		{
			Cursor.Fail(Stop, "declare one property per UPROPERTY ('" + Property.Name + "' is followed by ',')");
		}
		if (Stop.Is("("))
		{
			Cursor.Fail(Stop, "UPROPERTY on function '" + Property.Name + "'; use UFUNCTION");
		}
	}
	if (Tokens[0].Is("static") || Tokens[0].Is("mutable"))
	{
		Cursor.Fail(Tokens[0], "'" + Tokens[0].Text + "' property '" + Property.Name + "' is not supported");
	}
	const std::vector<FHeaderToken> TypeTokens(Tokens.begin(), Tokens.begin() + static_cast<ptrdiff_t>(End - 1));
	Property.Type = ParseType(TypeTokens, Cursor.GetFileName(), Property.Line);
	if (Property.Type.bReference)
	{
		Cursor.Fail(Property.Line, "reference property '" + Property.Name + "' is not supported");
	}
}

FParsedFunction FMemberParser::ParseFunction(EAccess Access)
{
	const int32_t MacroLine = Cursor.Next().Line;
	const std::vector<FSpecifier> Specifiers = ReadSpecifiers();
	FParsedFunction Function;
	Function.Access = Access;
	std::vector<FHeaderToken> Head = ReadFunctionHead(MacroLine);
	ReadFunctionQualifiers(Function, Head);
	Function.Name = Head.back().Text;
	Function.Line = Head.back().Line;
	Head.pop_back();
	ReadReturnType(Function, Head);
	Function.Params = ParseParameters(Cursor.ReadBalanced(), Function.Line);
	ReadFunctionTrailer(Function);
	FSpecifierTable::ApplyToFunction(Function, Specifiers, Cursor.GetFileName());
	CheckFunction(Function);
	return Function;
}

std::vector<FHeaderToken> FMemberParser::ReadFunctionHead(int32_t MacroLine)
{
	std::vector<FHeaderToken> Head;
	while (!Cursor.Peek().Is("("))
	{
		const FHeaderToken& Token = Cursor.Peek();
		if (Token.IsEnd() || Token.Is(";") || Token.Is("{") || Token.Is("}") || IsReflectionWord(Token))
		{
			Cursor.Fail(MacroLine, "expected a function declaration after UFUNCTION");
		}
		Head.push_back(Cursor.Next());
	}
	if (Head.empty() || !Head.back().IsIdentifier())
	{
		Cursor.Fail(MacroLine, "expected a function name after UFUNCTION");
	}
	return Head;
}

void FMemberParser::ReadFunctionQualifiers(FParsedFunction& Function, std::vector<FHeaderToken>& Head) const
{
	size_t Count = 0;
	while (Count + 1 < Head.size() && (IsFunctionQualifier(Head[Count]) || IsExportMacro(Head[Count])))
	{
		Function.bVirtual = Function.bVirtual || Head[Count].Is("virtual");
		Function.bStatic = Function.bStatic || Head[Count].Is("static");
		++Count;
	}
	Head.erase(Head.begin(), Head.begin() + static_cast<ptrdiff_t>(Count));
}

void FMemberParser::ReadReturnType(FParsedFunction& Function, const std::vector<FHeaderToken>& Tokens) const
{
	if (Tokens.empty())
	{
		Cursor.Fail(Function.Line, "UFUNCTION '" + Function.Name +
		                               "' has no return type (constructors and "
		                               "operators cannot be reflected)");
	}
	if (Tokens.size() == 1 && Tokens[0].Is("void"))
	{
		return;
	}
	FParsedProperty Return;
	Return.Name = "ReturnValue";
	Return.Line = Function.Line;
	Return.Type = ParseType(Tokens, Cursor.GetFileName(), Function.Line);
	Return.Flags = FSpecifierTable::ReturnValueFlags();
	Function.ReturnValue = std::move(Return);
}

void FMemberParser::ReadFunctionTrailer(FParsedFunction& Function)
{
	for (;;)
	{
		if (Cursor.Match("const"))
		{
			Function.bConst = true;
		}
		else if (Cursor.Match("override") || Cursor.Match("final"))
		{
			Function.bVirtual = true;
		}
		else if (Cursor.Match("noexcept"))
		{
		}
		else if (Cursor.Match("="))
		{
			if (Cursor.Peek().Text != "0" || Cursor.Next().Kind != EHeaderTokenKind::Number)
			{
				Cursor.Fail(Cursor.Peek(), "UFUNCTION '" + Function.Name + "' may only be '= 0' here");
			}
		}
		else if (Cursor.Match(";"))
		{
			return;
		}
		else if (Cursor.Peek().Is("{"))
		{
			Cursor.SkipBalanced();
			Cursor.Match(";");
			return;
		}
		else
		{
			const std::string Found = Cursor.AtEnd() ? "end of file" : "'" + Cursor.Peek().Text + "'";
			Cursor.Fail(Cursor.Peek().IsEnd() ? Function.Line : Cursor.Peek().Line,
			            "unexpected " + Found + " after the declaration of function '" + Function.Name + "'");
		}
	}
}

std::vector<FParsedProperty> FMemberParser::ParseParameters(const std::vector<FHeaderToken>& Tokens, int32_t Line) const
{
	std::vector<FParsedProperty> Params;
	if (Tokens.empty() || (Tokens.size() == 1 && Tokens[0].Is("void")))
	{
		return Params;
	}
	for (const std::vector<FHeaderToken>& Part : SplitTopLevel(Tokens))
	{
		Params.push_back(ParseParameter(Part, Line));
	}
	return Params;
}

FParsedProperty FMemberParser::ParseParameter(const std::vector<FHeaderToken>& Tokens, int32_t Line) const
{
	FTokenCursor Part(Tokens, Cursor.GetFileName());
	if (Part.Match("UPARAM"))
	{
		FSpecifierTable::ApplyToParameter(FMemberParser(Part).ReadSpecifiers(), Cursor.GetFileName());
	}
	std::vector<FHeaderToken> Declaration;
	while (!Part.AtEnd() && !Part.Peek().Is("="))
	{
		Declaration.push_back(Part.Next());
	}
	FParsedProperty Param;
	if (Part.Match("="))
	{
		std::vector<FHeaderToken> Default;
		while (!Part.AtEnd())
		{
			Default.push_back(Part.Next());
		}
		Param.DefaultValue = JoinTokens(Default);
	}
	const int32_t ParamLine = Declaration.empty() ? Line : Declaration.front().Line;
	if (Declaration.size() < 2 || !Declaration.back().IsIdentifier() || Declaration.back().Is("const"))
	{
		Cursor.Fail(ParamLine, "parameter '" + JoinTokens(Tokens) + "' needs a name");
	}
	Param.Name = Declaration.back().Text;
	Param.Line = ParamLine;
	Declaration.pop_back();
	Param.Type = ParseType(Declaration, Cursor.GetFileName(), ParamLine);
	Param.Flags = FSpecifierTable::ParameterFlags(Param.Type);
	if (Param.Name == "ReturnValue")
	{
		Cursor.Fail(ParamLine, "a parameter may not be called 'ReturnValue'");
	}
	return Param;
}

void FMemberParser::CheckFunction(const FParsedFunction& Function) const
{
	if (Function.bStatic && Function.IsEvent())
	{
		Cursor.Fail(Function.Line, "Blueprint event '" + Function.Name + "' cannot be static");
	}
	if (Function.IsEvent() && Function.ReturnValue && Function.ReturnValue->Type.bReference)
	{
		Cursor.Fail(Function.Line, "Blueprint event '" + Function.Name + "' cannot return a reference");
	}
	for (const FParsedProperty& Param : Function.Params)
	{
		if (Function.IsEvent() && IsReservedEventParameter(Param.Name))
		{
			Cursor.Fail(Param.Line, "parameter name '" + Param.Name + "' of event '" + Function.Name +
			                            "' clashes with the generated code; rename it");
		}
		const auto Same = [&Param](const FParsedProperty& Other)
		{
			return Other.Name == Param.Name;
		};
		if (std::count_if(Function.Params.begin(), Function.Params.end(), Same) > 1)
		{
			Cursor.Fail(Param.Line, "parameter '" + Param.Name + "' of '" + Function.Name + "' is declared twice");
		}
	}
}
