#pragma once

// Levels in content files ("Content/Maps/Default.json" is the map /Game/Maps/Default):
//
//   { "type": "Level",
//     "worldSettings": { "DefaultGameMode": "/Script/MOXU.MOXUGameMode" },
//     "actors": [
//       { "class": "PlayerStart", "name": "PlayerStart",
//         "transform": { "location": { "X": 0, "Y": 0, "Z": 100 }, "rotation": { "Yaw": 90 } } },
//       { "class": "BlockingVolume", "name": "NorthWall",
//         "transform": { "location": { "X": 1600, "Z": 200 }, "scale": { "Z": 2 } },
//         "properties": { "Tags": ["Wall"] },
//         "components": { "BrushComponent": { "BoxExtent": { "X": 50, "Y": 1600, "Z": 100 } } } } ] }
//
// worldSettings: properties of the world's AWorldSettings (DefaultGameMode overrides the project's
// GlobalDefaultGameMode). Per actor: class (see FContentLoader::ResolveClass; a placeable actor
// class), name (optional, unique in the level; other actors' object references name it), transform
// (each part optional: location and scale are FVector, rotation an FRotator, fields by name),
// properties and components (see ContentPropertyEdits.h: instance edit rules). Object references
// in values are asset paths ("/Game/Curves/Punch") or the names of actors of the same level.
//
// Everything is validated before the world changes; on an error nothing of the level is spawned.

#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"
#include "Content/ContentLocation.h"

class UWorld;

struct ENGINE_API FLevelLoader
{
	// The world has no level content yet: call before its game mode and players.
	static bool LoadMap(UWorld* World, const FString& MapPath, FString& OutError);
	static bool LoadLevel(UWorld* World, const nlohmann::ordered_json& Root, const FContentLocation& File,
	                      FString& OutError);
};
