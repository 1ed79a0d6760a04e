#pragma once

#include <string>
#include <vector>

#include "ParsedModel.h"

struct FGeneratedFile
{
	std::string FileName; // inside the output directory
	std::string Content;
};

// Everything a module's run writes into its output directory: X.generated.h and X.gen.cpp per
// header, and <Module>.init.gen.cpp.
class FCodeGenerator
{
public:
	explicit FCodeGenerator(const FModuleInfo& InModule);

	std::vector<FGeneratedFile> Generate(const std::vector<FParsedHeader>& Headers) const;

private:
	FModuleInfo Module;
};
