#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A problem in an input file, reported as "File(Line): error: Message" (Line 0 omits the line).
class FHeaderToolError : public std::runtime_error
{
public:
	FHeaderToolError(std::string InFile, int32_t InLine, std::string InMessage);

	const std::string& GetFile() const { return File; }
	int32_t GetLine() const { return Line; }
	const std::string& GetMessage() const { return Message; }

private:
	static std::string Format(const std::string& File, int32_t Line, const std::string& Message);

	std::string File;
	int32_t Line;
	std::string Message;
};
