#include "Misc/Parse.h"

#include "Misc/Char.h"
#include "Misc/CString.h"

namespace
{
// The first occurrence of Match that starts a word and lies outside quotes; null when none.
const TCHAR* FindWord(const TCHAR* Stream, const TCHAR* Match)
{
	if (!Stream || !Match || !*Match)
	{
		return nullptr;
	}
	const int32 MatchLength = FCString::Strlen(Match);
	bool bInQuotes = false;
	for (const TCHAR* Position = Stream; *Position; ++Position)
	{
		if (*Position == '"')
		{
			bInQuotes = !bInQuotes;
			continue;
		}
		const bool bStartsWord = Position == Stream || !FChar::IsAlnum(Position[-1]);
		if (!bInQuotes && bStartsWord && FCString::Strnicmp(Position, Match, (SIZE_T)MatchLength) == 0)
		{
			return Position;
		}
	}
	return nullptr;
}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	const TCHAR* Found = FindWord(Stream, Match);
	if (!Found)
	{
		return false;
	}
	const TCHAR* Start = Found + FCString::Strlen(Match);
	const TCHAR* End = Start;
	if (*Start == '"')
	{
		++Start;
		End = Start;
		while (*End && *End != '"')
		{
			++End;
		}
	}
	else
	{
		while (*End && !FChar::IsWhitespace(*End) && !(bShouldStopOnSeparator && (*End == ',' || *End == ')')))
		{
			++End;
		}
	}
	Value = FString((int32)(End - Start), Start);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = FCString::Atof(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = FCString::Atod(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = FCString::Atoi(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = (uint32)FCString::Strtoui64(*Text, nullptr, 10);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = FCString::Atoi64(*Text);
	return true;
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	OnOff = FCString::ToBool(*Text);
	return true;
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	const int32 ParamLength = FCString::Strlen(Param);
	for (const TCHAR* Position = Stream; *Position; ++Position)
	{
		const bool bIsSwitch =
		    (*Position == '-' || *Position == '/') && (Position == Stream || FChar::IsWhitespace(Position[-1]));
		if (bIsSwitch && FCString::Strnicmp(Position + 1, Param, (SIZE_T)ParamLength) == 0)
		{
			const TCHAR After = Position[1 + ParamLength];
			if (After == 0 || FChar::IsWhitespace(After))
			{
				return true;
			}
		}
	}
	return false;
}
