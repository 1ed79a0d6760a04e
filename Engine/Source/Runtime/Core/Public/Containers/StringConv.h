#pragma once

// Character conversions. TCHAR is UTF-8 char here, so they are all the identity; they exist so
// that engine-style code compiles unchanged.

#include "CoreTypes.h"

#define TCHAR_TO_ANSI(Str) ((const ANSICHAR*)(Str))
#define ANSI_TO_TCHAR(Str) ((const TCHAR*)(Str))
#define TCHAR_TO_UTF8(Str) ((const ANSICHAR*)(Str))
#define UTF8_TO_TCHAR(Str) ((const TCHAR*)(Str))
