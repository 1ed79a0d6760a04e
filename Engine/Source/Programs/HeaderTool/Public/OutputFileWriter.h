#pragma once

#include <string>

// Writes a file only when its content changes, through a temporary file renamed over the old
// one, so builds see untouched outputs as up to date and never read a half-written file.
class FOutputFileWriter
{
public:
	// True when the file was written; throws FHeaderToolError when it cannot be.
	static bool WriteIfChanged(const std::string& Path, const std::string& Content);
	static bool ReadFile(const std::string& Path, std::string& OutContent);
};
