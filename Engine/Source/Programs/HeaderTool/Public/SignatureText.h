#pragma once

#include <string>
#include <vector>

#include "ParsedModel.h"

// Pieces of C++ text made from a parsed signature, shared by the writers.
class FSignatureText
{
public:
	// "const FVector& Where, float Amount" (defaults dropped).
	static std::string Parameters(const std::vector<FParsedProperty>& Params);
	// "const FVector&, float": for bodies that do not read their parameters.
	static std::string ParameterTypes(const std::vector<FParsedProperty>& Params);
	// "Where, Amount", or with a prefix "P.Where, P.Amount".
	static std::string Arguments(const std::vector<FParsedProperty>& Params, const std::string& Prefix = "");
	static std::string ReturnType(const FParsedFunction& Function);
	// "struct Name { float Amount; bool ReturnValue; };"
	static std::string RecordOneLine(const std::string& Name, const std::vector<const FParsedProperty*>& Members);
	// "Parms.X = X;" for every parameter.
	static std::vector<std::string> PackRecord(const std::vector<FParsedProperty>& Params);
	// "X = Parms.X;" for every non-const reference parameter: what the call wrote reaches the caller.
	static std::vector<std::string> UnpackOutParameters(const std::vector<FParsedProperty>& Params);
	// What an event returns when nothing answered it: false, nullptr or a value-initialised object.
	static std::string ZeroValue(const FParsedType& Type);
	// "const" or "" after a member function's parameter list.
	static std::string ConstSuffix(const FParsedFunction& Function);
};
