#pragma once

// Path helpers. Paths use '/'; directories returned by the *Dir functions end with '/'.
//
//   FPaths::SetProjectDir(TEXT("/work/main"));
//   const FString Level = FPaths::Combine(FPaths::ProjectContentDir(), TEXT("Maps"), TEXT("Main.json"));

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <initializer_list>

struct CORE_API FPaths
{
	// The project's root directory: "./" until set.
	static FString ProjectDir();
	// Not an engine API: the launcher sets the root once it has found the project.
	static void SetProjectDir(const FString& InProjectDir);
	static FString ProjectContentDir();
	static FString ProjectConfigDir();
	static FString ProjectSavedDir();

	// Joins the parts with exactly one '/' between them; empty parts are skipped.
	template <typename... PathTypes>
	static FString Combine(const PathTypes&... InPaths)
	{
		return CombineList({FString(InPaths)...});
	}

	// "txt" for "a/b.c.txt" (".txt" with bIncludeDot); empty when the file name has no dot.
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	// "b.c" for "a/b.c.txt"; with bRemovePath false, "a/b.c".
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	// "b.c.txt" for "a/b.c.txt".
	static FString GetCleanFilename(const FString& InPath);
	// "a" for "a/b.c.txt"; empty without a directory part.
	static FString GetPath(const FString& InPath);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);
	static bool IsRelative(const FString& InPath);
	// Turns '\' into '/'.
	static void NormalizeFilename(FString& InPath);
	// Absolute, against the current directory; "." and ".." parts resolved.
	static FString ConvertRelativePathToFull(const FString& InPath);

private:
	static FString CombineList(std::initializer_list<FString> Parts);
};
