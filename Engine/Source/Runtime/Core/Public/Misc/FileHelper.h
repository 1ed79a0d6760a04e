#pragma once

// Whole-file reads and writes. Failures return false and leave the output alone; the caller
// reports them with the file name.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

struct CORE_API FFileHelper
{
	// Reads the file as UTF-8, dropping a leading byte-order mark.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
	// Writes the string's bytes, replacing the file.
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename);
};
