#pragma once

// Helpers shared by the HeaderTool tests: parse and resolve a header from text or from the
// sample folder, against a small stand-in for the engine's types file.

#include <filesystem>
#include <string>
#include <vector>

#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "OutputFileWriter.h"
#include "TypeManifest.h"
#include "TypeResolver.h"

namespace HeaderToolTest
{
inline const char* EngineTypes()
{
	return "module Engine\n"
	       "class AActor\n"
	       "class UActorComponent\n"
	       "class UPrimitiveComponent\n"
	       "class UBlueprintFunctionLibrary\n"
	       "struct FHitResult\n"
	       "interface UEngineNotified IEngineNotified\n"
	       "enum ECollisionKind class\n"
	       "delegate FOnEngineTick\n";
}

inline FModuleInfo TestModule()
{
	return {"MOXU", "/Script/MOXU"};
}

inline std::string SamplePath(const std::string& Name)
{
	return std::string(HEADERTOOL_SAMPLES_DIR) + "/" + Name;
}

inline std::string ReadSample(const std::string& Name)
{
	std::string Text;
	FOutputFileWriter::ReadFile(SamplePath(Name), Text);
	return Text;
}

// Parses every source as one module (named by the file names given), then resolves them.
inline std::vector<FParsedHeader> ParseModule(const std::vector<std::pair<std::string, std::string>>& Sources)
{
	FTypeManifest Types;
	Types.Load(EngineTypes(), "Engine.types");
	std::vector<FParsedHeader> Headers;
	for (const auto& [Name, Source] : Sources)
	{
		Headers.push_back(FHeaderParser(Name, Source, TestModule()).Parse());
		Headers.back().RelativePath = "Source/MOXU/" + Name;
		Headers.back().IncludePath = Name;
		Headers.back().BaseName = std::filesystem::path(Name).stem().string();
		for (const FKnownType& Type : FTypeResolver::DeclaredTypes(Headers.back(), "MOXU"))
		{
			Types.Add(Type, Name, Type.Line);
		}
	}
	for (FParsedHeader& Header : Headers)
	{
		FTypeResolver(Types, Header.FilePath).Resolve(Header);
	}
	return Headers;
}

inline FParsedHeader ParseText(const std::string& Source, const std::string& Name = "Test.h")
{
	return ParseModule({{Name, Source}}).front();
}

// The samples are parsed together, as one module's run would see them.
inline std::vector<FParsedHeader> ParseSamples()
{
	std::vector<std::pair<std::string, std::string>> Sources;
	for (const char* Name : {"Sample.h", "SampleTypes.h", "SampleInterfaces.h", "SampleEngineStyle.h"})
	{
		Sources.emplace_back(Name, ReadSample(Name));
	}
	return ParseModule(Sources);
}

// "Test.h(3): error: ..." of the first problem, or "" when the text is accepted.
inline std::string ErrorOf(const std::string& Source)
{
	try
	{
		ParseText(Source);
	}
	catch (const FHeaderToolError& Error)
	{
		return Error.what();
	}
	return "";
}

template <typename T>
const T& FindNamed(const std::vector<T>& Items, const std::string& Name)
{
	for (const T& Item : Items)
	{
		if (Item.Name == Name)
		{
			return Item;
		}
	}
	throw std::runtime_error("no item named " + Name);
}

template <typename T>
const T& FindCpp(const std::vector<T>& Items, const std::string& CppName)
{
	for (const T& Item : Items)
	{
		if (Item.CppName == CppName)
		{
			return Item;
		}
	}
	throw std::runtime_error("no type named " + CppName);
}
}
