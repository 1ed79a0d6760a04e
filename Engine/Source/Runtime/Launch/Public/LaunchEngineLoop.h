#pragma once

// The engine loop of the executable.
//
//   FEngineLoop EngineLoop;
//   if (EngineLoop.PreInit(ArgC, ArgV) == 0 && EngineLoop.Init() == 0 && EngineLoop.LoadMap(Error))
//   {
//   	for (int32 Frame = 0; Frame < Frames; ++Frame) { EngineLoop.Tick(); }
//   }
//   EngineLoop.Exit();
//
// PreInit: the command line, the project directory (the MOXU_PROJECT_DIR environment variable,
// else -project=, else the current directory; it must hold MOXU.uproject), the config
// (Config/Default*.ini), srand from -seed=, the reflection data (ProcessNewlyLoadedUObjects), then
// the modules the project descriptor names. Init: GEngine, the game instance and the world.
// LoadMap: the level (-map=, else GameDefaultMap), its game mode, the local player, BeginPlay.
// Tick: one frame of fixed length (1 / -fps=), scripted input (-input=) first. Exit: the world is
// torn down, then the modules are shut down.

#include "CoreMinimal.h"
#include "Input/ScriptedInputSource.h"
#include "LaunchCommandLine.h"

class UGameInstance;
class UWorld;

DECLARE_LOG_CATEGORY_EXTERN(LogLaunch, Log, All);

class LAUNCH_API FEngineLoop
{
public:
	// Exit codes.
	static constexpr int32 ExitSuccess = 0;
	static constexpr int32 ExitError = 1;
	static constexpr int32 ExitBadCommandLine = 2;

	// 0, or the exit code after an error (reported to the log).
	int32 PreInit(int32 ArgC, const TCHAR* const* ArgV);
	int32 Init();
	bool LoadMap(FString& OutError);
	void Tick();
	void Exit();

	const FLaunchCommandLine& GetCommandLine() const { return CommandLine; }
	UWorld* GetWorld() const { return World; }
	// The map LoadMap loads: -map=, else the project's GameDefaultMap.
	const FString& GetMapPath() const { return MapPath; }

private:
	bool FindProjectDir(FString& OutDir, FString& OutError) const;
	bool LoadProjectModules(FString& OutError);

	FLaunchCommandLine CommandLine;
	FScriptedInputSource ScriptedInput;
	bool bHasScriptedInput = false;
	FString MapPath;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	bool bPreInitDone = false;
};
