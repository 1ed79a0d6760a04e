#pragma once

#include <string>
#include <string_view>

#include "ParsedModel.h"

// The names that generated code defines and refers to, in one place, so the header writer, the
// source writer and the module file agree.
class FGeneratedNames
{
public:
	// FID_ + the project-relative path with every non-alphanumeric character turned into '_'.
	static std::string FileId(std::string_view RelativePath);
	static std::string Sanitize(std::string_view Text);
	static std::string ApiMacro(std::string_view Module);

	static std::string BodyMacro(std::string_view FileId, int32_t Line, std::string_view Suffix);
	static std::string ClassConstruct(std::string_view CppName);
	static std::string ClassNoRegister(std::string_view CppName);
	static std::string ClassStatics(std::string_view CppName);
	static std::string StructConstruct(std::string_view CppName);
	static std::string StructStatics(std::string_view CppName);
	static std::string EnumConstruct(std::string_view Module, std::string_view CppName);
	static std::string DelegateSignatureName(std::string_view CppName);
	static std::string DelegateConstruct(std::string_view Module, std::string_view CppName);
	static std::string DelegateRecord(std::string_view Module, std::string_view CppName);
	static std::string DelegateWrapper(std::string_view CppName);
	// Foo_eventFn_Parms: RegisteredOwner is the class's registered name (Punchable for IPunchable).
	static std::string FunctionRecord(std::string_view RegisteredOwner, std::string_view Function);
	static std::string EventName(std::string_view OwnerCppName, std::string_view Function);
	static std::string PackageConstruct(std::string_view PackageName);
	static std::string LinkFunction(std::string_view Suffix);
	// A generated file's link function; "_h" is appended for a header named like its module
	// (Engine.h in Engine), whose plain name is the module's link function.
	static std::string HeaderLinkFunction(std::string_view HeaderBaseName, std::string_view ModuleName);
};
