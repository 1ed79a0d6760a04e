#pragma once

// Content classes (the stand-in for Blueprints) in content files. The file
// "Content/Blueprints/BP_Box.json" is the asset /Game/Blueprints/BP_Box; its class registers as
// BP_Box_C, so levels and other classes name it by either.
//
//   { "type": "Class",
//     "parent": "DefaultPawn",
//     "abstract": false,
//     "defaults": { "bCanBeDamaged": false },
//     "components": { "CollisionComponent": { "SphereRadius": 40 } },
//     "interfaces": [ "Punchable" ],
//     "events": { "ReceiveBeginPlay": "MOXU.GreetOnBeginPlay", "GotPunched": "MOXU.KnockBack" } }
//
// parent: a class reference (see FContentLoader::ResolveClass). defaults and components: property
// values with the class-defaults edit rules (see ContentPropertyEdits.h). interfaces: interfaces
// implemented in content. events: Blueprint events of the parent or of those interfaces, each run
// by the script body of that registered name (ContentScriptRegistry.h); a BlueprintNativeEvent of
// the parent is overridden (the body may still run the native one). The class is registered whole
// or not at all.

#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"
#include "Content/ContentLocation.h"
#include "UObject/PropertyJson.h"

class UClass;
class UPackage;

struct ENGINE_API FContentClassReader
{
	static UClass* Read(const nlohmann::ordered_json& Root, const FContentLocation& File, const FString& ClassName,
	                    UPackage* Package, const FPropertyJsonContext& Context, FString& OutError);
};
