#include "TypeManifest.h"

#include <fstream>
#include <sstream>

#include "HeaderToolError.h"

namespace
{
const char* KindWord(EKnownTypeKind Kind)
{
	switch (Kind)
	{
		case EKnownTypeKind::Class:
			return "class";
		case EKnownTypeKind::Interface:
			return "interface";
		case EKnownTypeKind::Struct:
			return "struct";
		case EKnownTypeKind::Enum:
			return "enum";
		case EKnownTypeKind::Delegate:
			return "delegate";
	}
	return "class";
}

std::vector<std::string> SplitWords(const std::string& Line)
{
	std::istringstream Stream(Line);
	std::vector<std::string> Words;
	for (std::string Word; Stream >> Word;)
	{
		Words.push_back(Word);
	}
	return Words;
}
}

FTypeManifest::FTypeManifest()
{
	AddBuiltins();
}

void FTypeManifest::AddBuiltins()
{
	// The root class and the interface base are registered by CoreUObject itself, and so are the
	// core math structs (StaticStruct<FVector>() and the like).
	for (const char* Name : {"UObject", "UInterface"})
	{
		Types[Name] = {EKnownTypeKind::Class, Name, "", "CoreUObject", true, true, 0};
	}
	for (const char* Name : {"FVector", "FVector2D", "FRotator", "FQuat", "FTransform", "FLinearColor", "FColor"})
	{
		Types[Name] = {EKnownTypeKind::Struct, Name, "", "CoreUObject", true, true, 0};
	}
}

void FTypeManifest::Add(const FKnownType& Type, const std::string& File, int32_t Line, bool bFromTypesFile)
{
	const auto Existing = Types.find(Type.CppName);
	if (Existing != Types.end() && !Existing->second.bBuiltin)
	{
		const FKnownType& Known = Existing->second;
		const bool bSameDeclaration = Known.Module == Type.Module && Known.Kind == Type.Kind &&
		                              Known.NativeName == Type.NativeName && Known.bEnumClass == Type.bEnumClass;
		if (bSameDeclaration && bFromTypesFile)
		{
			return; // the same dependency, reached through two others
		}
		throw FHeaderToolError(File, Line,
		                       "'" + Type.CppName + "' is already declared by module " + Existing->second.Module);
	}
	Types[Type.CppName] = Type;
}

void FTypeManifest::LoadFile(const std::string& Path)
{
	std::ifstream Stream(Path, std::ios::binary);
	if (!Stream)
	{
		throw FHeaderToolError(Path, 0, "cannot read the types file");
	}
	std::ostringstream Text;
	Text << Stream.rdbuf();
	Load(Text.str(), Path);
}

void FTypeManifest::Load(std::string_view Text, const std::string& Path)
{
	std::istringstream Stream{std::string(Text)};
	std::string Module;
	int32_t LineNumber = 0;
	for (std::string Line; std::getline(Stream, Line);)
	{
		++LineNumber;
		const std::vector<std::string> Words = SplitWords(Line);
		if (Words.empty() || Words[0].starts_with("#"))
		{
			continue;
		}
		if (Words[0] == "module" && Words.size() == 2 && Module.empty())
		{
			Module = Words[1];
			continue;
		}
		if (Module.empty())
		{
			throw FHeaderToolError(Path, LineNumber, "expected 'module <Name>' before the first type");
		}
		Add(ParseLine(Words, Module, Path, LineNumber), Path, LineNumber, true);
	}
	if (Module.empty())
	{
		throw FHeaderToolError(Path, 0, "not a types file: no 'module <Name>' line");
	}
}

FKnownType FTypeManifest::ParseLine(const std::vector<std::string>& Words, const std::string& Module,
                                    const std::string& Path, int32_t Line) const
{
	FKnownType Type;
	Type.Module = Module;
	const std::string& Kind = Words[0];
	const bool bTwoWords = Words.size() == 2;
	if (Kind == "class" && bTwoWords)
	{
		Type.Kind = EKnownTypeKind::Class;
	}
	else if (Kind == "interface" && Words.size() == 3)
	{
		Type.Kind = EKnownTypeKind::Interface;
		Type.NativeName = Words[2];
	}
	else if (Kind == "struct" && bTwoWords)
	{
		Type.Kind = EKnownTypeKind::Struct;
	}
	else if (Kind == "enum" && Words.size() == 3 && (Words[2] == "class" || Words[2] == "plain"))
	{
		Type.Kind = EKnownTypeKind::Enum;
		Type.bEnumClass = Words[2] == "class";
	}
	else if (Kind == "delegate" && bTwoWords)
	{
		Type.Kind = EKnownTypeKind::Delegate;
	}
	else
	{
		throw FHeaderToolError(Path, Line, "malformed type line");
	}
	Type.CppName = Words[1];
	return Type;
}

const FKnownType* FTypeManifest::Find(std::string_view CppName) const
{
	const auto Found = Types.find(CppName);
	return Found != Types.end() ? &Found->second : nullptr;
}

const FKnownType* FTypeManifest::FindInterfaceByNativeName(std::string_view NativeName) const
{
	for (const auto& [Name, Type] : Types)
	{
		if (Type.Kind == EKnownTypeKind::Interface && Type.NativeName == NativeName)
		{
			return &Type;
		}
	}
	return nullptr;
}

std::string FTypeManifest::Format(const std::string& ModuleName, const std::vector<FKnownType>& Types)
{
	std::string Text = "# Reflected types of module " + ModuleName + ", written by HeaderTool.\n";
	Text += "module " + ModuleName + "\n";
	for (const FKnownType& Type : Types)
	{
		Text += std::string(KindWord(Type.Kind)) + " " + Type.CppName;
		if (Type.Kind == EKnownTypeKind::Interface)
		{
			Text += " " + Type.NativeName;
		}
		if (Type.Kind == EKnownTypeKind::Enum)
		{
			Text += Type.bEnumClass ? " class" : " plain";
		}
		Text += "\n";
	}
	return Text;
}
