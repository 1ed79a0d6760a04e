#pragma once

// A reflected package as JSON, for inspection (-dumppackage=/Script/MOXU):
//
//   { "package": "/Script/MOXU", "flags": ["PKG_CompiledIn"],
//     "classes": [ { "name": "MOXUCharacter", "cppName": "AMOXUCharacter", "super": "Character",
//                    "flags": ["CLASS_Config", "CLASS_Native", ...], "configName": "Game",
//                    "interfaces": [ { "name": "Punchable", "implementedInContent": false } ],
//                    "properties": [ { "name": "Abilities", "flags": ["CPF_Edit", ...], "offset": 1224,
//                                      "type": { "kind": "ArrayProperty", "cppType": "TArray<UBaseAbilityComponent*>",
//                                                "inner": { "kind": "ObjectProperty", "cppType":
//                                                "UBaseAbilityComponent*",
//                                                           "class": "BaseAbilityComponent" } } } ],
//                    "functions": [ { "name": "Stun", "flags": [...],
//                                     "parameters": [ { "name": "Duration", "type": {...}, "flags": ["CPF_Parm"] } ],
//                                     "returnValue": null } ] } ],
//     "structs": [ { "name": "HitResult", "cppName": "FHitResult", "super": null, "properties": [...] } ],
//     "enums": [ { "name": "EPunchingState", "cppForm": "EnumClass",
//                  "values": [ { "name": "EPunchingState::VE_NotPunching", "value": 0 } ] } ],
//     "delegates": [ { "name": "OnStunned__DelegateSignature", "flags": [...], "parameters": [...],
//                      "returnValue": null } ] }
//
// Everything is listed in registration order (the order of the package's queue: classes,
// structs and enums as their headers were registered, members as declared), with tabs for
// indentation, so a dump reads the same from run to run.

#include "CoreMinimal.h"

struct COREUOBJECT_API FPackageDump
{
	// False with a message when no such package is loaded.
	static bool DumpPackage(const FString& PackageName, FString& OutJson, FString& OutError);
};
