#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ParsedModel.h"

// One word of a UCLASS(...)/UPROPERTY(...)/... list: `Key` or `Key = Value` (the value as text,
// quotes and the parentheses of a list dropped).
struct FSpecifier
{
	std::string Key;
	std::string Value;
	bool bHasValue = false;
	int32_t Line = 0;
};

// The meaning of the declaration words: which flags each sets, which are editor metadata (read
// and dropped), and which are refused. Words are case-insensitive, as the engine reads them.
// Every failure is an FHeaderToolError naming the file and the word's line.
class FSpecifierTable
{
public:
	static void ApplyToClass(FParsedClass& Class, const std::vector<FSpecifier>& Specifiers, const std::string& File);
	static void ApplyToInterface(FParsedClass& Interface, const std::vector<FSpecifier>& Specifiers,
	                             const std::string& File);
	static void ApplyToStruct(const std::vector<FSpecifier>& Specifiers, const std::string& File);
	static void ApplyToEnum(const std::vector<FSpecifier>& Specifiers, const std::string& File);
	static void ApplyToProperty(FParsedProperty& Property, const std::vector<FSpecifier>& Specifiers, EAccess Access,
	                            const std::string& File);
	static void ApplyToFunction(FParsedFunction& Function, const std::vector<FSpecifier>& Specifiers,
	                            const std::string& File);
	// UPARAM(...): only metadata words (ref, DisplayName) are allowed.
	static void ApplyToParameter(const std::vector<FSpecifier>& Specifiers, const std::string& File);

	// Flags that follow from a declaration once its words and signature are known.
	static FFlagSet ParameterFlags(const FParsedType& Type);
	static FFlagSet ReturnValueFlags();
	static void AddFunctionFlags(FParsedFunction& Function);
	static FFlagSet DelegateSignatureFlags(const std::vector<FParsedProperty>& Params);

	// Orders in which flags are written.
	static const std::vector<std::string_view>& PropertyFlagOrder();
	static const std::vector<std::string_view>& FunctionFlagOrder();
	static const std::vector<std::string_view>& ClassFlagOrder();

	static bool EqualsNoCase(std::string_view A, std::string_view B);

private:
	static void AddKindFlags(FParsedFunction& Function);
};
