#pragma once

// C-string helpers under the engine's names. Conversions follow the C runtime: Atoi("12abc") is 12,
// Atoi("abc") is 0.

#include "CoreTypes.h"

namespace ESearchCase
{
enum Type
{
	CaseSensitive,
	IgnoreCase,
};
}

namespace ESearchDir
{
enum Type
{
	FromStart,
	FromEnd,
};
}

struct CORE_API FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	static int32 Stricmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Strchr(const TCHAR* String, TCHAR Char);
	static const TCHAR* Strrchr(const TCHAR* String, TCHAR Char);

	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);
	static float Atof(const TCHAR* String);
	static double Atod(const TCHAR* String);
	static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
	static int64 Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base);
	static uint64 Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base);

	// "True", "Yes", "On" (any case) and non-zero numbers are true.
	static bool ToBool(const TCHAR* String);
	// An optional sign, digits and at most one decimal point, with at least one digit.
	static bool IsNumeric(const TCHAR* String);
};
