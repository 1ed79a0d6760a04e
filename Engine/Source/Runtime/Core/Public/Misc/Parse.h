#pragma once

// Reading "-key=value" and "-switch" items out of a command string.
//
//   FParse::Value(Cmd, TEXT("map="), MapName);   // -map=/Game/Maps/Main or -map="with spaces"
//   FParse::Param(Cmd, TEXT("nullrhi"));         // true for -nullrhi as a whole word
//
// Matches ignore case and must start a word: "map=" does not match inside "-nomap=1". The numeric
// forms convert like atoi/atof (so "-fps=abc" reads as 0); callers that must reject bad numbers
// read the text and check it with FString::IsNumeric.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

struct CORE_API FParse
{
	// A quoted value runs to the closing quote; otherwise to white space (or ',' and ')' when
	// bShouldStopOnSeparator).
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	// "true", "yes", "on" and non-zero numbers are true.
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);

	// A switch given as -Param or /Param.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);
};
