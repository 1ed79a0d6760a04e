#include "HeaderToolError.h"

FHeaderToolError::FHeaderToolError(std::string InFile, int32_t InLine, std::string InMessage)
    : std::runtime_error(Format(InFile, InLine, InMessage)), File(std::move(InFile)), Line(InLine),
      Message(std::move(InMessage))
{
}

std::string FHeaderToolError::Format(const std::string& File, int32_t Line, const std::string& Message)
{
	std::string Where = Line > 0 ? File + "(" + std::to_string(Line) + ")" : File;
	return Where + ": error: " + Message;
}
