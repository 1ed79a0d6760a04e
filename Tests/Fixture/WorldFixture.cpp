#include "WorldFixture.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/WorldSettings.h"
#include "TestEngine.h"
#include "UObject/UObjectHash.h"

std::vector<std::string> ToStrings(const TArray<FString>& Lines)
{
	std::vector<std::string> Result;
	for (const FString& Line : Lines)
	{
		Result.emplace_back(*Line);
	}
	return Result;
}

void FWorldFixture::SetUp()
{
	FString Error;
	ASSERT_TRUE(FTestEngine::Boot(Error)) << *Error;
	GEngine->ClearOnScreenDebugMessages();
	GameInstance = NewObject<UGameInstance>();
	World = UWorld::CreateWorld(GameInstance, TEXT("TestWorld"));
	World->InitializeActorsForPlay();
	if (bBeginPlayOnSetUp)
	{
		World->BeginPlay();
	}
	Recorder.Start();
}

void FWorldFixture::TearDown()
{
	Recorder.Stop();
	if (World)
	{
		World->DestroyWorld();
		World = nullptr;
	}
	if (GameInstance)
	{
		// Objects a test made inside the game instance go with it: none may outlive its outer.
		TArray<UObject*> Inner;
		GetObjectsWithOuter(GameInstance, Inner, true);
		for (int32 Index = Inner.Num() - 1; Index >= 0; --Index)
		{
			FreeObjectImmediately(Inner[Index]);
		}
		FreeObjectImmediately(GameInstance);
		GameInstance = nullptr;
	}
	if (GEngine)
	{
		GEngine->ClearOnScreenDebugMessages();
	}
}

void FWorldFixture::TickFrames(int32 NumFrames, float DeltaSeconds)
{
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}
}

APlayerController* FWorldFixture::GetLocalPlayerController()
{
	if (APlayerController* Existing = World->GetFirstPlayerController())
	{
		if (Existing->IsLocalController())
		{
			return Existing;
		}
	}
	APlayerController* PlayerController = World->SpawnActor<APlayerController>();
	if (PlayerController)
	{
		PlayerController->InitAsLocalPlayer();
	}
	return PlayerController;
}

APlayerController* FWorldFixture::PossessWithLocalPlayer(APawn* Pawn)
{
	APlayerController* PlayerController = GetLocalPlayerController();
	if (PlayerController && Pawn)
	{
		PlayerController->Possess(Pawn);
	}
	return PlayerController;
}

bool FWorldFixture::PressKey(FKey Key)
{
	APlayerController* PlayerController = GetLocalPlayerController();
	return PlayerController && PlayerController->InputKey(Key, IE_Pressed, 1.f, Key.IsGamepadKey());
}

bool FWorldFixture::ReleaseKey(FKey Key)
{
	APlayerController* PlayerController = GetLocalPlayerController();
	return PlayerController && PlayerController->InputKey(Key, IE_Released, 0.f, Key.IsGamepadKey());
}

bool FWorldFixture::SetAxisKey(FKey Key, float Value)
{
	APlayerController* PlayerController = GetLocalPlayerController();
	if (!PlayerController)
	{
		return false;
	}
	if (Key.IsFloatAxis())
	{
		return PlayerController->InputAxis(Key, Value, DefaultDeltaSeconds, 1, Key.IsGamepadKey());
	}
	const bool bHeld = PlayerController->IsInputKeyDown(Key);
	if (Value != 0.f)
	{
		return bHeld || PressKey(Key);
	}
	return !bHeld || ReleaseKey(Key);
}

void FWorldFixture::AddActionMapping(FName ActionName, FKey Key)
{
	if (APlayerController* PlayerController = GetLocalPlayerController())
	{
		PlayerController->PlayerInput->AddActionMapping(FInputActionKeyMapping(ActionName, Key));
	}
}

void FWorldFixture::AddAxisMapping(FName AxisName, FKey Key, float Scale)
{
	if (APlayerController* PlayerController = GetLocalPlayerController())
	{
		PlayerController->PlayerInput->AddAxisMapping(FInputAxisKeyMapping(AxisName, Key, Scale));
	}
}

APlayerController* FWorldFixture::StartPlayer(TSubclassOf<AGameModeBase> GameModeClass)
{
	if (GameModeClass)
	{
		World->GetWorldSettings()->DefaultGameMode = GameModeClass;
	}
	FString Error;
	if (!World->SetGameMode(FString(), Error))
	{
		ADD_FAILURE() << "SetGameMode: " << *Error;
		return nullptr;
	}
	APlayerController* PlayerController = World->SpawnPlayActor(FString(), Error);
	if (!PlayerController)
	{
		ADD_FAILURE() << "SpawnPlayActor: " << *Error;
	}
	return PlayerController;
}

FString FWorldFixture::MakeContentClassName(const TCHAR* BaseName) const
{
	const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
	return FString::Printf(TEXT("%s_%s_%s"), BaseName, Test ? Test->test_suite_name() : "NoSuite",
	                       Test ? Test->name() : "NoTest");
}
