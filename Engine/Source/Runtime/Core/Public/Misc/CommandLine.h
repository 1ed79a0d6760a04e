#pragma once

// The process's command line, as one string (arguments after the program name).
//
//   FCommandLine::Set(*FCommandLine::BuildFromArgV(nullptr, ArgC, ArgV, nullptr));
//   FString Map;
//   if (FParse::Value(FCommandLine::Get(), TEXT("map="), Map)) { ... }

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct CORE_API FCommandLine
{
	// Empty until Set is called.
	static const TCHAR* Get();
	static bool IsInitialized();
	static bool Set(const TCHAR* NewCommandLine);
	static void Append(const TCHAR* AppendString);

	// Joins argv[1..] with spaces; an argument with white space is quoted (after its '=' when it
	// has one: -input="my file.txt").
	static FString BuildFromArgV(const TCHAR* Prefix, int32 ArgC, TCHAR* ArgV[], const TCHAR* Suffix);
};
