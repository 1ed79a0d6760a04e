#pragma once

// The fixture of the engine and game tests: a fresh world with a game instance per test, in play,
// stepped at a fixed delta; input through the real pipeline (a local player controller, its
// UPlayerInput and the input component stack); an ordered recorder of events, broadcasts and
// on-screen messages.
//
//   class FMyTest : public FWorldFixture {};
//   TEST_F(FMyTest, Jumps)
//   {
//   	AMyPawn* Pawn = SpawnActor<AMyPawn>(FVector(0.f, 0.f, 100.f));
//   	PossessWithLocalPlayer(Pawn);
//   	PressKey(EKeys::SpaceBar);
//   	TickFrames(10);
//   	EXPECT_GT(Pawn->GetActorLocation().Z, 100.f);
//   	EXPECT_EQ(Recorder.Count(TEXT("OnJumped"), Pawn), 1);
//   }
//
// The engine boots once per process (TestEngine.h) with the project's config, so the project's
// input mappings apply; AddActionMapping and AddAxisMapping add more for the local player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreMinimal.h"
#include "Engine/Core/MathTestHelpers.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EventRecorder.h"
#include "InputCoreTypes.h"

// Lines as standard strings, which gtest compares and prints readably:
//   EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"A.Tick", "B.Tick"}));
std::vector<std::string> ToStrings(const TArray<FString>& Lines);

class AGameModeBase;
class APawn;
class APlayerController;

class FWorldFixture : public testing::Test
{
protected:
	static constexpr float DefaultDeltaSeconds = 1.f / 60.f;

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	// Records from the start of each test.
	FEventRecorder Recorder;
	// A derived fixture that clears this in its constructor gets a world that has not begun play
	// (actors initialised); it calls World->BeginPlay() itself.
	bool bBeginPlayOnSetUp = true;

	void SetUp() override;
	void TearDown() override;

	// Spawning (see UWorld::SpawnActor); null when the spawn fails.

	template <class T>
	T* SpawnActor(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator,
	              const FActorSpawnParameters& Parameters = FActorSpawnParameters())
	{
		return World->SpawnActor<T>(T::StaticClass(), Location, Rotation, Parameters);
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FVector& Location = FVector::ZeroVector,
	              const FRotator& Rotation = FRotator::ZeroRotator,
	              const FActorSpawnParameters& Parameters = FActorSpawnParameters())
	{
		return World->SpawnActor<T>(Class, Location, Rotation, Parameters);
	}
	// Set properties on the result, then call FinishSpawning.
	template <class T>
	T* SpawnActorDeferred(UClass* Class = T::StaticClass(), const FTransform& Transform = FTransform::Identity)
	{
		return World->SpawnActorDeferred<T>(Class, Transform);
	}

	// NumFrames frames of DeltaSeconds (before time dilation).
	void TickFrames(int32 NumFrames = 1, float DeltaSeconds = DefaultDeltaSeconds);

	// Input

	// The local player's controller, made on first use without a pawn.
	APlayerController* GetLocalPlayerController();
	// The local player possesses Pawn: its input component is made and bound.
	APlayerController* PossessWithLocalPlayer(APawn* Pawn);
	// Key events for the local player; they reach the bindings in the next frame, before the ticks.
	bool PressKey(FKey Key);
	bool ReleaseKey(FKey Key);
	// A stick, trigger or mouse axis takes Value; a button is held while Value is not 0.
	bool SetAxisKey(FKey Key, float Value);
	void AddActionMapping(FName ActionName, FKey Key);
	void AddAxisMapping(FName AxisName, FKey Key, float Scale = 1.f);

	// Game mode

	// The local player joins as in a game: GameModeClass (the world settings' DefaultGameMode when
	// null, else the project's default) spawns its controller and pawn. Fails the test on an error.
	APlayerController* StartPlayer(TSubclassOf<AGameModeBase> GameModeClass = nullptr);

	// Content classes: build them with the content-class builder in the test body. Classes made at
	// run time stay registered for the rest of the process, so each test names its own.
	FString MakeContentClassName(const TCHAR* BaseName) const;
};
