#include "Engine/OnScreenMessages.h"

void FOnScreenMessages::Add(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                            bool bNewerOnTop, const FVector2D& TextScale)
{
	FScreenMessageString Message;
	Message.Key = Key;
	Message.ScreenMessage = DebugMessage;
	Message.DisplayColor = DisplayColor;
	Message.TimeToDisplay = TimeToDisplay;
	Message.CurrentTimeDisplayed = 0.f;
	Message.TextScale = TextScale;

	if (Key == INDEX_NONE)
	{
		UnkeyedMessages.Insert(Message, bNewerOnTop ? 0 : UnkeyedMessages.Num());
	}
	else if (FScreenMessageString* Existing =
	             KeyedMessages.FindByPredicate([Key](const FScreenMessageString& M) { return M.Key == Key; }))
	{
		*Existing = Message;
	}
	else
	{
		KeyedMessages.Add(Message);
	}
	NotifyListeners(Message);
}

void FOnScreenMessages::Tick(float DeltaSeconds)
{
	for (TArray<FScreenMessageString>* Messages : {&UnkeyedMessages, &KeyedMessages})
	{
		for (FScreenMessageString& Message : *Messages)
		{
			Message.CurrentTimeDisplayed += DeltaSeconds;
		}
		Messages->RemoveAll([](const FScreenMessageString& Message)
		                    { return Message.CurrentTimeDisplayed >= Message.TimeToDisplay; });
	}
}

bool FOnScreenMessages::Remove(int32 Key)
{
	if (Key == INDEX_NONE)
	{
		return false;
	}
	return KeyedMessages.RemoveAll([Key](const FScreenMessageString& M) { return M.Key == Key; }) > 0;
}

void FOnScreenMessages::Clear()
{
	UnkeyedMessages.Reset();
	KeyedMessages.Reset();
}

TArray<FScreenMessageString> FOnScreenMessages::GetMessages() const
{
	TArray<FScreenMessageString> Result = UnkeyedMessages;
	Result.Append(KeyedMessages);
	return Result;
}

int32 FOnScreenMessages::AddListener(FListener Listener)
{
	const int32 Handle = ++LastListenerHandle;
	Listeners.Add(FListenerEntry{Handle, MoveTemp(Listener)});
	return Handle;
}

void FOnScreenMessages::RemoveListener(int32 Handle)
{
	Listeners.RemoveAll([Handle](const FListenerEntry& Entry) { return Entry.Handle == Handle; });
}

void FOnScreenMessages::NotifyListeners(const FScreenMessageString& Message) const
{
	// A listener may remove itself while it is being told.
	const TArray<FListenerEntry> Snapshot = Listeners;
	for (const FListenerEntry& Entry : Snapshot)
	{
		Entry.Listener(Message);
	}
}
