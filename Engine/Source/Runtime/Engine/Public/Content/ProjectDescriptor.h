#pragma once

// The project descriptor (<Project>.uproject), in the engine's JSON form:
//
//   { "FileVersion": 3, "EngineAssociation": "4.19", "Category": "", "Description": "",
//     "Modules": [ { "Name": "MOXU", "Type": "Runtime", "LoadingPhase": "Default" } ] }
//
// Of the modules it lists, a game loads those of a runtime host type (Runtime, RuntimeNoCommandlet,
// RuntimeAndProgram, CookedOnly, ClientOnly) whose loading phase is not None, in phase order.

#include "CoreMinimal.h"

struct ENGINE_API FModuleDescriptor
{
	FName Name;
	FString Type;
	FString LoadingPhase;
	TArray<FString> AdditionalDependencies;
};

struct ENGINE_API FProjectDescriptor
{
	int32 FileVersion = 0;
	FString EngineAssociation;
	FString Category;
	FString Description;
	TArray<FModuleDescriptor> Modules;

	// DisplayName names the file in messages. Nothing is kept on failure.
	bool Read(const FString& Text, const FString& DisplayName, FString& OutError);
	bool Load(const FString& FileName, const FString& DisplayName, FString& OutError);

	// The modules a game loads, in loading order.
	TArray<FName> GetGameModulesToLoad() const;
};
