#include "HeaderParser.h"

#include <algorithm>

#include "HeaderToolError.h"
#include "SpecifierTable.h"

namespace
{
std::vector<FHeaderToken> TokenizeSource(std::string_view Source, const std::string& FileName)
{
	return FHeaderTokenizer(Source, FileName).Tokenize();
}

bool IsAccessWord(const FHeaderToken& Token)
{
	return Token.Is("public") || Token.Is("protected") || Token.Is("private");
}

EAccess ToAccess(const FHeaderToken& Token)
{
	return Token.Is("public") ? EAccess::Public : Token.Is("protected") ? EAccess::Protected : EAccess::Private;
}

bool EndsFunctionHead(const FHeaderToken& Token)
{
	return Token.Is(")") || Token.Is("const") || Token.Is("override") || Token.Is("final") || Token.Is("noexcept") ||
	       Token.Is("}") || Token.Is("&");
}

struct FDelegateForm
{
	std::string_view Word;
	size_t NumParams;
};

const FDelegateForm* FindDelegateForm(const std::string& Word)
{
	static const FDelegateForm Forms[] = {
	    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE", 0},
	    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam", 1},
	    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams", 2},
	    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams", 3},
	    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams", 4},
	    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams", 5},
	    {"DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams", 6},
	};
	for (const FDelegateForm& Form : Forms)
	{
		if (Form.Word == Word)
		{
			return &Form;
		}
	}
	return nullptr;
}

// Decimal, hexadecimal, octal or binary, with an optional sign, separators and suffixes.
bool ParseInteger(const std::vector<FHeaderToken>& Tokens, int64_t& OutValue)
{
	size_t Index = 0;
	const bool bNegative = !Tokens.empty() && Tokens[0].Is("-");
	Index += bNegative || (!Tokens.empty() && Tokens[0].Is("+")) ? 1 : 0;
	if (Index + 1 != Tokens.size() || Tokens[Index].Kind != EHeaderTokenKind::Number)
	{
		return false;
	}
	std::string Digits;
	for (char C : Tokens[Index].Text)
	{
		if (C != '\'')
		{
			Digits += C;
		}
	}
	while (!Digits.empty() &&
	       (Digits.back() == 'u' || Digits.back() == 'U' || Digits.back() == 'l' || Digits.back() == 'L'))
	{
		Digits.pop_back();
	}
	int32_t Base = 10;
	if (Digits.starts_with("0x") || Digits.starts_with("0X"))
	{
		Base = 16;
		Digits = Digits.substr(2);
	}
	else if (Digits.starts_with("0b") || Digits.starts_with("0B"))
	{
		Base = 2;
		Digits = Digits.substr(2);
	}
	else if (Digits.size() > 1 && Digits[0] == '0')
	{
		Base = 8;
	}
	size_t Used = 0;
	try
	{
		OutValue = std::stoll(Digits, &Used, Base);
	}
	catch (const std::exception&)
	{
		return false;
	}
	OutValue = bNegative ? -OutValue : OutValue;
	return Used == Digits.size();
}

}

FHeaderParser::FHeaderParser(std::string InFileName, std::string_view Source, const FModuleInfo& InModule)
    : Cursor(TokenizeSource(Source, InFileName), InFileName), Members(Cursor), Module(InModule)
{
	Header.FilePath = std::move(InFileName);
}

FParsedHeader FHeaderParser::Parse()
{
	while (!Cursor.AtEnd())
	{
		ParseTopLevel();
	}
	if (!PendingInterfaces.empty())
	{
		const FParsedClass& Interface = Header.Classes[PendingInterfaces.front()];
		Cursor.Fail(Interface.Line, "interface '" + Interface.CppName + "' needs its native class '" +
		                                Interface.NativeName + "' in the same header");
	}
	return std::move(Header);
}

void FHeaderParser::ParseTopLevel()
{
	const FHeaderToken& Token = Cursor.Peek();
	if (Token.Is("UCLASS"))
	{
		ParseClass();
	}
	else if (Token.Is("UINTERFACE"))
	{
		ParseInterface();
	}
	else if (Token.Is("USTRUCT"))
	{
		ParseStruct();
	}
	else if (Token.Is("UENUM"))
	{
		ParseEnum();
	}
	else if (Token.IsIdentifier() && Token.Text.starts_with("DECLARE_DYNAMIC_"))
	{
		ParseDelegate();
	}
	else if (IsReflectionWord(Token))
	{
		Cursor.Fail(Token, "'" + Token.Text + "' outside a reflected class or struct");
	}
	else if (IsPendingInterfaceNativeSide())
	{
		ParseInterfaceNativeSide();
	}
	else
	{
		Cursor.Next();
	}
}

void FHeaderParser::ParseClass()
{
	Cursor.Next();
	const std::vector<FSpecifier> Specifiers = Members.ReadSpecifiers();
	Cursor.Expect("class", "after UCLASS(...)");
	FParsedClass Class;
	Class.bExported = ReadExportMacro();
	Class.Line = Cursor.Peek().Line;
	Class.CppName = ReadTypeName("UCLASS", "UA");
	Cursor.Match("final");
	if (Cursor.Match(":"))
	{
		std::vector<std::string> Bases = ReadBases();
		Class.SuperName = Bases.front();
		Class.BaseNames.assign(Bases.begin() + 1, Bases.end());
	}
	FSpecifierTable::ApplyToClass(Class, Specifiers, Cursor.GetFileName());
	Class.Flags.Add("CLASS_Native");
	if (Class.bExported)
	{
		Class.Flags.Add("CLASS_RequiredAPI");
	}
	FBodyState State{EBodyKind::Class, Class.CppName,     Class.Line,      EAccess::Private,
	                 &Class.Body,      &Class.Properties, &Class.Functions};
	ParseBody(State);
	ReadDefinitionEnd(Class.CppName, Class.Line);
	Header.Classes.push_back(std::move(Class));
}

void FHeaderParser::ParseInterface()
{
	Cursor.Next();
	const std::vector<FSpecifier> Specifiers = Members.ReadSpecifiers();
	Cursor.Expect("class", "after UINTERFACE(...)");
	FParsedClass Interface;
	Interface.bInterface = true;
	Interface.bExported = ReadExportMacro();
	Interface.Line = Cursor.Peek().Line;
	Interface.CppName = ReadTypeName("UINTERFACE", "U");
	Interface.NativeName = "I" + Interface.RegisteredName();
	Cursor.Expect(":", "after the name of interface '" + Interface.CppName + "' (it derives from UInterface)");
	Interface.SuperName = ReadBases().front();
	FSpecifierTable::ApplyToInterface(Interface, Specifiers, Cursor.GetFileName());
	for (const char* Flag : {"CLASS_Abstract", "CLASS_Interface", "CLASS_Native"})
	{
		Interface.Flags.Add(Flag);
	}
	if (Interface.bExported)
	{
		Interface.Flags.Add("CLASS_RequiredAPI");
	}
	FBodyState State{EBodyKind::InterfaceClass, Interface.CppName, Interface.Line, EAccess::Private,
	                 &Interface.Body,           nullptr,           nullptr};
	ParseBody(State);
	ReadDefinitionEnd(Interface.CppName, Interface.Line);
	Header.Classes.push_back(std::move(Interface));
	PendingInterfaces.push_back(Header.Classes.size() - 1);
}

bool FHeaderParser::IsPendingInterfaceNativeSide() const
{
	if (PendingInterfaces.empty() || !(Cursor.Peek().Is("class") || Cursor.Peek().Is("struct")))
	{
		return false;
	}
	size_t Ahead = 1;
	if (Cursor.Peek(Ahead).IsIdentifier() && Cursor.Peek(Ahead).Text.ends_with("_API"))
	{
		++Ahead;
	}
	const FHeaderToken& Name = Cursor.Peek(Ahead);
	const FHeaderToken& After = Cursor.Peek(Ahead + 1);
	if (!Name.IsIdentifier() || !(After.Is("{") || After.Is(":") || After.Is("final")))
	{
		return false;
	}
	return std::any_of(PendingInterfaces.begin(), PendingInterfaces.end(),
	                   [&](size_t Index) { return Header.Classes[Index].NativeName == Name.Text; });
}

void FHeaderParser::ParseInterfaceNativeSide()
{
	Cursor.Next();
	ReadExportMacro();
	const FHeaderToken NameToken = Cursor.Next();
	const auto Pending = std::find_if(PendingInterfaces.begin(), PendingInterfaces.end(),
	                                  [&](size_t Index) { return Header.Classes[Index].NativeName == NameToken.Text; });
	FParsedClass& Interface = Header.Classes[*Pending];
	PendingInterfaces.erase(Pending);
	Interface.NativeLine = NameToken.Line;
	Cursor.Match("final");
	if (Cursor.Match(":"))
	{
		ReadBases();
	}
	FBodyState State{EBodyKind::InterfaceNative, Interface.NativeName,  Interface.NativeLine,
	                 EAccess::Private,           &Interface.NativeBody, nullptr,
	                 &Interface.Functions};
	ParseBody(State);
	ReadDefinitionEnd(Interface.NativeName, Interface.NativeLine);
}

void FHeaderParser::ParseStruct()
{
	Cursor.Next();
	const std::vector<FSpecifier> Specifiers = Members.ReadSpecifiers();
	FSpecifierTable::ApplyToStruct(Specifiers, Cursor.GetFileName());
	Cursor.Expect("struct", "after USTRUCT(...)");
	FParsedStruct Struct;
	Struct.bExported = ReadExportMacro();
	Struct.Line = Cursor.Peek().Line;
	Struct.CppName = ReadTypeName("USTRUCT", "F");
	Cursor.Match("final");
	if (Cursor.Match(":"))
	{
		const std::vector<std::string> Bases = ReadBases();
		if (Bases.size() > 1)
		{
			Cursor.Fail(Struct.Line, "USTRUCT '" + Struct.CppName + "' may have one base struct only");
		}
		Struct.SuperName = Bases.front();
	}
	FBodyState State{EBodyKind::Struct, Struct.CppName,     Struct.Line, EAccess::Public,
	                 &Struct.Body,      &Struct.Properties, nullptr};
	ParseBody(State);
	ReadDefinitionEnd(Struct.CppName, Struct.Line);
	Header.Structs.push_back(std::move(Struct));
}

void FHeaderParser::ParseEnum()
{
	Cursor.Next();
	FSpecifierTable::ApplyToEnum(Members.ReadSpecifiers(), Cursor.GetFileName());
	Cursor.Expect("enum", "after UENUM(...)");
	FParsedEnum Enum;
	Enum.bEnumClass = Cursor.Match("class") || Cursor.Match("struct");
	Enum.Line = Cursor.Peek().Line;
	Enum.CppName = ReadTypeName("UENUM", "E");
	if (!Cursor.Match(":"))
	{
		Cursor.Fail(Enum.Line, "UENUM '" + Enum.CppName + "' must declare its underlying type, as in 'enum class " +
		                           Enum.CppName + " : uint8'");
	}
	if (!Cursor.Match("uint8"))
	{
		Cursor.Fail(Enum.Line, "UENUM '" + Enum.CppName + "' must have the underlying type uint8");
	}
	Cursor.Expect("{", "to open the enumerators of '" + Enum.CppName + "'");
	ParseEnumerators(Enum);
	Cursor.Expect(";", "after the definition of enum '" + Enum.CppName + "'");
	Header.Enums.push_back(std::move(Enum));
}

void FHeaderParser::ParseEnumerators(FParsedEnum& Enum)
{
	int64_t NextValue = 0;
	while (!Cursor.Match("}"))
	{
		if (Cursor.AtEnd())
		{
			Cursor.Fail(Enum.Line, "unterminated enum '" + Enum.CppName + "': missing '}'");
		}
		const FHeaderToken& Name = Cursor.ExpectIdentifier("an enumerator of '" + Enum.CppName + "'");
		FParsedEnumerator Enumerator{Name.Text, NextValue};
		if (Cursor.Match("="))
		{
			std::vector<FHeaderToken> ValueTokens;
			while (!Cursor.AtEnd() && !Cursor.Peek().Is(",") && !Cursor.Peek().Is("}") && !Cursor.Peek().Is("UMETA"))
			{
				ValueTokens.push_back(Cursor.Next());
			}
			if (!ParseInteger(ValueTokens, Enumerator.Value))
			{
				Cursor.Fail(Name, "the value of enumerator '" + Name.Text + "' must be an integer literal");
			}
		}
		if (Cursor.Match("UMETA"))
		{
			Members.ReadSpecifiers();
		}
		NextValue = Enumerator.Value + 1;
		Enum.Enumerators.push_back(std::move(Enumerator));
		if (!Cursor.Match(",") && !Cursor.Peek().Is("}"))
		{
			Cursor.Fail(Cursor.Peek(), "expected ',' or '}' after enumerator '" + Name.Text + "'");
		}
	}
}

void FHeaderParser::ParseDelegate()
{
	const FHeaderToken Word = Cursor.Next();
	const FDelegateForm* Form = FindDelegateForm(Word.Text);
	if (!Form)
	{
		Cursor.Fail(Word, "'" + Word.Text +
		                      "' is not supported; use DECLARE_DYNAMIC_MULTICAST_DELEGATE with up "
		                      "to six parameters");
	}
	if (!Cursor.Peek().Is("("))
	{
		Cursor.Fail(Word, "expected '(' after '" + Word.Text + "'");
	}
	const std::vector<std::vector<FHeaderToken>> Args = FMemberParser::SplitTopLevel(Cursor.ReadBalanced());
	const int32_t EndLine = Cursor.Previous().Line;
	if (Args.size() != 1 + 2 * Form->NumParams)
	{
		Cursor.Fail(Word, "'" + Word.Text + "' takes a delegate name and " + std::to_string(Form->NumParams) +
		                      " type and name pairs");
	}
	if (Args[0].size() != 1 || !Args[0][0].IsIdentifier() || !Args[0][0].Text.starts_with("F"))
	{
		Cursor.Fail(Word, "the delegate type name must be an identifier that starts with F");
	}
	FParsedDelegate Delegate;
	Delegate.CppName = Args[0][0].Text;
	Delegate.Line = Word.Line;
	Delegate.EndLine = EndLine;
	for (size_t Index = 1; Index < Args.size(); Index += 2)
	{
		Delegate.Params.push_back(ParseDelegateParameter(Delegate, Args[Index], Args[Index + 1], Word.Line));
	}
	Cursor.Match(";");
	Header.Delegates.push_back(std::move(Delegate));
}

FParsedProperty FHeaderParser::ParseDelegateParameter(const FParsedDelegate& Delegate,
                                                      const std::vector<FHeaderToken>& TypeTokens,
                                                      const std::vector<FHeaderToken>& NameTokens, int32_t Line) const
{
	if (NameTokens.size() != 1 || !NameTokens[0].IsIdentifier())
	{
		Cursor.Fail(Line, "parameter " + std::to_string(Delegate.Params.size() + 1) + " of delegate '" +
		                      Delegate.CppName + "' needs a name");
	}
	FParsedProperty Param;
	Param.Name = NameTokens[0].Text;
	Param.Line = NameTokens[0].Line;
	Param.Type = FMemberParser::ParseType(TypeTokens, Cursor.GetFileName(), Param.Line);
	Param.Flags = FSpecifierTable::ParameterFlags(Param.Type);
	if (Param.Name == "Parms" || Param.Name == Delegate.RegisteredName())
	{
		Cursor.Fail(Param.Line, "parameter name '" + Param.Name + "' of delegate '" + Delegate.CppName +
		                            "' clashes with the generated code; rename it");
	}
	return Param;
}

bool FHeaderParser::ReadExportMacro()
{
	const FHeaderToken& Token = Cursor.Peek();
	if (Token.IsIdentifier() && Token.Text.size() > 4 && Token.Text.ends_with("_API"))
	{
		return Cursor.Next().Text == Module.ApiMacro();
	}
	return false;
}

std::vector<std::string> FHeaderParser::ReadBases()
{
	std::vector<std::string> Bases;
	do
	{
		while (Cursor.Match("public") || Cursor.Match("protected") || Cursor.Match("private") ||
		       Cursor.Match("virtual"))
		{
		}
		std::string Name = Cursor.ExpectIdentifier("a base class name").Text;
		while (Cursor.Match("::"))
		{
			Name += "::" + Cursor.ExpectIdentifier("a base class name").Text;
		}
		if (Cursor.Peek().Is("<"))
		{
			int32_t Depth = 0;
			do
			{
				Depth += Cursor.Peek().Is("<") ? 1 : Cursor.Peek().Is(">") ? -1 : 0;
				Name += Cursor.Next().Text;
			} while (Depth > 0 && !Cursor.AtEnd());
		}
		Bases.push_back(std::move(Name));
	} while (Cursor.Match(","));
	return Bases;
}

std::string FHeaderParser::ReadTypeName(std::string_view What, std::string_view Prefixes)
{
	const FHeaderToken& Name = Cursor.ExpectIdentifier("a type name after " + std::string(What));
	if (Name.Text.size() < 2 || Prefixes.find(Name.Text[0]) == std::string_view::npos)
	{
		std::string PrefixList;
		for (char Prefix : Prefixes)
		{
			PrefixList += PrefixList.empty() ? std::string(1, Prefix) : std::string(" or ") + Prefix;
		}
		Cursor.Fail(Name, std::string(What) + " name '" + Name.Text + "' must start with " + PrefixList);
	}
	return Name.Text;
}

void FHeaderParser::ReadDefinitionEnd(const std::string& Name, int32_t Line)
{
	if (!Cursor.Match(";"))
	{
		Cursor.Fail(Line, "expected ';' after the definition of '" + Name + "'");
	}
}

void FHeaderParser::ParseBody(FBodyState& State)
{
	if (Cursor.Peek().Is(";"))
	{
		Cursor.Fail(State.OwnerLine, "'" + State.OwnerName + "' must be defined here, not only declared");
	}
	Cursor.Expect("{", "to open the body of '" + State.OwnerName + "'");
	const size_t BodyStart = Cursor.GetPosition();
	while (ParseBodyElement(State))
	{
	}
	FinishBody(State, BodyStart, Cursor.GetPosition() - 1);
}

// False at the closing brace, which it consumes.
bool FHeaderParser::ParseBodyElement(FBodyState& State)
{
	const FHeaderToken& Token = Cursor.Peek();
	if (Token.IsEnd())
	{
		Cursor.Fail(State.OwnerLine, "unterminated definition of '" + State.OwnerName + "': missing '}'");
	}
	if (Token.Is("}"))
	{
		Cursor.Next();
		return false;
	}
	if (IsAccessWord(Token) && Cursor.Peek(1).Is(":"))
	{
		State.Access = ToAccess(Cursor.Next());
		Cursor.Next();
	}
	else if (IsGeneratedBodyWord(Token))
	{
		ParseGeneratedBody(State);
	}
	else if (IsReflectionWord(Token))
	{
		ParseReflectedMember(State);
	}
	else
	{
		const size_t Before = Cursor.GetPosition();
		SkipMember();
		if (Cursor.GetPosition() == Before)
		{
			Cursor.Next();
		}
	}
	return true;
}

const char* FHeaderParser::LegacyBodyWord(EBodyKind Kind)
{
	switch (Kind)
	{
		case EBodyKind::Class:
			return "GENERATED_UCLASS_BODY";
		case EBodyKind::Struct:
			return "GENERATED_USTRUCT_BODY";
		case EBodyKind::InterfaceClass:
			return "GENERATED_UINTERFACE_BODY";
		case EBodyKind::InterfaceNative:
			return "GENERATED_IINTERFACE_BODY";
	}
	return "GENERATED_UCLASS_BODY";
}

void FHeaderParser::ParseGeneratedBody(FBodyState& State)
{
	const FHeaderToken Word = Cursor.Next();
	const bool bPlain = Word.Is("GENERATED_BODY");
	const std::string Legacy = LegacyBodyWord(State.Kind);
	if (!bPlain && !Word.Is(Legacy))
	{
		Cursor.Fail(Word, "'" + Word.Text + "' in '" + State.OwnerName + "'; use GENERATED_BODY() or " + Legacy + "()");
	}
	if (State.Body->Line != 0)
	{
		Cursor.Fail(Word, "'" + State.OwnerName + "' has more than one generated body");
	}
	if (!Cursor.Peek().Is("("))
	{
		Cursor.Fail(Word, "expected '()' after '" + Word.Text + "'");
	}
	Cursor.SkipBalanced();
	State.Body->EndLine = Cursor.Previous().Line;
	Cursor.Match(";");
	State.Body->Line = Word.Line;
	State.Body->Word = Word.Text;
	State.Body->AccessBefore = State.Access;
	// The engine's GENERATED_BODY leaves the class private; the legacy words leave it public.
	const bool bStruct = State.Kind == EBodyKind::Struct;
	State.Access = bStruct ? State.Access : bPlain ? EAccess::Private : EAccess::Public;
	State.Body->AccessAfter = State.Access;
}

void FHeaderParser::ParseReflectedMember(FBodyState& State)
{
	const FHeaderToken& Token = Cursor.Peek();
	if (Token.Is("UPROPERTY") && State.Properties)
	{
		State.Properties->push_back(Members.ParseProperty(State.Access));
	}
	else if (Token.Is("UFUNCTION") && State.Functions)
	{
		State.Functions->push_back(Members.ParseFunction(State.Access));
	}
	else if (Token.Is("UPROPERTY") && State.Kind == EBodyKind::InterfaceNative)
	{
		Cursor.Fail(Token, "interface '" + State.OwnerName + "' cannot have properties");
	}
	else if ((Token.Is("UPROPERTY") || Token.Is("UFUNCTION")) && State.Kind == EBodyKind::InterfaceClass)
	{
		Cursor.Fail(Token, "declare the members of interface '" + State.OwnerName + "' in its native class 'I" +
		                       State.OwnerName.substr(1) + "'");
	}
	else if (Token.Is("UFUNCTION"))
	{
		Cursor.Fail(Token, "UFUNCTION is not allowed in struct '" + State.OwnerName + "'");
	}
	else if (Token.IsIdentifier() && Token.Text.starts_with("DECLARE_DYNAMIC_"))
	{
		Cursor.Fail(Token, "declare dynamic delegates at file scope, not inside '" + State.OwnerName + "'");
	}
	else if (Token.Is("UPARAM") || Token.Is("UMETA"))
	{
		Cursor.Fail(Token, "'" + Token.Text + "' is only valid on a parameter or an enumerator");
	}
	else
	{
		Cursor.Fail(Token,
		            "nested reflected types are not supported ('" + Token.Text + "' inside '" + State.OwnerName + "')");
	}
}

// Skips one member that is not reflected: up to its ';', or through its function body.
void FHeaderParser::SkipMember()
{
	int32_t Depth = 0;
	for (;;)
	{
		const FHeaderToken& Token = Cursor.Peek();
		if (Token.IsEnd())
		{
			return;
		}
		if (IsReflectionWord(Token))
		{
			if (Depth == 0)
			{
				return;
			}
			Cursor.Fail(Token, "'" + Token.Text + "' inside a declaration that is not reflected");
		}
		if (Depth == 0)
		{
			if (Token.Is("}") || (IsAccessWord(Token) && Cursor.Peek(1).Is(":")))
			{
				return;
			}
			if (Token.Is(";"))
			{
				Cursor.Next();
				return;
			}
			if (Token.Is("{"))
			{
				const bool bFunctionBody = EndsFunctionHead(Cursor.Previous());
				SkipBracesChecked();
				if (Cursor.Match(";") || bFunctionBody)
				{
					return;
				}
				continue;
			}
		}
		Depth += Token.Is("(") || Token.Is("[") ? 1 : 0;
		Depth -= Token.Is(")") || Token.Is("]") ? 1 : 0;
		Cursor.Next();
	}
}

void FHeaderParser::SkipBracesChecked()
{
	for (const FHeaderToken& Token : Cursor.ReadBalanced())
	{
		if (IsReflectionWord(Token))
		{
			Cursor.Fail(Token, "'" + Token.Text + "' inside a nested declaration that is not reflected");
		}
	}
}

void FHeaderParser::FinishBody(FBodyState& State, size_t BodyStart, size_t BodyEnd)
{
	if (State.Body->Line == 0)
	{
		Cursor.Fail(State.OwnerLine, "'" + State.OwnerName + "' has no GENERATED_BODY()");
	}
	CheckUniqueNames(State);
	if (!State.Functions)
	{
		return;
	}
	for (FParsedFunction& Function : *State.Functions)
	{
		if (State.Kind == EBodyKind::InterfaceNative && !Function.IsEvent())
		{
			Cursor.Fail(Function.Line, "function '" + Function.Name + "' of interface '" + State.OwnerName +
			                               "' must be a BlueprintImplementableEvent or BlueprintNativeEvent");
		}
		const std::string Implementation = Function.Name + "_Implementation";
		for (size_t Index = BodyStart; Index < BodyEnd; ++Index)
		{
			Function.bImplementationDeclared = Function.bImplementationDeclared || Cursor.At(Index).Is(Implementation);
		}
		FSpecifierTable::AddFunctionFlags(Function);
	}
}

void FHeaderParser::CheckUniqueNames(const FBodyState& State) const
{
	std::vector<std::pair<std::string, int32_t>> Names;
	for (const FParsedProperty& Property : State.Properties ? *State.Properties : std::vector<FParsedProperty>())
	{
		Names.emplace_back(Property.Name, Property.Line);
	}
	for (const FParsedFunction& Function : State.Functions ? *State.Functions : std::vector<FParsedFunction>())
	{
		Names.emplace_back(Function.Name, Function.Line);
	}
	for (size_t Index = 0; Index < Names.size(); ++Index)
	{
		for (size_t Earlier = 0; Earlier < Index; ++Earlier)
		{
			if (Names[Earlier].first == Names[Index].first)
			{
				Cursor.Fail(Names[Index].second, "'" + Names[Index].first + "' is declared twice in '" +
				                                     State.OwnerName + "' (reflected members cannot be overloaded)");
			}
		}
	}
}
