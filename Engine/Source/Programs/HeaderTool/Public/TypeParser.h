#pragma once

#include <string>
#include <vector>

#include "HeaderTokenizer.h"
#include "ParsedModel.h"

// Reads the tokens of one type, `[const] [class] Name[<Args>] [const] [*] [&]`, into an
// FParsedType. Elaborated keywords (`class UThing*`) are dropped; qualified names, pointers to
// pointers and rvalue references are errors at the type's line.
class FTypeParser
{
public:
	FTypeParser(const std::vector<FHeaderToken>& InTokens, std::string InFileName, int32_t InLine);

	FParsedType Parse();

private:
	FParsedType ParseType();
	void ParseArguments(FParsedType& Type);
	void ParseDeclarators(FParsedType& Type);
	const FHeaderToken& Peek() const;
	bool Match(std::string_view Text);
	[[noreturn]] void Fail(const std::string& Message) const;

	const std::vector<FHeaderToken>& Tokens;
	std::string FileName;
	int32_t Line;
	size_t Position = 0;
};
