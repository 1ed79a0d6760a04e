#pragma once

#include <string>
#include <vector>

// HeaderTool --module MOXU --package /Script/MOXU --output <dir> --types-out <file>
//            [--types <dep>.types ...] [--root <project dir>] <header.h> ...
class FHeaderToolCommandLine
{
public:
	// Throws FHeaderToolError (file "HeaderTool") with the usage when the arguments are wrong.
	static FHeaderToolCommandLine Parse(const std::vector<std::string>& Args);
	static std::string Usage();

	std::string Module;
	std::string Package;
	std::string OutputDir;
	std::string TypesOut;
	std::vector<std::string> TypesIn;
	std::string Root = "."; // the file ids are made from header paths relative to it
	std::vector<std::string> Headers;
};
