#include <iostream>
#include <string>
#include <vector>

#include "HeaderTool.h"

int main(int ArgCount, char** Args)
{
	try
	{
		const std::vector<std::string> Arguments(Args + 1, Args + ArgCount);
		return FHeaderTool(FHeaderToolCommandLine::Parse(Arguments)).Run(std::cerr);
	}
	catch (const FHeaderToolError& Error)
	{
		std::cerr << Error.what() << "\n";
		return 1;
	}
	catch (const std::exception& Error)
	{
		std::cerr << "HeaderTool: internal error: " << Error.what() << "\n";
		return 1;
	}
}
