#include "CodeGenerator.h"

#include "GeneratedHeaderWriter.h"
#include "GeneratedSourceWriter.h"
#include "ModuleInitWriter.h"

FCodeGenerator::FCodeGenerator(const FModuleInfo& InModule) : Module(InModule) {}

std::vector<FGeneratedFile> FCodeGenerator::Generate(const std::vector<FParsedHeader>& Headers) const
{
	std::vector<FGeneratedFile> Files;
	for (const FParsedHeader& Header : Headers)
	{
		Files.push_back({Header.BaseName + ".generated.h", FGeneratedHeaderWriter(Header, Module).Write()});
		Files.push_back({Header.BaseName + ".gen.cpp", FGeneratedSourceWriter(Header, Module).Write()});
	}
	Files.push_back({Module.Name + ".init.gen.cpp", FModuleInitWriter(Headers, Module).Write()});
	return Files;
}
