#pragma once

// Turns one player's key events into the calls of the input-component bindings.
//
//   PlayerInput->InputKey(EKeys::LeftMouseButton, IE_Pressed, 1.f, false);   // queued
//   PlayerInput->InputAxis(EKeys::Gamepad_LeftX, 0.4f, DeltaTime, 1, true);  // held until changed
//   PlayerInput->ProcessInputStack(InputStack, DeltaTime, bPaused);          // once per frame
//
// ProcessInputStack delivers the queued key events in the order they came: for each, the action
// bindings (IE_Pressed, IE_Released, ...) of the actions mapped to that key, from the top of the
// stack (the last component) down. A component that binds one of those actions with
// bConsumeInput hides the key from the components below it; a component with bBlockInput hides
// everything. Then every axis binding is called with the sum over the axis's mapped keys of the
// key's value times the mapping's Scale (1 for a held button, 0 for a released one, the last
// value for a stick or trigger, the frame's total movement for the mouse).
//
// The mappings come from UInputSettings (Config/DefaultInput.ini) the first time they are needed.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "PlayerInput.generated.h"

class UInputComponent;

DECLARE_LOG_CATEGORY_EXTERN(LogInput, Log, All);

// An action fires from this key; with a modifier flag set it fires only while that modifier (left
// or right) is held.
struct FInputActionKeyMapping
{
	FInputActionKeyMapping() = default;
	FInputActionKeyMapping(const FName InActionName, const FKey InKey, bool bInShift = false, bool bInCtrl = false,
	                       bool bInAlt = false, bool bInCmd = false)
	    : ActionName(InActionName), Key(InKey), bShift(bInShift), bCtrl(bInCtrl), bAlt(bInAlt), bCmd(bInCmd)
	{
	}

	FName ActionName;
	FKey Key;
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;

	bool operator==(const FInputActionKeyMapping& Other) const = default;
};

struct FInputAxisKeyMapping
{
	FInputAxisKeyMapping() = default;
	FInputAxisKeyMapping(const FName InAxisName, const FKey InKey, float InScale = 1.f)
	    : AxisName(InAxisName), Key(InKey), Scale(InScale)
	{
	}

	FName AxisName;
	FKey Key;
	float Scale = 1.f;

	bool operator==(const FInputAxisKeyMapping& Other) const = default;
};

UCLASS(Transient, config = Input)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()
public:
	// Queues a button event (IE_Pressed, IE_Released, IE_Repeat, IE_DoubleClick) or, with IE_Axis,
	// sets an axis key's value. False when the event does not apply: an unknown key, a press of a
	// key already down, a release of a key that is up, a button event on an axis or the reverse.
	bool InputKey(FKey Key, EInputEvent Event, float AmountDepressed, bool bGamepad = false);

	// Sets a stick's or trigger's value, or adds to the mouse movement of the frame.
	bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples = 1, bool bGamepad = false);

	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime,
	                       bool bGamePaused = false);

	// Queues a release of every key that is down (delivered by the next ProcessInputStack) and
	// zeroes every axis key.
	void FlushPressedKeys();

	bool IsPressed(FKey InKey) const;
	// 1 or 0 for a button, the value of an axis key.
	float GetKeyValue(FKey InKey) const;

	// Mappings of this player, on top of those of the input settings.
	void AddActionMapping(const FInputActionKeyMapping& KeyMapping);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping);
	// Drops this player's mappings and takes the input settings' again.
	void ForceRebuildingKeyMaps();

	const TArray<FInputActionKeyMapping>& GetActionMappings() const;
	const TArray<FInputAxisKeyMapping>& GetAxisMappings() const;

private:
	struct FKeyState
	{
		bool bDown = false;
		float Value = 0.f;
	};

	struct FQueuedKeyEvent
	{
		FKey Key;
		EInputEvent Event;
		// Modifiers held when the event came, for the mappings that ask for them.
		bool bShift;
		bool bCtrl;
		bool bAlt;
		bool bCmd;
	};

	void EnsureKeyMaps() const;
	void QueueEvent(FKey Key, EInputEvent Event);
	bool ActionFires(FName ActionName, const FQueuedKeyEvent& Event) const;
	void GatherConsumedKeys(const UInputComponent& Component, TArray<FKey>& OutKeys) const;
	float DetermineAxisValue(FName AxisName, const TArray<FKey>& ConsumedKeys) const;

	TMap<FKey, FKeyState> KeyStateMap;
	TArray<FQueuedKeyEvent> PendingEvents;

	mutable TArray<FInputActionKeyMapping> ActionMappings;
	mutable TArray<FInputAxisKeyMapping> AxisMappings;
	mutable bool bKeyMapsBuilt = false;
};
