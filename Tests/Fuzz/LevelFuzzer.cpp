// libFuzzer target: any text as a level file. The loader must accept it or refuse it with a
// message, and a refused level must leave the world as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "Content/ContentJson.h"
#include "Content/LevelLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "LaunchEngineLoop.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"

namespace
{
int32 CountActors(const UWorld* World)
{
	int32 Count = 0;
	for (const AActor* Actor : World->PersistentLevel->Actors)
	{
		Count += Actor ? 1 : 0;
	}
	return Count;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	setenv("MOXU_PROJECT_DIR", MOXU_PROJECT_DIR "/Tests/Data/Project", 0);
	static FEngineLoop EngineLoop;
	const TCHAR* const Arguments[] = {TEXT("LevelFuzzer")};
	check(EngineLoop.PreInit(1, Arguments) == FEngineLoop::ExitSuccess);
	GEngine = NewObject<UEngine>();
	// Refusals are the common case here; their log lines would drown the fuzzer's output.
	GLog->SetConsoleOutputEnabled(false);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	UGameInstance* GameInstance = NewObject<UGameInstance>();
	UWorld* World = UWorld::CreateWorld(GameInstance, TEXT("FuzzWorld"));
	World->InitializeActorsForPlay();
	const int32 ActorsBefore = CountActors(World);

	const FContentLocation File(TEXT("Fuzz.json"));
	nlohmann::ordered_json Root;
	FString Error;
	const FString Text(std::string(reinterpret_cast<const char*>(Data), Size));
	if (FContentJson::Parse(Text, File, Root, Error) && !FLevelLoader::LoadLevel(World, Root, File, Error))
	{
		check(!Error.IsEmpty());
		check(CountActors(World) == ActorsBefore);
	}
	World->DestroyWorld();
	FreeObjectImmediately(GameInstance);
	return 0;
}
