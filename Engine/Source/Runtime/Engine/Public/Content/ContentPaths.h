#pragma once

// Content paths. Assets and levels are named as the engine names packages: "/Game/" followed by
// the file's path under the project's Content directory, without the ".json" extension:
//
//   /Game/Maps/Default            Content/Maps/Default.json
//   /Game/Curves/PunchSpeed       Content/Curves/PunchSpeed.json
//
// The engine's object form, with the asset's name after a dot, is accepted too
// ("/Game/Maps/Default.Default", and "/Game/Blueprints/BP_Box.BP_Box_C" for a content class).

#include "CoreMinimal.h"

struct ENGINE_API FContentPaths
{
	static bool IsGamePath(const FString& Reference)
	{
		return Reference.StartsWith(TEXT("/Game/"), ESearchCase::CaseSensitive);
	}

	// "/Game/Maps/Default" (or "/Game/Maps/Default.Default") -> "/Game/Maps/Default" and
	// "Content/Maps/Default.json". False with a message for anything else.
	static bool ResolveGamePath(const FString& Reference, FString& OutPackagePath, FString& OutRelativeFile,
	                            FString& OutError);

	// The asset's name: the last part of its package path ("Default").
	static FString GetAssetName(const FString& PackagePath);
};
