#include "Misc/CommandLine.h"

#include "Misc/Char.h"

namespace
{
struct FCommandLineState
{
	FString Text;
	bool bIsInitialized = false;
};

FCommandLineState& GetState()
{
	static FCommandLineState State;
	return State;
}

bool HasWhitespace(const FString& Text)
{
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		if (FChar::IsWhitespace(Text[Index]))
		{
			return true;
		}
	}
	return false;
}
}

const TCHAR* FCommandLine::Get()
{
	return *GetState().Text;
}

bool FCommandLine::IsInitialized()
{
	return GetState().bIsInitialized;
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	FCommandLineState& State = GetState();
	State.Text = NewCommandLine;
	State.bIsInitialized = true;
	return true;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	GetState().Text += AppendString;
}

FString FCommandLine::BuildFromArgV(const TCHAR* Prefix, int32 ArgC, TCHAR* ArgV[], const TCHAR* Suffix)
{
	FString Result(Prefix);
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		const FString Argument(ArgV[Index]);
		FString Key;
		FString Value;
		if (!HasWhitespace(Argument))
		{
			Result += Argument;
		}
		else if (Argument.Split(TEXT("="), &Key, &Value) && !HasWhitespace(Key))
		{
			Result += Key + TEXT("=\"") + Value + TEXT("\"");
		}
		else
		{
			Result += TEXT("\"") + Argument + TEXT("\"");
		}
	}
	if (Suffix && *Suffix)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		Result += Suffix;
	}
	return Result;
}
