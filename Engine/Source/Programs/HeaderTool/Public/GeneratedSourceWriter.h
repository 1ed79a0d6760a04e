#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CodeWriter.h"
#include "ParsedModel.h"
#include "PropertyTableWriter.h"

// Writes X.gen.cpp: the registration tables of the header's enums, structs, delegate signatures
// and classes, and the code of their reflected functions.
class FGeneratedSourceWriter
{
public:
	FGeneratedSourceWriter(const FParsedHeader& InHeader, const FModuleInfo& InModule);

	std::string Write();

	// FNV-1a, 32 bits.
	static uint32_t Hash(const std::vector<std::string>& Lines);

private:
	void WritePreamble();
	void WriteReferences();
	void WriteEnum(const FParsedEnum& Enum);
	void WriteStruct(const FParsedStruct& Struct);
	void WriteDelegate(const FParsedDelegate& Delegate);
	// A class's property table and one parameter table per function, named as their arrays.
	struct FClassTables
	{
		FPropertyTable Properties;
		std::vector<std::pair<std::string, FPropertyTable>> Parameters;
	};

	void WriteClass(const FParsedClass& Class);
	FClassTables BuildClassTables(const FParsedClass& Class) const;
	void WriteClassStatics(const FParsedClass& Class, const FClassTables& Tables);
	void WriteClassTables(const FParsedClass& Class, const FClassTables& Tables);
	void WriteTableDeclarations(const FPropertyTable& Table, const std::string& Name);
	void WriteFunctionTable(const FParsedClass& Class);
	void WriteClassRegistration(const FParsedClass& Class);

	void AddReference(const std::string& Declaration);
	void AddTypeReferences(const FParsedType& Type);
	void AddPropertyReferences(const std::vector<FParsedProperty>& Properties);
	void CollectReferences();

	// Writes `Prefix Name[] = {...};` (and the inner rows before it) for a table defined at file
	// scope, or inside a statics struct when Scope names it.
	void WriteTable(const FPropertyTable& Table, const std::string& Name, const std::string& Scope);
	std::string FunctionRow(const FParsedClass& Class, const FParsedFunction& Function) const;
	std::string ClassRow(const FParsedClass& Class) const;
	std::string RecordOwner(const FParsedClass& Class, const FParsedFunction& Function) const;
	std::string ApiFor(const std::string& TypeModule) const;

	const FParsedHeader& Header;
	const FModuleInfo& Module;
	FCodeWriter Writer;
	std::vector<std::string> References;
};
