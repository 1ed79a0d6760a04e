#pragma once

// Timed key events read from a text file, for headless runs and tests.
//
//   # hold the attack for three quarters of a second while pushing the stick
//   0.00 axis Gamepad_LeftX 0.4
//   0.50 press LeftMouseButton
//   1.25 release LeftMouseButton
//   2.00 axis Gamepad_LeftX 0
//
// One event per line: the time in seconds from the start of the run, a verb, a key by its engine
// name (see InputCoreTypes.h) and, for "axis", the value. Times never decrease.
// - press / release: a button goes down / up.
// - axis: a stick, trigger or mouse axis takes the value (sticks -1..1, triggers 0..1; the mouse
//   reports the movement of one frame).
// '#' starts a comment that runs to the end of the line; blank lines are ignored. Any error names
// the file and the line, and nothing of the file is kept.
//
//   FScriptedInputSource Source;
//   if (!Source.Load(Path, Error)) { ... }
//   Source.Pump(World->GetTimeSeconds(), *PlayerInput);   // before each frame's input processing

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"

class UPlayerInput;

struct FScriptedInputEvent
{
	float Time = 0.f;
	// IE_Pressed, IE_Released or IE_Axis.
	EInputEvent Event = IE_Pressed;
	FKey Key;
	float Value = 0.f;
	int32 Line = 0;
};

class ENGINE_API FScriptedInputSource
{
public:
	bool Load(const FString& Path, FString& OutError);
	// SourceName stands for the file in messages.
	bool LoadFromString(const FString& Text, const FString& SourceName, FString& OutError);

	// Feeds, in file order, every event not fed yet whose time WorldTime has reached; returns how
	// many. Times within 0.1 ms count as reached, so a world clock that adds up fixed steps (and
	// their rounding) still delivers "0.50" on the frame that starts at half a second.
	int32 Pump(float WorldTime, UPlayerInput& PlayerInput);

	bool IsFinished() const { return NextEvent >= Events.Num(); }
	// Starts the script over (the next Pump feeds from the first event again).
	void Rewind() { NextEvent = 0; }
	const TArray<FScriptedInputEvent>& GetEvents() const { return Events; }

private:
	TArray<FScriptedInputEvent> Events;
	int32 NextEvent = 0;
};
