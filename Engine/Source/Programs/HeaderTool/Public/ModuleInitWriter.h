#pragma once

#include <string>
#include <vector>

#include "CodeWriter.h"
#include "ParsedModel.h"

// Writes <Module>.init.gen.cpp: the package with its delegate signatures, and the module's link
// function, which references the link function of every generated file.
class FModuleInitWriter
{
public:
	FModuleInitWriter(const std::vector<FParsedHeader>& InHeaders, const FModuleInfo& InModule);

	std::string Write() const;

private:
	std::vector<std::string> Signatures() const;
	void WritePackage(FCodeWriter& Writer) const;

	const std::vector<FParsedHeader>& Headers;
	const FModuleInfo& Module;
};
