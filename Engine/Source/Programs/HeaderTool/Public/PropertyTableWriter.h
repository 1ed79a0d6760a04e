#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ParsedModel.h"

// The FPropertyParams rows of one table (a class's or struct's properties, a function's or
// delegate's parameters), and the rows of the container elements they point to.
struct FPropertyTable
{
	std::vector<std::pair<std::string, std::string>> Inners; // name, initializer
	std::vector<std::string> Rows;                           // one initializer each, without the comma
};

class FPropertyTableWriter
{
public:
	// OffsetOwner is the type whose members the offsets are taken of; inner rows are named
	// InnerPrefix + property name + "_Inner" / "_ValueInner".
	static FPropertyTable Build(const std::vector<const FParsedProperty*>& Properties, const std::string& OffsetOwner,
	                            const std::string& InnerPrefix);

	static std::vector<const FParsedProperty*> Pointers(const std::vector<FParsedProperty>& Properties);
	static const char* KindName(ETypeKind Kind);

private:
	static std::string Row(const FParsedProperty& Property, const std::string& OffsetOwner, const std::string& Inner,
	                       const std::string& ValueInner);
	static std::string InnerRow(const std::string& Name, const FParsedType& Type);
	static std::string TypeFields(const FParsedType& Type, const std::string& Inner, const std::string& ValueInner);
};
