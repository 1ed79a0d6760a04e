#include "GameFramework/PlayerInput.h"
#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"

#include <cmath>

DEFINE_LOG_CATEGORY(LogInput);

namespace
{
// The mouse reports movement, not a position: its axes hold what moved during the frame.
bool IsMouseMovement(const FKey& Key)
{
	return Key == EKeys::MouseX || Key == EKeys::MouseY || Key == EKeys::MouseWheelAxis;
}
} // namespace

bool UPlayerInput::InputKey(FKey Key, EInputEvent Event, float AmountDepressed, bool bGamepad)
{
	if (Event == IE_Axis)
	{
		return InputAxis(Key, AmountDepressed, 0.f, 1, bGamepad);
	}
	if (!Key.IsValid() || Key.IsFloatAxis())
	{
		return false;
	}

	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	switch (Event)
	{
		case IE_Pressed:
		case IE_DoubleClick:
			if (State.bDown)
			{
				return false;
			}
			State.bDown = true;
			State.Value = AmountDepressed;
			// A double click is also the press that starts it.
			QueueEvent(Key, IE_Pressed);
			if (Event == IE_DoubleClick)
			{
				QueueEvent(Key, IE_DoubleClick);
			}
			return true;
		case IE_Released:
			if (!State.bDown)
			{
				return false;
			}
			State.bDown = false;
			State.Value = 0.f;
			QueueEvent(Key, IE_Released);
			return true;
		case IE_Repeat:
			if (!State.bDown)
			{
				return false;
			}
			QueueEvent(Key, IE_Repeat);
			return true;
		default:
			return false;
	}
}

bool UPlayerInput::InputAxis(FKey Key, float Delta, float /*DeltaTime*/, int32 /*NumSamples*/, bool /*bGamepad*/)
{
	if (!Key.IsFloatAxis() || !std::isfinite(Delta))
	{
		return false;
	}
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	State.Value = IsMouseMovement(Key) ? State.Value + Delta : Delta;
	return true;
}

void UPlayerInput::QueueEvent(FKey Key, EInputEvent Event)
{
	FQueuedKeyEvent Queued;
	Queued.Key = Key;
	Queued.Event = Event;
	Queued.bShift = IsPressed(EKeys::LeftShift) || IsPressed(EKeys::RightShift);
	Queued.bCtrl = IsPressed(EKeys::LeftControl) || IsPressed(EKeys::RightControl);
	Queued.bAlt = IsPressed(EKeys::LeftAlt) || IsPressed(EKeys::RightAlt);
	Queued.bCmd = IsPressed(EKeys::LeftCommand) || IsPressed(EKeys::RightCommand);
	PendingEvents.Add(Queued);
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float /*DeltaTime*/,
                                     bool bGamePaused)
{
	EnsureKeyMaps();

	// The top of the stack is its last entry. Components below a blocking one get nothing.
	TArray<UInputComponent*> Receivers;
	TArray<TArray<FKey>> ConsumedKeys;
	for (int32 Index = InputComponentStack.Num() - 1; Index >= 0; --Index)
	{
		UInputComponent* Component = InputComponentStack[Index];
		if (!IsValid(Component))
		{
			continue;
		}
		Receivers.Add(Component);
		GatherConsumedKeys(*Component, ConsumedKeys.AddDefaulted_GetRef());
		if (Component->bBlockInput)
		{
			break;
		}
	}

	// Handlers run once the whole stack has been walked, so one that changes bindings does not
	// change what this frame delivers.
	TArray<FInputActionUnifiedDelegate> ActionCalls;
	const TArray<FQueuedKeyEvent> Events = MoveTemp(PendingEvents);
	PendingEvents.Reset();
	for (const FQueuedKeyEvent& Event : Events)
	{
		for (int32 Index = 0; Index < Receivers.Num(); ++Index)
		{
			for (const FInputActionBinding& Binding : Receivers[Index]->GetActionBindings())
			{
				if (Binding.KeyEvent == Event.Event && (!bGamePaused || Binding.bExecuteWhenPaused) &&
				    ActionFires(Binding.ActionName, Event))
				{
					ActionCalls.Add(Binding.ActionDelegate);
				}
			}
			if (ConsumedKeys[Index].Contains(Event.Key))
			{
				break;
			}
		}
	}

	struct FAxisCall
	{
		FInputAxisUnifiedDelegate Delegate;
		float Value;
	};
	TArray<FAxisCall> AxisCalls;
	TArray<FKey> ConsumedAbove;
	for (int32 Index = 0; Index < Receivers.Num(); ++Index)
	{
		for (FInputAxisBinding& Binding : Receivers[Index]->AxisBindings)
		{
			const bool bRuns = !bGamePaused || Binding.bExecuteWhenPaused;
			Binding.AxisValue = bRuns ? DetermineAxisValue(Binding.AxisName, ConsumedAbove) : 0.f;
			if (bRuns)
			{
				AxisCalls.Add(FAxisCall{Binding.AxisDelegate, Binding.AxisValue});
			}
		}
		ConsumedAbove.Append(ConsumedKeys[Index]);
	}
	for (UInputComponent* Component : InputComponentStack)
	{
		if (IsValid(Component) && !Receivers.Contains(Component))
		{
			for (FInputAxisBinding& Binding : Component->AxisBindings)
			{
				Binding.AxisValue = 0.f;
			}
		}
	}

	for (auto& Pair : KeyStateMap)
	{
		if (IsMouseMovement(Pair.Key))
		{
			Pair.Value.Value = 0.f;
		}
	}

	for (const FInputActionUnifiedDelegate& Call : ActionCalls)
	{
		Call.ExecuteIfBound();
	}
	for (const FAxisCall& Call : AxisCalls)
	{
		Call.Delegate.ExecuteIfBound(Call.Value);
	}
}

void UPlayerInput::FlushPressedKeys()
{
	TArray<FKey> DownKeys;
	for (auto& Pair : KeyStateMap)
	{
		if (Pair.Value.bDown)
		{
			DownKeys.Add(Pair.Key);
		}
		else if (Pair.Key.IsFloatAxis())
		{
			Pair.Value.Value = 0.f;
		}
	}
	for (const FKey& Key : DownKeys)
	{
		InputKey(Key, IE_Released, 0.f, false);
	}
}

bool UPlayerInput::IsPressed(FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State && State->bDown;
}

float UPlayerInput::GetKeyValue(FKey InKey) const
{
	const FKeyState* State = KeyStateMap.Find(InKey);
	return State ? State->Value : 0.f;
}

void UPlayerInput::AddActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	EnsureKeyMaps();
	// A mapping that is already there is not added twice, so its key is not counted twice.
	ActionMappings.AddUnique(KeyMapping);
}

void UPlayerInput::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	EnsureKeyMaps();
	AxisMappings.AddUnique(KeyMapping);
}

void UPlayerInput::ForceRebuildingKeyMaps()
{
	bKeyMapsBuilt = false;
	EnsureKeyMaps();
}

const TArray<FInputActionKeyMapping>& UPlayerInput::GetActionMappings() const
{
	EnsureKeyMaps();
	return ActionMappings;
}

const TArray<FInputAxisKeyMapping>& UPlayerInput::GetAxisMappings() const
{
	EnsureKeyMaps();
	return AxisMappings;
}

void UPlayerInput::EnsureKeyMaps() const
{
	if (bKeyMapsBuilt)
	{
		return;
	}
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	ActionMappings = Settings->ActionMappings;
	AxisMappings = Settings->AxisMappings;
	bKeyMapsBuilt = true;
}

bool UPlayerInput::ActionFires(FName ActionName, const FQueuedKeyEvent& Event) const
{
	return ActionMappings.ContainsByPredicate(
	    [&](const FInputActionKeyMapping& Mapping)
	    {
		    return Mapping.ActionName == ActionName && Mapping.Key == Event.Key && (!Mapping.bShift || Event.bShift) &&
		           (!Mapping.bCtrl || Event.bCtrl) && (!Mapping.bAlt || Event.bAlt) && (!Mapping.bCmd || Event.bCmd);
	    });
}

void UPlayerInput::GatherConsumedKeys(const UInputComponent& Component, TArray<FKey>& OutKeys) const
{
	for (const FInputActionBinding& Binding : Component.GetActionBindings())
	{
		if (!Binding.bConsumeInput)
		{
			continue;
		}
		for (const FInputActionKeyMapping& Mapping : ActionMappings)
		{
			if (Mapping.ActionName == Binding.ActionName)
			{
				OutKeys.AddUnique(Mapping.Key);
			}
		}
	}
	for (const FInputAxisBinding& Binding : Component.AxisBindings)
	{
		if (!Binding.bConsumeInput)
		{
			continue;
		}
		for (const FInputAxisKeyMapping& Mapping : AxisMappings)
		{
			if (Mapping.AxisName == Binding.AxisName)
			{
				OutKeys.AddUnique(Mapping.Key);
			}
		}
	}
}

float UPlayerInput::DetermineAxisValue(FName AxisName, const TArray<FKey>& ConsumedKeys) const
{
	float Value = 0.f;
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		if (Mapping.AxisName == AxisName && !ConsumedKeys.Contains(Mapping.Key))
		{
			Value += GetKeyValue(Mapping.Key) * Mapping.Scale;
		}
	}
	return Value;
}
