#pragma once

// The timed, coloured lines the engine shows on screen (AddOnScreenDebugMessage, PrintString).
//
// UEngine holds one list; gameplay adds to it, the world ages it at the end of every frame, and
// listeners (the headless runner's console, the trace) hear of every line the moment it appears.
//
//   Messages.Add(INDEX_NONE, 2.f, FColor::Red, TEXT("Ouch!"));   // a new line every call
//   Messages.Add(7, 0.f, FColor::White, Status);               // key 7: replaces its previous line
//   Messages.Tick(DeltaSeconds);                               // lines whose time is up go away
//
// Unkeyed lines come first (newest on top unless asked otherwise), then keyed lines in the order
// their keys first appeared.

#include "CoreMinimal.h"
#include "Templates/Function.h"

struct FScreenMessageString
{
	// INDEX_NONE for a line without key.
	int32 Key = INDEX_NONE;
	FString ScreenMessage;
	FColor DisplayColor;
	float TimeToDisplay = 0.f;
	float CurrentTimeDisplayed = 0.f;
	FVector2D TextScale = FVector2D::UnitVector;
};

class ENGINE_API FOnScreenMessages
{
public:
	using FListener = TFunction<void(const FScreenMessageString&)>;

	void Add(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true,
	         const FVector2D& TextScale = FVector2D::UnitVector);

	// A line is shown in every frame that ends before its time is used up: a line of 0 seconds is
	// shown in the frame that added it and no longer.
	void Tick(float DeltaSeconds);

	bool Remove(int32 Key);
	void Clear();

	// Top line first.
	TArray<FScreenMessageString> GetMessages() const;
	int32 Num() const { return UnkeyedMessages.Num() + KeyedMessages.Num(); }

	// Returns a handle for RemoveListener. Listeners must not add messages themselves.
	int32 AddListener(FListener Listener);
	void RemoveListener(int32 Handle);

private:
	void NotifyListeners(const FScreenMessageString& Message) const;

	TArray<FScreenMessageString> UnkeyedMessages;
	TArray<FScreenMessageString> KeyedMessages;

	struct FListenerEntry
	{
		int32 Handle;
		FListener Listener;
	};
	TArray<FListenerEntry> Listeners;
	int32 LastListenerHandle = 0;
};
