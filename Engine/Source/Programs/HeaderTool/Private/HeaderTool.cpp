#include "HeaderTool.h"

#include <filesystem>
#include <ostream>

#include "CodeGenerator.h"
#include "HeaderParser.h"
#include "OutputFileWriter.h"
#include "TypeResolver.h"

namespace
{
namespace fs = std::filesystem;

bool IsModuleSourceFolder(const fs::path& Folder)
{
	const std::string Name = Folder.filename().string();
	return Name == "Public" || Name == "Private" || Name == "Classes";
}

// What the gen.cpp includes: the path below the module's Public/Private/Classes folder, or below
// the nearest folder with a CMakeLists.txt (a module that keeps its headers in one folder).
std::string IncludePathOf(const fs::path& Header, const fs::path& Root)
{
	for (fs::path Folder = Header.parent_path(); Folder.has_relative_path(); Folder = Folder.parent_path())
	{
		if (IsModuleSourceFolder(Folder))
		{
			return Header.lexically_relative(Folder).generic_string();
		}
		if (Folder == Root)
		{
			break;
		}
	}
	for (fs::path Folder = Header.parent_path(); Folder.has_relative_path(); Folder = Folder.parent_path())
	{
		std::error_code Error;
		if (fs::exists(Folder / "CMakeLists.txt", Error))
		{
			return Header.lexically_relative(Folder).generic_string();
		}
		if (Folder == Root)
		{
			break;
		}
	}
	return Header.filename().string();
}
}

FHeaderTool::FHeaderTool(FHeaderToolCommandLine InCommandLine)
    : CommandLine(std::move(InCommandLine)), Module{CommandLine.Module, CommandLine.Package}
{
}

int32_t FHeaderTool::Run(std::ostream& ErrorStream)
{
	if (Analyse())
	{
		Guard([this] { WriteOutputs(); });
	}
	for (const FHeaderToolError& Error : Errors)
	{
		ErrorStream << Error.what() << "\n";
	}
	return Errors.empty() ? 0 : 1;
}

bool FHeaderTool::Analyse()
{
	Guard([this] { LoadDependencyTypes(); });
	for (const std::string& Path : CommandLine.Headers)
	{
		Guard([&] { ParseHeader(Path); });
	}
	CheckBaseNames();
	RegisterModuleTypes();
	if (Errors.empty())
	{
		ResolveHeaders();
	}
	return Errors.empty();
}

template <typename FunctionType>
void FHeaderTool::Guard(FunctionType&& Function)
{
	try
	{
		Function();
	}
	catch (const FHeaderToolError& Error)
	{
		Errors.push_back(Error);
	}
}

void FHeaderTool::LoadDependencyTypes()
{
	for (const std::string& Path : CommandLine.TypesIn)
	{
		Guard([&] { Types.LoadFile(Path); });
	}
}

void FHeaderTool::ParseHeader(const std::string& Path)
{
	std::string Source;
	if (!FOutputFileWriter::ReadFile(Path, Source))
	{
		throw FHeaderToolError(Path, 0, "cannot read the header");
	}
	FParsedHeader Header = FHeaderParser(Path, Source, Module).Parse();
	DescribeLocation(Header);
	Headers.push_back(std::move(Header));
}

void FHeaderTool::DescribeLocation(FParsedHeader& Header) const
{
	std::error_code Error;
	const fs::path Root = fs::weakly_canonical(fs::absolute(CommandLine.Root), Error);
	const fs::path File = fs::weakly_canonical(fs::absolute(Header.FilePath), Error);
	const fs::path Relative = File.lexically_relative(Root);
	if (Relative.empty() || Relative.begin()->string() == "..")
	{
		throw FHeaderToolError(Header.FilePath, 0, "the header is outside the project root " + Root.string());
	}
	Header.RelativePath = Relative.generic_string();
	Header.IncludePath = IncludePathOf(File, Root);
	Header.BaseName = File.stem().string();
}

void FHeaderTool::CheckBaseNames()
{
	for (size_t Index = 0; Index < Headers.size(); ++Index)
	{
		for (size_t Earlier = 0; Earlier < Index; ++Earlier)
		{
			if (Headers[Earlier].BaseName == Headers[Index].BaseName)
			{
				Errors.emplace_back(Headers[Index].FilePath, 0,
				                    "another reflected header of the module has the same name: " +
				                        Headers[Earlier].FilePath);
			}
		}
	}
}

void FHeaderTool::RegisterModuleTypes()
{
	for (const FParsedHeader& Header : Headers)
	{
		for (const FKnownType& Type : FTypeResolver::DeclaredTypes(Header, Module.Name))
		{
			Guard([&] { Types.Add(Type, Header.FilePath, Type.Line); });
		}
	}
}

void FHeaderTool::ResolveHeaders()
{
	for (FParsedHeader& Header : Headers)
	{
		Guard([&] { FTypeResolver(Types, Header.FilePath).Resolve(Header); });
	}
}

std::vector<FKnownType> FHeaderTool::ModuleTypes() const
{
	std::vector<FKnownType> Declared;
	for (const FParsedHeader& Header : Headers)
	{
		const std::vector<FKnownType> Types = FTypeResolver::DeclaredTypes(Header, Module.Name);
		Declared.insert(Declared.end(), Types.begin(), Types.end());
	}
	return Declared;
}

void FHeaderTool::WriteOutputs()
{
	const std::vector<FGeneratedFile> Files = FCodeGenerator(Module).Generate(Headers);
	for (const FGeneratedFile& File : Files)
	{
		FOutputFileWriter::WriteIfChanged((fs::path(CommandLine.OutputDir) / File.FileName).string(), File.Content);
	}
	FOutputFileWriter::WriteIfChanged(CommandLine.TypesOut, FTypeManifest::Format(Module.Name, ModuleTypes()));
}
