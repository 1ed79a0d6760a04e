#include "Misc/AssertionMacros.h"

#include "Containers/UnrealString.h"
#include "CoreGlobals.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
[[noreturn]] void ReportFatal(const FString& Text)
{
	// Whatever was logged before the failure comes first in the output.
	GLog->Flush();
	std::fprintf(stderr, "%s\n", *Text);
	std::fflush(stderr);
	std::abort();
}

FString Describe(const TCHAR* Prefix, const ANSICHAR* Expr, const FString& Message, const ANSICHAR* File, int32 Line)
{
	FString Text(Prefix);
	Text += Expr;
	if (!Message.IsEmpty())
	{
		Text += TEXT(" ");
		Text += Message;
	}
	Text += FString::Printf(TEXT(" [File:%s] [Line: %d]"), File, Line);
	return Text;
}
}

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
	ReportFatal(Describe(TEXT("Assertion failed: "), Expr, FString(), File, Line));
}

void FDebug::AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	ReportFatal(Describe(TEXT("Assertion failed: "), Expr, Message, File, Line));
}

void FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line)
{
	const FString Text = Describe(TEXT("Ensure condition failed: "), Expr, FString(), File, Line);
	UE_LOG(LogOutputDevice, Error, TEXT("%s"), *Text);
}

void FDebug::EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	const FString Text = Describe(TEXT("Ensure condition failed: "), Expr, Message, File, Line);
	UE_LOG(LogOutputDevice, Error, TEXT("%s"), *Text);
}

void FDebug::LowLevelFatalErrorf(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	ReportFatal(FString::Printf(TEXT("Fatal error: %s [File:%s] [Line: %d]"), *Message, File, Line));
}
