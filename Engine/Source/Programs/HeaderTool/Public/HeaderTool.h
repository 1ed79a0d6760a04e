#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "HeaderToolCommandLine.h"
#include "HeaderToolError.h"
#include "ParsedModel.h"
#include "TypeManifest.h"

// One run over a module: read the dependency types, parse and resolve every header, then write
// the generated files and the module's types file. Nothing is written when any header has an
// error; every header's first error is reported.
class FHeaderTool
{
public:
	explicit FHeaderTool(FHeaderToolCommandLine InCommandLine);

	// The process exit code: 0, or 1 after writing the errors.
	int32_t Run(std::ostream& ErrorStream);

	// Parse and resolve only; false when there were errors.
	bool Analyse();
	const std::vector<FParsedHeader>& GetHeaders() const { return Headers; }
	const std::vector<FHeaderToolError>& GetErrors() const { return Errors; }

private:
	void LoadDependencyTypes();
	void ParseHeader(const std::string& Path);
	void DescribeLocation(FParsedHeader& Header) const;
	void CheckBaseNames();
	void RegisterModuleTypes();
	void ResolveHeaders();
	void WriteOutputs();
	std::vector<FKnownType> ModuleTypes() const;
	template <typename FunctionType>
	void Guard(FunctionType&& Function);

	FHeaderToolCommandLine CommandLine;
	FModuleInfo Module;
	FTypeManifest Types;
	std::vector<FParsedHeader> Headers;
	std::vector<FHeaderToolError> Errors;
};
