#include "OutputFileWriter.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "HeaderToolError.h"

bool FOutputFileWriter::ReadFile(const std::string& Path, std::string& OutContent)
{
	std::ifstream Stream(Path, std::ios::binary);
	if (!Stream)
	{
		return false;
	}
	std::ostringstream Text;
	Text << Stream.rdbuf();
	OutContent = Text.str();
	return true;
}

bool FOutputFileWriter::WriteIfChanged(const std::string& Path, const std::string& Content)
{
	std::string Existing;
	if (ReadFile(Path, Existing) && Existing == Content)
	{
		return false;
	}
	const std::filesystem::path Target(Path);
	std::error_code Error;
	if (Target.has_parent_path())
	{
		std::filesystem::create_directories(Target.parent_path(), Error);
	}
	const std::string Temporary = Path + ".tmp";
	{
		std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
		Stream << Content;
		Stream.close();
		if (!Stream)
		{
			std::filesystem::remove(Temporary, Error);
			throw FHeaderToolError(Path, 0, "cannot write the output file");
		}
	}
	std::filesystem::rename(Temporary, Target, Error);
	if (Error)
	{
		const std::string Reason = Error.message();
		std::filesystem::remove(Temporary, Error);
		throw FHeaderToolError(Path, 0, "cannot replace the output file: " + Reason);
	}
	return true;
}
