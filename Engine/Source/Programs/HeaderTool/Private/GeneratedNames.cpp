#include "GeneratedNames.h"

#include <algorithm>
#include <cctype>

std::string FGeneratedNames::Sanitize(std::string_view Text)
{
	std::string Result(Text);
	std::replace_if(
	    Result.begin(), Result.end(), [](unsigned char C) { return !std::isalnum(C); }, '_');
	return Result;
}

std::string FGeneratedNames::FileId(std::string_view RelativePath)
{
	return "FID_" + Sanitize(RelativePath);
}

std::string FGeneratedNames::ApiMacro(std::string_view Module)
{
	return FModuleInfo{std::string(Module), ""}.ApiMacro();
}

std::string FGeneratedNames::BodyMacro(std::string_view FileId, int32_t Line, std::string_view Suffix)
{
	return std::string(FileId) + "_" + std::to_string(Line) + "_" + std::string(Suffix);
}

std::string FGeneratedNames::ClassConstruct(std::string_view CppName)
{
	return "Z_Construct_UClass_" + std::string(CppName);
}

std::string FGeneratedNames::ClassNoRegister(std::string_view CppName)
{
	return ClassConstruct(CppName) + "_NoRegister";
}

std::string FGeneratedNames::ClassStatics(std::string_view CppName)
{
	return ClassConstruct(CppName) + "_Statics";
}

std::string FGeneratedNames::StructConstruct(std::string_view CppName)
{
	return "Z_Construct_UScriptStruct_" + std::string(CppName);
}

std::string FGeneratedNames::StructStatics(std::string_view CppName)
{
	return StructConstruct(CppName) + "_Statics";
}

std::string FGeneratedNames::EnumConstruct(std::string_view Module, std::string_view CppName)
{
	return "Z_Construct_UEnum_" + std::string(Module) + "_" + std::string(CppName);
}

std::string FGeneratedNames::DelegateSignatureName(std::string_view CppName)
{
	return std::string(CppName.substr(1)) + "__DelegateSignature";
}

std::string FGeneratedNames::DelegateConstruct(std::string_view Module, std::string_view CppName)
{
	return "Z_Construct_UDelegateFunction_" + std::string(Module) + "_" + DelegateSignatureName(CppName);
}

std::string FGeneratedNames::DelegateRecord(std::string_view Module, std::string_view CppName)
{
	return "_Script_" + std::string(Module) + "_event" + std::string(CppName.substr(1)) + "_Parms";
}

std::string FGeneratedNames::DelegateWrapper(std::string_view CppName)
{
	return std::string(CppName) + "_DelegateWrapper";
}

std::string FGeneratedNames::FunctionRecord(std::string_view RegisteredOwner, std::string_view Function)
{
	return std::string(RegisteredOwner) + "_event" + std::string(Function) + "_Parms";
}

std::string FGeneratedNames::EventName(std::string_view OwnerCppName, std::string_view Function)
{
	return "NAME_" + std::string(OwnerCppName) + "_" + std::string(Function);
}

std::string FGeneratedNames::PackageConstruct(std::string_view PackageName)
{
	return "Z_Construct_UPackage_" + Sanitize(PackageName);
}

std::string FGeneratedNames::LinkFunction(std::string_view Suffix)
{
	return "EmptyLinkFunctionForGeneratedCode" + std::string(Suffix);
}

std::string FGeneratedNames::HeaderLinkFunction(std::string_view HeaderBaseName, std::string_view ModuleName)
{
	return HeaderBaseName == ModuleName ? LinkFunction(std::string(HeaderBaseName) + "_h") : LinkFunction(HeaderBaseName);
}
