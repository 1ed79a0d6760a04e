#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ParsedModel.h"
#include "TypeManifest.h"

// Completes a parsed header against the known types: the kind of every property, parameter and
// return type, the module of each type referred to, the super class or struct, and which bases
// are native sides of interfaces. Throws FHeaderToolError at the first type it cannot honour.
class FTypeResolver
{
public:
	FTypeResolver(const FTypeManifest& InTypes, std::string InFileName);

	void Resolve(FParsedHeader& Header) const;

	// The types a header declares, for the manifest of its module.
	static std::vector<FKnownType> DeclaredTypes(const FParsedHeader& Header, const std::string& ModuleName);

private:
	enum class EUsage : uint8_t
	{
		Property,
		Parameter,
		Return,
		Element,
	};

	void ResolveClass(FParsedClass& Class) const;
	void ResolveStruct(FParsedStruct& Struct) const;
	void ResolveProperty(FParsedProperty& Property, EUsage Usage) const;
	void ResolveType(FParsedType& Type, int32_t Line, EUsage Usage) const;
	void ResolvePointer(FParsedType& Type, int32_t Line) const;
	void ResolveClassArgument(FParsedType& Type, ETypeKind Kind, int32_t Line) const;
	void ResolveContainer(FParsedType& Type, int32_t Line) const;
	bool ResolvePrimitive(FParsedType& Type) const;
	void ResolveNamedType(FParsedType& Type, int32_t Line, EUsage Usage) const;
	void CheckPropertyWords(const FParsedProperty& Property) const;
	void CheckUnsupported(const FParsedType& Type, int32_t Line) const;
	const FKnownType* FindClass(std::string_view Name) const;
	[[noreturn]] void Fail(int32_t Line, const std::string& Message) const;

	const FTypeManifest& Types;
	std::string FileName;
};
