#include "Logging/LogMacros.h"

#include "Misc/OutputDeviceRedirector.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FMsg::Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity,
                const TCHAR* Format, ...)
{
	(void)File;
	(void)Line;
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	GLog->Serialize(*Message, Verbosity, Category);
}

void FMsg::LogFatalf(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	GLog->Serialize(*Message, ELogVerbosity::Fatal, Category);
	GLog->Flush();
	std::fprintf(stderr, "Fatal error: [File:%s] [Line: %d]\n", File, Line);
	std::fflush(stderr);
	std::abort();
}
