#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

namespace
{
UWorld* FindWorld(const UObject* WorldContextObject)
{
	if (GEngine)
	{
		return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
	}
	return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World ? World->GetDeltaSeconds() : 0.f;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.f;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const UWorld* World = FindWorld(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	int32 Index = 0;
	for (const TWeakObjectPtr<APlayerController>& Weak : World->GetPlayerControllerList())
	{
		if (APlayerController* PlayerController = Weak.Get())
		{
			if (Index++ == PlayerIndex)
			{
				return PlayerController;
			}
		}
	}
	return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
	return PlayerController ? PlayerController->GetPawn() : nullptr;
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
	return Cast<ACharacter>(GetPlayerPawn(WorldContextObject, PlayerIndex));
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World ? World->GetAuthGameMode() : nullptr;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = FindWorld(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                           TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	const UWorld* World = FindWorld(WorldContextObject);
	UClass* Class = ActorClass;
	if (!World || !Class)
	{
		return;
	}
	for (const ULevel* Level : World->GetLevels())
	{
		for (AActor* Actor : Level->Actors)
		{
			if (Actor && !Actor->IsPendingKillPending() && Actor->IsA(Class))
			{
				OutActors.Add(Actor);
			}
		}
	}
}
