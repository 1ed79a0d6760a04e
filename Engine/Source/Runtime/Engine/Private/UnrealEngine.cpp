#include "Engine/Engine.h"

#include "Engine/World.h"

DEFINE_LOG_CATEGORY(LogEngine);

UEngine* GEngine = nullptr;
uint64 GFrameCounter = 0;

UEngine::UEngine(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                      bool bNewerOnTop, const FVector2D& TextScale)
{
	OnScreenMessages.Add(Key, TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
}

bool UEngine::OnScreenDebugMessageExists(int32 Key) const
{
	for (const FScreenMessageString& Message : OnScreenMessages.GetMessages())
	{
		if (Message.Key == Key)
		{
			return true;
		}
	}
	return false;
}

void UEngine::RemoveOnScreenDebugMessage(int32 Key)
{
	OnScreenMessages.Remove(Key);
}

void UEngine::ClearOnScreenDebugMessages()
{
	OnScreenMessages.Clear();
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	UWorld* World = Object ? Object->GetWorld() : nullptr;
	if (!World)
	{
		switch (ErrorMode)
		{
			case EGetWorldErrorMode::LogAndReturnNull:
				UE_LOG(LogEngine, Warning,
				       TEXT("UEngine::GetWorldFromContextObject(): No world was found for object (%s)."),
				       Object ? *Object->GetPathName() : TEXT("None"));
				break;
			case EGetWorldErrorMode::Assert:
				checkf(World, TEXT("No world was found for object (%s)."),
				       Object ? *Object->GetPathName() : TEXT("None"));
				break;
			default:
				break;
		}
	}
	return World;
}
