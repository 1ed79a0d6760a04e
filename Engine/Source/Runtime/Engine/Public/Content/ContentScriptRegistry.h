#pragma once

// Script bodies by registered name, for content class files: the C++ callables that stand in for
// Blueprint graphs. A module registers its bodies at static initialisation:
//
//   static FContentScriptRegistrant GreetOnBeginPlay(TEXT("MOXU.GreetOnBeginPlay"),
//   	[](UObject* Self, FContentParms& Parms) { UKismetSystemLibrary::PrintString(Self, TEXT("Hello")); });
//
// and a content class file names it: "events": { "ReceiveBeginPlay": "MOXU.GreetOnBeginPlay" }.

#include "CoreMinimal.h"
#include "UObject/ContentParms.h"

struct ENGINE_API FContentScriptRegistry
{
	// False (and nothing changes) when the name is taken: names are unique in the program.
	static bool Register(FName Name, FContentScriptBody Body);
	// Null when no body has that name.
	static const FContentScriptBody* Find(FName Name);
};

struct ENGINE_API FContentScriptRegistrant
{
	// A name registered twice is a programming error: fatal.
	FContentScriptRegistrant(const TCHAR* Name, FContentScriptBody Body);
};
