#include "Misc/OutputDevice.h"

#include <cstdarg>

void FOutputDevice::Log(const TCHAR* Message)
{
	Serialize(Message, ELogVerbosity::Log, NAME_None);
}

void FOutputDevice::Log(ELogVerbosity::Type Verbosity, const TCHAR* Message)
{
	Serialize(Message, Verbosity, NAME_None);
}

void FOutputDevice::Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Message)
{
	Serialize(Message, Verbosity, Category);
}

void FOutputDevice::Logf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	Serialize(*Message, ELogVerbosity::Log, NAME_None);
}

FString FOutputDevice::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message)
{
	FString Line;
	if (!Category.IsNone())
	{
		Line += Category.ToString();
		Line += TEXT(": ");
	}
	if ((Verbosity & ELogVerbosity::VerbosityMask) != ELogVerbosity::Log)
	{
		Line += ToString(Verbosity);
		Line += TEXT(": ");
	}
	Line += Message;
	return Line;
}
