#pragma once

// A reflected package as JSON, for inspection (-dumppackage=/Script/MOXU):
//
//   { "package": "/Script/MOXU", "flags": ["PKG_CompiledIn"],
//     "classes": [ { "name": "MOXUCharacter", "cppName": "AMOXUCharacter", "super": "Character",
//                    "flags": ["CLASS_Native", ...], "configName": "Game",
//                    "interfaces": [ { "name": "Punchable", "implementedInContent": false } ],
//                    "properties": [ { "name": "Speed", "type": "float", "flags": ["CPF_Edit", ...], "offset": 1224 } ],
//                    "functions": [ { "name": "Toggle", "flags": [...], "parameters": [ ... ], "returnValue": {...} } ] } ],
//     "structs": [ ... ], "enums": [ { "name": "EState", "cppForm": "EnumClass", "values": [ { "name": "EState::VE_On", "value": 1 } ] } ],
//     "delegates": [ { "name": "OnThing__DelegateSignature", "flags": [...], "parameters": [...] } ] }
//
// Entries are sorted by name, so a dump reads the same from build to build.

#include "CoreMinimal.h"

struct COREUOBJECT_API FPackageDump
{
	// False with a message when no such package is loaded.
	static bool DumpPackage(const FString& PackageName, FString& OutJson, FString& OutError);
};
