#pragma once

#include <string>

#include "CodeWriter.h"
#include "ParsedModel.h"

// The code of a class's reflected functions in its gen.cpp: event names, native entries (which
// read a parameter record and call the C++ member), the stubs through which native code fires
// Blueprint events, and for interfaces the guarded event members and Execute_ dispatchers.
class FFunctionCodeWriter
{
public:
	FFunctionCodeWriter(const FParsedClass& InClass, FCodeWriter& InWriter);

	void WriteEventNames();
	void WriteNativeEntries();
	void WriteEventStubs();

private:
	void WriteClassEntry(const FParsedFunction& Function);
	void WriteInterfaceEntry(const FParsedFunction& Function);
	void WriteClassStub(const FParsedFunction& Function);
	void WriteInterfaceGuard(const FParsedFunction& Function);
	void WriteExecute(const FParsedFunction& Function);
	void WriteNativeStep(const FParsedFunction& Function, const std::string& Object);
	void WriteRecordDeclaration(const FParsedFunction& Function);
	void WriteCall(const FParsedFunction& Function, const std::string& Call);

	std::string EntryHead(const FParsedFunction& Function, bool bUsesContext) const;
	std::string RecordName(const FParsedFunction& Function) const;
	std::string EventName(const FParsedFunction& Function) const;
	std::string ImplementationCall(const FParsedFunction& Function, const std::string& Target) const;
	const std::string& Owner() const;

	const FParsedClass& Class;
	FCodeWriter& Writer;
};
