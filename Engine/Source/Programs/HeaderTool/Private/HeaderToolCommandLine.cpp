#include "HeaderToolCommandLine.h"

#include "HeaderToolError.h"

namespace
{
[[noreturn]] void Refuse(const std::string& Message)
{
	throw FHeaderToolError("HeaderTool", 0, Message + "\n" + FHeaderToolCommandLine::Usage());
}

std::string* FindValueSlot(FHeaderToolCommandLine& Line, const std::string& Option)
{
	if (Option == "--module")
	{
		return &Line.Module;
	}
	if (Option == "--package")
	{
		return &Line.Package;
	}
	if (Option == "--output")
	{
		return &Line.OutputDir;
	}
	if (Option == "--types-out")
	{
		return &Line.TypesOut;
	}
	if (Option == "--root")
	{
		return &Line.Root;
	}
	return nullptr;
}
}

std::string FHeaderToolCommandLine::Usage()
{
	return "usage: HeaderTool --module <Name> --package /Script/<Name> --output <dir> --types-out <file>\n"
	       "                  [--types <dependency>.types ...] [--root <project dir>] <header.h> ...";
}

FHeaderToolCommandLine FHeaderToolCommandLine::Parse(const std::vector<std::string>& Args)
{
	FHeaderToolCommandLine Line;
	for (size_t Index = 0; Index < Args.size(); ++Index)
	{
		const std::string& Arg = Args[Index];
		if (!Arg.starts_with("--"))
		{
			Line.Headers.push_back(Arg);
			continue;
		}
		if (Index + 1 >= Args.size())
		{
			Refuse("option " + Arg + " needs a value");
		}
		const std::string& Value = Args[++Index];
		if (Arg == "--types")
		{
			Line.TypesIn.push_back(Value);
		}
		else if (std::string* Slot = FindValueSlot(Line, Arg))
		{
			*Slot = Value;
		}
		else
		{
			Refuse("unknown option " + Arg);
		}
	}
	const std::pair<const char*, const std::string*> Required[] = {{"--module", &Line.Module},
	                                                               {"--package", &Line.Package},
	                                                               {"--output", &Line.OutputDir},
	                                                               {"--types-out", &Line.TypesOut}};
	for (const auto& [Option, Value] : Required)
	{
		if (Value->empty())
		{
			Refuse(std::string("missing ") + Option);
		}
	}
	if (Line.Headers.empty())
	{
		Refuse("no header given");
	}
	return Line;
}
