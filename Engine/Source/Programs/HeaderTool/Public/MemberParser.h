#pragma once

#include <vector>

#include "ParsedModel.h"
#include "SpecifierTable.h"
#include "TokenCursor.h"

// Reads the reflected members of a class or struct body: UPROPERTY and UFUNCTION declarations
// with their specifier lists, and parameter lists (shared with delegate declarations).
class FMemberParser
{
public:
	explicit FMemberParser(FTokenCursor& InCursor);

	// At the '(' after a declaration word.
	std::vector<FSpecifier> ReadSpecifiers();
	// At UPROPERTY / UFUNCTION.
	FParsedProperty ParseProperty(EAccess Access);
	FParsedFunction ParseFunction(EAccess Access);

	// Splits at commas outside brackets and template argument lists.
	static std::vector<std::vector<FHeaderToken>> SplitTopLevel(const std::vector<FHeaderToken>& Tokens);
	static FParsedType ParseType(const std::vector<FHeaderToken>& Tokens, const std::string& File, int32_t Line);

private:
	std::vector<FHeaderToken> ReadPropertyDeclaration(int32_t MacroLine);
	void ReadPropertyDeclarator(FParsedProperty& Property, const std::vector<FHeaderToken>& Tokens,
	                            int32_t MacroLine) const;
	std::vector<FHeaderToken> ReadFunctionHead(int32_t MacroLine);
	void ReadFunctionQualifiers(FParsedFunction& Function, std::vector<FHeaderToken>& Head) const;
	void ReadFunctionTrailer(FParsedFunction& Function);
	void ReadReturnType(FParsedFunction& Function, const std::vector<FHeaderToken>& Tokens) const;
	std::vector<FParsedProperty> ParseParameters(const std::vector<FHeaderToken>& Tokens, int32_t Line) const;
	FParsedProperty ParseParameter(const std::vector<FHeaderToken>& Tokens, int32_t Line) const;
	void CheckFunction(const FParsedFunction& Function) const;

	FTokenCursor& Cursor;
};

// UPROPERTY, UFUNCTION, GENERATED_BODY, UCLASS, ... and the dynamic delegate declarations.
bool IsReflectionWord(const FHeaderToken& Token);
bool IsGeneratedBodyWord(const FHeaderToken& Token);
