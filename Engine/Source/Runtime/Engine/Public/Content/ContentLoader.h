#pragma once

// Content assets and class references of the project (FPaths::ProjectDir()).
//
//   UCurveFloat* Curve = Cast<UCurveFloat>(FContentLoader::LoadAsset(TEXT("/Game/Curves/Punch"), Error));
//   UClass* Class = FContentLoader::ResolveClass(TEXT("PlayerStart"), Error);
//
// An asset file is JSON with a "type": "CurveFloat" (see CurveAssetReader.h) or "Class" (see
// ContentClassReader.h); levels ("Level") are loaded by FLevelLoader. An asset is loaded once, into
// the package of its path (the curve "/Game/Curves/Punch" is the object Punch of package
// /Game/Curves/Punch; a content class is named after its file with "_C" appended); later loads
// return the same object.

#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"
#include "Content/ContentLocation.h"
#include "UObject/PropertyJson.h"

class UClass;
class UObject;

struct ENGINE_API FContentLoader
{
	// "/Game/..." -> the asset, loaded on first use. Null with a message naming the file and the
	// JSON path of what is wrong.
	static UObject* LoadAsset(const FString& Reference, FString& OutError);

	// A registered class name ("PlayerStart", or a content class already loaded: "BP_Box_C"), a
	// script path ("/Script/Engine.PlayerStart") or a content class path ("/Game/Blueprints/BP_Box").
	static UClass* ResolveClass(const FString& Reference, FString& OutError);

	// For property values in content files: object references are asset paths, class references
	// as ResolveClass.
	static FPropertyJsonContext MakeAssetContext();

	// The parsed file of a "/Game/..." path, and where it is ("Content/Maps/Default.json") for messages.
	static bool LoadContentFile(const FString& Reference, FString& OutPackagePath, FContentLocation& OutFile,
	                            nlohmann::ordered_json& OutRoot, FString& OutError);

	// The "type" of a content file's root.
	static bool ReadFileType(const nlohmann::ordered_json& Root, const FContentLocation& File, FString& OutType,
	                         FString& OutError);
};
