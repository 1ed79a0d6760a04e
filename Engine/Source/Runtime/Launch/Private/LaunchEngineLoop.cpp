#include "LaunchEngineLoop.h"

#include <cstdlib>

#include "Content/ContentPaths.h"
#include "Content/LevelLoader.h"
#include "Content/ProjectDescriptor.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY(LogLaunch);

namespace
{
FString GetProjectFileName()
{
	return FString(GInternalProjectName) + TEXT(".uproject");
}
}

bool FEngineLoop::FindProjectDir(FString& OutDir, FString& OutError) const
{
	const char* FromEnvironment = std::getenv("MOXU_PROJECT_DIR");
	const TCHAR* Source = TEXT("the current directory");
	if (FromEnvironment && *FromEnvironment)
	{
		OutDir = FString(FromEnvironment);
		Source = TEXT("MOXU_PROJECT_DIR");
	}
	else if (!CommandLine.ProjectDir.IsEmpty())
	{
		OutDir = CommandLine.ProjectDir;
		Source = TEXT("-project=");
	}
	else
	{
		OutDir = TEXT(".");
	}
	OutDir = FPaths::ConvertRelativePathToFull(OutDir);
	if (!FPaths::FileExists(FPaths::Combine(OutDir, GetProjectFileName())))
	{
		OutError = FString::Printf(TEXT("no %s in %s (the project directory, from %s)"), *GetProjectFileName(), *OutDir,
		                           Source);
		return false;
	}
	return true;
}

bool FEngineLoop::LoadProjectModules(FString& OutError)
{
	FProjectDescriptor Descriptor;
	if (!Descriptor.Load(FPaths::Combine(FPaths::ProjectDir(), GetProjectFileName()), GetProjectFileName(), OutError))
	{
		return false;
	}
	for (const FName& ModuleName : Descriptor.GetGameModulesToLoad())
	{
		if (!FModuleManager::Get().LoadModule(ModuleName))
		{
			OutError = FString::Printf(TEXT("module '%s' named by %s could not be loaded"), *ModuleName.ToString(),
			                           *GetProjectFileName());
			return false;
		}
		UE_LOG(LogLaunch, Verbose, TEXT("Loaded module %s"), *ModuleName.ToString());
	}
	// Modules linked into the program queued their reflection data at static initialisation; a
	// module may still add some when it starts up.
	ProcessNewlyLoadedUObjects();
	return true;
}

int32 FEngineLoop::PreInit(int32 ArgC, const TCHAR* const* ArgV)
{
	FString Error;
	if (!CommandLine.Parse(ArgC, ArgV, Error))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return ExitBadCommandLine;
	}
	FCommandLine::Set(*FCommandLine::BuildFromArgV(nullptr, ArgC, const_cast<TCHAR**>(ArgV), nullptr));

	FString ProjectDir;
	if (!FindProjectDir(ProjectDir, Error))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return ExitError;
	}
	FPaths::SetProjectDir(ProjectDir);
	if (!FConfigCacheIni::InitializeConfigSystem(ProjectDir, Error))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return ExitError;
	}
	if (CommandLine.bHasSeed)
	{
		std::srand(CommandLine.Seed);
	}

	ProcessNewlyLoadedUObjects();
	bPreInitDone = true;
	if (!LoadProjectModules(Error))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return ExitError;
	}
	return ExitSuccess;
}

int32 FEngineLoop::Init()
{
	FString Error;
	if (!CommandLine.InputFile.IsEmpty())
	{
		if (!ScriptedInput.Load(CommandLine.InputFile, Error))
		{
			UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
			return ExitError;
		}
		bHasScriptedInput = true;
	}
	MapPath = CommandLine.Map;
	if (MapPath.IsEmpty() && !GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"),
	                                             TEXT("GameDefaultMap"), MapPath, GEngineIni))
	{
		UE_LOG(LogLaunch, Error,
		       TEXT("no map to play: give -map=/Game/... or set GameDefaultMap in Config/DefaultEngine.ini"));
		return ExitError;
	}

	GEngine = NewObject<UEngine>();
	GameInstance = NewObject<UGameInstance>();
	FString PackagePath;
	FString Relative;
	const FName WorldName = FContentPaths::ResolveGamePath(MapPath, PackagePath, Relative, Error)
	                            ? FName(*FContentPaths::GetAssetName(PackagePath))
	                            : FName(TEXT("World"));
	World = UWorld::CreateWorld(GameInstance, WorldName);
	return ExitSuccess;
}

bool FEngineLoop::LoadMap(FString& OutError)
{
	if (!FLevelLoader::LoadMap(World, MapPath, OutError) || !World->SetGameMode(FString(), OutError))
	{
		return false;
	}
	World->InitializeActorsForPlay();
	if (!World->SpawnPlayActor(FString(), OutError))
	{
		return false;
	}
	World->BeginPlay();
	UE_LOG(LogLaunch, Verbose, TEXT("Playing %s"), *MapPath);
	return true;
}

void FEngineLoop::Tick()
{
	if (bHasScriptedInput)
	{
		APlayerController* Controller = World->GetFirstPlayerController();
		if (Controller && Controller->PlayerInput)
		{
			ScriptedInput.Pump(World->GetTimeSeconds(), *Controller->PlayerInput);
		}
	}
	World->Tick(LEVELTICK_All, 1.f / CommandLine.FramesPerSecond);
}

void FEngineLoop::Exit()
{
	if (World)
	{
		World->DestroyWorld();
		World = nullptr;
	}
	if (GameInstance)
	{
		FreeObjectImmediately(GameInstance);
		GameInstance = nullptr;
	}
	if (GEngine)
	{
		FreeObjectImmediately(GEngine);
		GEngine = nullptr;
	}
	if (bPreInitDone)
	{
		FModuleManager::Get().UnloadModulesAtShutdown();
		bPreInitDone = false;
	}
}
