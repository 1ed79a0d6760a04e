#pragma once

// A world that has not begun play, with the content of the test project (Tests/Data/Project) in
// place of the game's, for the content loaders' tests.

#include <nlohmann/json.hpp>

#include "CoreMinimal.h"
#include "Content/ContentJson.h"
#include "Content/LevelLoader.h"
#include "Engine/Level.h"
#include "Fixture/WorldFixture.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"

class FContentTest : public FWorldFixture
{
protected:
	FContentTest() { bBeginPlayOnSetUp = false; }

	void SetUp() override
	{
		FWorldFixture::SetUp();
		SavedProjectDir = FPaths::ProjectDir();
		FPaths::SetProjectDir(FString(MOXU_PROJECT_DIR) + TEXT("/Tests/Data/Project"));
	}

	void TearDown() override
	{
		FPaths::SetProjectDir(SavedProjectDir);
		FWorldFixture::TearDown();
	}

	// Loads Text as the level file "Level.json".
	bool LoadLevelText(const FString& Text, FString& OutError)
	{
		const FContentLocation File(TEXT("Level.json"));
		nlohmann::ordered_json Root;
		return FContentJson::Parse(Text, File, Root, OutError) && FLevelLoader::LoadLevel(World, Root, File, OutError);
	}

	int32 CountLevelActors() const
	{
		int32 Count = 0;
		for (AActor* Actor : World->PersistentLevel->Actors)
		{
			Count += Actor ? 1 : 0;
		}
		return Count;
	}

	template <class T>
	T* FindLevelActor(const TCHAR* Name) const
	{
		for (AActor* Actor : World->PersistentLevel->Actors)
		{
			if (Actor && Actor->GetName() == Name)
			{
				return Cast<T>(Actor);
			}
		}
		return nullptr;
	}

private:
	FString SavedProjectDir;
};
