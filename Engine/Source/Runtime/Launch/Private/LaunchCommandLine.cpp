#include "LaunchCommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
bool ParsePositiveFloat(const FString& Text, float& Out)
{
	const std::string& S = Text.ToStdString();
	char* End = nullptr;
	errno = 0;
	const float Value = std::strtof(S.c_str(), &End);
	if (S.empty() || *End != '\0' || errno != 0 || !std::isfinite(Value) || Value <= 0.f)
	{
		return false;
	}
	Out = Value;
	return true;
}

bool ParseUnsigned(const FString& Text, uint64 Max, uint64& Out)
{
	const std::string& S = Text.ToStdString();
	if (S.empty() || S.front() < '0' || S.front() > '9')
	{
		return false;
	}
	char* End = nullptr;
	errno = 0;
	const unsigned long long Value = std::strtoull(S.c_str(), &End, 10);
	if (*End != '\0' || errno != 0 || Value > Max)
	{
		return false;
	}
	Out = Value;
	return true;
}
}

bool FLaunchCommandLine::Parse(int32 ArgC, const TCHAR* const* ArgV, FString& OutError)
{
	FLaunchCommandLine Parsed;
	bool bHasSeconds = false;
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const FString Arg(ArgV[Index]);
		FString Name = Arg;
		FString Value;
		const bool bHasValue = Arg.Split(TEXT("="), &Name, &Value);
		if (!Name.StartsWith(TEXT("-")) || Name.Len() < 2)
		{
			OutError = FString::Printf(TEXT("unexpected argument '%s' (options are written -name=value)"), *Arg);
			return false;
		}
		Name = Name.RightChop(1).ToLower();
		if (!bHasValue || Value.IsEmpty())
		{
			OutError = FString::Printf(TEXT("option '-%s' needs a value (-%s=...)"), *Name, *Name);
			return false;
		}

		uint64 Number = 0;
		bool bValid = true;
		if (Name == TEXT("project"))
		{
			Parsed.ProjectDir = Value;
		}
		else if (Name == TEXT("map"))
		{
			Parsed.Map = Value;
		}
		else if (Name == TEXT("seconds"))
		{
			bValid = ParsePositiveFloat(Value, Parsed.Seconds);
			bHasSeconds = true;
		}
		else if (Name == TEXT("frames"))
		{
			bValid = ParseUnsigned(Value, MAX_int32, Number) && Number > 0;
			Parsed.Frames = int32(Number);
		}
		else if (Name == TEXT("fps"))
		{
			bValid = ParsePositiveFloat(Value, Parsed.FramesPerSecond);
		}
		else if (Name == TEXT("input"))
		{
			Parsed.InputFile = Value;
		}
		else if (Name == TEXT("seed"))
		{
			bValid = ParseUnsigned(Value, MAX_uint32, Number);
			Parsed.Seed = uint32(Number);
			Parsed.bHasSeed = true;
		}
		else if (Name == TEXT("trace"))
		{
			Parsed.TraceFile = Value;
		}
		else if (Name == TEXT("dumppackage"))
		{
			Parsed.DumpPackage = Value;
		}
		else
		{
			OutError = FString::Printf(TEXT("unknown option '-%s'"), *Name);
			return false;
		}
		if (!bValid)
		{
			OutError =
			    FString::Printf(TEXT("option '-%s': '%s' is not a valid %s"), *Name, *Value,
			                    Name == TEXT("seed") ? TEXT("unsigned 32-bit integer") : TEXT("positive number"));
			return false;
		}
	}
	if (bHasSeconds && Parsed.Frames > 0)
	{
		OutError = TEXT("give -seconds= or -frames=, not both");
		return false;
	}
	*this = MoveTemp(Parsed);
	return true;
}

int32 FLaunchCommandLine::GetFrameCount() const
{
	if (Frames > 0)
	{
		return Frames;
	}
	const double RunSeconds = Seconds > 0.f ? Seconds : DefaultSeconds;
	const double Count = std::round(RunSeconds * FramesPerSecond);
	return Count < 1.0 ? 1 : Count > double(MAX_int32) ? MAX_int32 : int32(Count);
}
