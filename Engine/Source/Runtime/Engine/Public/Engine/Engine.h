#pragma once

// The engine object: one per program, in GEngine, made by the engine loop (or a test fixture)
// once the reflection data is built.
//
//   GEngine = NewObject<UEngine>();
//   GEngine->AddOnScreenDebugMessage(INDEX_NONE, 2.f, FColor::Red, TEXT("Ouch!"));
//   UWorld* World = GEngine->GetWorldFromContextObject(SomeActor, EGetWorldErrorMode::LogAndReturnNull);

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/OnScreenMessages.h"
#include "Engine.generated.h"

class UWorld;

DECLARE_LOG_CATEGORY_EXTERN(LogEngine, Log, All);

enum class EGetWorldErrorMode
{
	ReturnNull,
	// A warning naming the object, then null.
	LogAndReturnNull,
	Assert
};

UCLASS(config = Engine, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A line on screen for TimeToDisplay seconds. A Key other than INDEX_NONE replaces the line
	// shown under that key; bNewerOnTop applies to lines without key.
	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
	                             bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	bool OnScreenDebugMessageExists(int32 Key) const;
	void RemoveOnScreenDebugMessage(int32 Key);
	void ClearOnScreenDebugMessages();

	// The world a world-context object (an actor, a component, the world itself...) belongs to.
	UWorld* GetWorldFromContextObject(const UObject* Object,
	                                  EGetWorldErrorMode ErrorMode = EGetWorldErrorMode::ReturnNull) const;

	// The lines on screen; every world ages them once per frame.
	FOnScreenMessages OnScreenMessages;
};

extern ENGINE_API UEngine* GEngine;

// Counts the frames the worlds have ticked; each UWorld::Tick ends by incrementing it.
extern ENGINE_API uint64 GFrameCounter;
