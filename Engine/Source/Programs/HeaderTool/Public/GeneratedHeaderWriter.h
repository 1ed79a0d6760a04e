#pragma once

#include <string>
#include <vector>

#include "CodeWriter.h"
#include "ParsedModel.h"

// Writes X.generated.h: forward declarations, the delegate macros and the body macros that
// GENERATED_BODY() pastes, keyed on the file id and the line of each declaration.
class FGeneratedHeaderWriter
{
public:
	FGeneratedHeaderWriter(const FParsedHeader& InHeader, const FModuleInfo& InModule);

	std::string Write() const;

	// The lines of a body macro; the source writer hashes them.
	static std::vector<std::string> ClassBody(const FParsedClass& Class);
	static std::vector<std::string> InterfaceNativeBody(const FParsedClass& Interface);
	static std::vector<std::string> StructBody(const FParsedStruct& Struct);

private:
	void WriteGuard(FCodeWriter& Writer) const;
	void WriteForwardDeclarations(FCodeWriter& Writer) const;
	void WriteDelegate(FCodeWriter& Writer, const FParsedDelegate& Delegate) const;
	void WriteBodyMacro(FCodeWriter& Writer, int32_t Line, int32_t EndLine, const char* Suffix,
	                    const std::vector<std::string>& Body) const;
	std::string BodyMacroName(int32_t Line, const char* Suffix) const;

	const FParsedHeader& Header;
	const FModuleInfo& Module;
	std::string FileId;
};
