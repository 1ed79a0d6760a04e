#include "Engine/GameInstance.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "TimerManager.h"

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	TimerManager = new FTimerManager();
}

UGameInstance::~UGameInstance()
{
	delete TimerManager;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController() const
{
	if (!World)
	{
		return nullptr;
	}
	for (const TWeakObjectPtr<APlayerController>& PlayerController : World->GetPlayerControllerList())
	{
		APlayerController* Live = PlayerController.Get();
		if (Live && Live->IsLocalController())
		{
			return Live;
		}
	}
	return nullptr;
}
