#include "Input/ScriptedInputSource.h"
#include "GameFramework/PlayerInput.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace
{
constexpr float DueTimeTolerance = 1.e-4f;

TArray<std::string_view> SplitWords(std::string_view Line)
{
	TArray<std::string_view> Words;
	size_t Pos = 0;
	while (Pos < Line.size())
	{
		const size_t Start = Line.find_first_not_of(" \t\r", Pos);
		if (Start == std::string_view::npos)
		{
			break;
		}
		const size_t End = Line.find_first_of(" \t\r", Start);
		Words.Add(Line.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start));
		Pos = End == std::string_view::npos ? Line.size() : End;
	}
	return Words;
}

FString ToFString(std::string_view Text)
{
	return FString(std::string(Text).c_str());
}

bool ParseNumber(std::string_view Word, float& OutValue)
{
	const std::string Text(Word);
	char* End = nullptr;
	errno = 0;
	const float Value = std::strtof(Text.c_str(), &End);
	if (End == Text.c_str() || *End != '\0' || errno == ERANGE || !std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}

// Gamepad axes report a deflection; the mouse reports any movement.
bool IsInAxisRange(const FKey& Key, float Value)
{
	if (Key == EKeys::Gamepad_LeftTriggerAxis || Key == EKeys::Gamepad_RightTriggerAxis)
	{
		return Value >= 0.f && Value <= 1.f;
	}
	return !Key.IsGamepadKey() || (Value >= -1.f && Value <= 1.f);
}

// One line's event, or the reason it is not one. Blank and comment lines give no event.
bool ParseLine(std::string_view Line, float PreviousTime, TMap<FKey, bool>& KeysDown, FScriptedInputEvent& OutEvent,
               bool& bOutHasEvent, FString& OutReason)
{
	const size_t Comment = Line.find('#');
	const TArray<std::string_view> Words = SplitWords(Line.substr(0, Comment));
	if (Words.Num() == 0)
	{
		return true;
	}

	FScriptedInputEvent Event;
	if (!ParseNumber(Words[0], Event.Time) || Event.Time < 0.f)
	{
		OutReason = FString::Printf(TEXT("bad time \"%s\": expected seconds, 0 or more"), *ToFString(Words[0]));
		return false;
	}
	if (Event.Time < PreviousTime)
	{
		OutReason = FString::Printf(TEXT("time %s comes before the previous event's time %g"), *ToFString(Words[0]),
		                            PreviousTime);
		return false;
	}

	if (Words.Num() < 2)
	{
		OutReason = TEXT("missing verb: expected press, release or axis");
		return false;
	}
	const FString Verb = ToFString(Words[1]);
	if (Verb == TEXT("press"))
	{
		Event.Event = IE_Pressed;
	}
	else if (Verb == TEXT("release"))
	{
		Event.Event = IE_Released;
	}
	else if (Verb == TEXT("axis"))
	{
		Event.Event = IE_Axis;
	}
	else
	{
		OutReason = FString::Printf(TEXT("unknown verb \"%s\": expected press, release or axis"), *Verb);
		return false;
	}

	if (Words.Num() < 3)
	{
		OutReason = FString::Printf(TEXT("missing key after \"%s\""), *Verb);
		return false;
	}
	const FString KeyName = ToFString(Words[2]);
	Event.Key = FKey(*KeyName);
	if (!Event.Key.IsValid())
	{
		OutReason = FString::Printf(TEXT("unknown key \"%s\""), *KeyName);
		return false;
	}
	if (Event.Event == IE_Axis && !Event.Key.IsFloatAxis())
	{
		OutReason = FString::Printf(TEXT("key \"%s\" is a button: use press or release"), *KeyName);
		return false;
	}
	if (Event.Event != IE_Axis && Event.Key.IsFloatAxis())
	{
		OutReason = FString::Printf(TEXT("key \"%s\" is an axis: use axis"), *KeyName);
		return false;
	}

	int32 WordsUsed = 3;
	if (Event.Event == IE_Axis)
	{
		if (Words.Num() < 4)
		{
			OutReason = FString::Printf(TEXT("missing value for axis \"%s\""), *KeyName);
			return false;
		}
		if (!ParseNumber(Words[3], Event.Value) || !IsInAxisRange(Event.Key, Event.Value))
		{
			OutReason = FString::Printf(TEXT("bad value \"%s\" for axis \"%s\""), *ToFString(Words[3]), *KeyName);
			return false;
		}
		WordsUsed = 4;
	}
	else
	{
		bool& bDown = KeysDown.FindOrAdd(Event.Key);
		const bool bPress = Event.Event == IE_Pressed;
		if (bDown == bPress)
		{
			OutReason = FString::Printf(bPress ? TEXT("press of \"%s\", which is already down")
			                                   : TEXT("release of \"%s\", which is not down"),
			                            *KeyName);
			return false;
		}
		bDown = bPress;
	}
	if (Words.Num() > WordsUsed)
	{
		OutReason = FString::Printf(TEXT("unexpected \"%s\" after the event"), *ToFString(Words[WordsUsed]));
		return false;
	}

	OutEvent = Event;
	bOutHasEvent = true;
	return true;
}
} // namespace

bool FScriptedInputSource::Load(const FString& Path, FString& OutError)
{
	std::ifstream File(*Path, std::ios::binary);
	if (!File)
	{
		OutError = FString::Printf(TEXT("%s: cannot open the input script"), *Path);
		return false;
	}
	std::ostringstream Contents;
	Contents << File.rdbuf();
	return LoadFromString(FString(Contents.str().c_str()), Path, OutError);
}

bool FScriptedInputSource::LoadFromString(const FString& Text, const FString& SourceName, FString& OutError)
{
	TArray<FScriptedInputEvent> NewEvents;
	TMap<FKey, bool> KeysDown;
	const std::string_view All(*Text, Text.Len());
	size_t LineStart = 0;
	for (int32 LineNumber = 1; LineStart <= All.size(); ++LineNumber)
	{
		const size_t LineEnd = All.find('\n', LineStart);
		const std::string_view Line =
		    All.substr(LineStart, LineEnd == std::string_view::npos ? std::string_view::npos : LineEnd - LineStart);
		FScriptedInputEvent Event;
		bool bHasEvent = false;
		FString Reason;
		const float PreviousTime = NewEvents.Num() > 0 ? NewEvents.Last().Time : 0.f;
		if (!ParseLine(Line, PreviousTime, KeysDown, Event, bHasEvent, Reason))
		{
			OutError = FString::Printf(TEXT("%s(%d): %s"), *SourceName, LineNumber, *Reason);
			return false;
		}
		if (bHasEvent)
		{
			Event.Line = LineNumber;
			NewEvents.Add(Event);
		}
		if (LineEnd == std::string_view::npos)
		{
			break;
		}
		LineStart = LineEnd + 1;
	}
	Events = MoveTemp(NewEvents);
	NextEvent = 0;
	return true;
}

int32 FScriptedInputSource::Pump(float WorldTime, UPlayerInput& PlayerInput)
{
	int32 Fed = 0;
	for (; NextEvent < Events.Num() && Events[NextEvent].Time <= WorldTime + DueTimeTolerance; ++NextEvent, ++Fed)
	{
		const FScriptedInputEvent& Event = Events[NextEvent];
		const bool bGamepad = Event.Key.IsGamepadKey();
		if (Event.Event == IE_Axis)
		{
			PlayerInput.InputAxis(Event.Key, Event.Value, 0.f, 1, bGamepad);
		}
		else
		{
			PlayerInput.InputKey(Event.Key, Event.Event, Event.Event == IE_Pressed ? 1.f : 0.f, bGamepad);
		}
	}
	return Fed;
}
