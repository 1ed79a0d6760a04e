#include "Containers/UnrealString.h"

#include "Misc/Char.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
{
	return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
}

bool MatchesAt(const std::string& Text, SIZE_T Position, const std::string& Pattern, ESearchCase::Type SearchCase)
{
	if (Position + Pattern.size() > Text.size())
	{
		return false;
	}
	for (SIZE_T Index = 0; Index < Pattern.size(); ++Index)
	{
		if (!CharsEqual(Text[Position + Index], Pattern[Index], SearchCase))
		{
			return false;
		}
	}
	return true;
}
}

FString& FString::operator/=(const FString& Path)
{
	if (Path.IsEmpty())
	{
		return *this;
	}
	if (Data.empty())
	{
		Data = Path.Data;
		return *this;
	}
	const bool bEndsWithSlash = Data.back() == '/';
	const bool bStartsWithSlash = Path.Data.front() == '/';
	if (bEndsWithSlash && bStartsWithSlash)
	{
		Data.append(Path.Data, 1, std::string::npos);
	}
	else
	{
		if (!bEndsWithSlash && !bStartsWithSlash)
		{
			Data += '/';
		}
		Data += Path.Data;
	}
	return *this;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return MatchesAt(Data, 0, Prefix.Data, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return Suffix.Data.size() <= Data.size() &&
	       MatchesAt(Data, Data.size() - Suffix.Data.size(), Suffix.Data, SearchCase);
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
                    int32 StartPosition) const
{
	const int32 Length = Len();
	const int32 SubLength = SubStr.Len();
	if (SubLength > Length)
	{
		return INDEX_NONE;
	}
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 First = StartPosition == INDEX_NONE ? 0 : std::max(StartPosition, 0);
		for (int32 Position = First; Position + SubLength <= Length; ++Position)
		{
			if (MatchesAt(Data, (SIZE_T)Position, SubStr.Data, SearchCase))
			{
				return Position;
			}
		}
	}
	else
	{
		// StartPosition is where the match may end at the latest, as in the engine.
		const int32 Last =
		    StartPosition == INDEX_NONE ? Length - SubLength : std::min(StartPosition, Length) - SubLength;
		for (int32 Position = Last; Position >= 0; --Position)
		{
			if (MatchesAt(Data, (SIZE_T)Position, SubStr.Data, SearchCase))
			{
				return Position;
			}
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
	const SIZE_T Position = Data.find(Char);
	OutIndex = Position == std::string::npos ? INDEX_NONE : (int32)Position;
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& OutIndex) const
{
	const SIZE_T Position = Data.rfind(Char);
	OutIndex = Position == std::string::npos ? INDEX_NONE : (int32)Position;
	return OutIndex != INDEX_NONE;
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase,
                    ESearchDir::Type SearchDir) const
{
	const int32 Position = Find(InS, SearchCase, SearchDir);
	if (Position == INDEX_NONE)
	{
		return false;
	}
	// Copy first: this string may be one of the outputs.
	const FString Before = Left(Position);
	const FString After = Mid(Position + InS.Len());
	if (LeftS)
	{
		*LeftS = Before;
	}
	if (RightS)
	{
		*RightS = After;
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool InCullEmpty) const
{
	check(Delimiter && *Delimiter);
	OutArray.Reset();
	const std::string Separator(Delimiter);
	SIZE_T Start = 0;
	while (true)
	{
		const SIZE_T Position = Data.find(Separator, Start);
		const SIZE_T End = Position == std::string::npos ? Data.size() : Position;
		if (!InCullEmpty || End > Start)
		{
			OutArray.Add(FString(Data.substr(Start, End - Start)));
		}
		if (Position == std::string::npos)
		{
			break;
		}
		Start = Position + Separator.size();
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray) const
{
	OutArray.Reset();
	SIZE_T Index = 0;
	while (Index < Data.size())
	{
		while (Index < Data.size() && FChar::IsWhitespace(Data[Index]))
		{
			++Index;
		}
		const SIZE_T Start = Index;
		while (Index < Data.size() && !FChar::IsWhitespace(Data[Index]))
		{
			++Index;
		}
		if (Index > Start)
		{
			OutArray.Add(FString(Data.substr(Start, Index - Start)));
		}
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty) const
{
	// "\n", "\r\n" and a lone "\r" all end a line.
	OutArray.Reset();
	SIZE_T Start = 0;
	for (SIZE_T Index = 0; Index <= Data.size(); ++Index)
	{
		if (Index < Data.size() && !FChar::IsLinebreak(Data[Index]))
		{
			continue;
		}
		if (!InCullEmpty || Index > Start)
		{
			OutArray.Add(FString(Data.substr(Start, Index - Start)));
		}
		if (Index + 1 < Data.size() && Data[Index] == '\r' && Data[Index + 1] == '\n')
		{
			++Index;
		}
		Start = Index + 1;
	}
	return OutArray.Num();
}

FString FString::Left(int32 Count) const
{
	return FString(Data.substr(0, (SIZE_T)std::clamp(Count, 0, Len())));
}

FString FString::Right(int32 Count) const
{
	const int32 Clamped = std::clamp(Count, 0, Len());
	return FString(Data.substr((SIZE_T)(Len() - Clamped)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	const int64 First = std::clamp<int64>(Start, 0, Len());
	const int64 End = std::clamp<int64>((int64)Start + std::max(Count, 0), First, Len());
	return FString(Data.substr((SIZE_T)First, (SIZE_T)(End - First)));
}

FString FString::LeftChop(int32 Count) const
{
	return Left(Len() - std::clamp(Count, 0, Len()));
}

FString FString::RightChop(int32 Count) const
{
	return Right(Len() - std::clamp(Count, 0, Len()));
}

FString FString::TrimStartAndEnd() const
{
	return TrimStart().TrimEnd();
}

FString FString::TrimStart() const
{
	FString Result(*this);
	Result.TrimStartInline();
	return Result;
}

FString FString::TrimEnd() const
{
	FString Result(*this);
	Result.TrimEndInline();
	return Result;
}

void FString::TrimStartAndEndInline()
{
	TrimEndInline();
	TrimStartInline();
}

void FString::TrimStartInline()
{
	SIZE_T Count = 0;
	while (Count < Data.size() && FChar::IsWhitespace(Data[Count]))
	{
		++Count;
	}
	Data.erase(0, Count);
}

void FString::TrimEndInline()
{
	SIZE_T End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	Data.resize(End);
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	const bool bQuoted = Data.size() >= 2 && Data.front() == '"' && Data.back() == '"';
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bQuoted;
	}
	return bQuoted ? Mid(1, Len() - 2) : *this;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

FString FString::ToLower() const
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : Data)
	{
		Char = FChar::ToUpper(Char);
	}
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : Data)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const std::string Pattern(From ? From : "");
	const std::string Replacement(To ? To : "");
	if (Pattern.empty())
	{
		return 0;
	}
	std::string Result;
	int32 Count = 0;
	SIZE_T Index = 0;
	while (Index < Data.size())
	{
		if (MatchesAt(Data, Index, Pattern, SearchCase))
		{
			Result += Replacement;
			Index += Pattern.size();
			++Count;
		}
		else
		{
			Result += Data[Index];
			++Index;
		}
	}
	Data = MoveTemp(Result);
	return Count;
}

bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
	if (Prefix.IsEmpty() || !StartsWith(Prefix, SearchCase))
	{
		return false;
	}
	Data.erase(0, Prefix.Data.size());
	return true;
}

bool FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
	if (Suffix.IsEmpty() || !EndsWith(Suffix, SearchCase))
	{
		return false;
	}
	Data.resize(Data.size() - Suffix.Data.size());
	return true;
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	check(Index >= 0 && Index <= Len());
	Data.insert((SIZE_T)Index, Characters.Data);
}

void FString::RemoveAt(int32 Index, int32 Count)
{
	check(Index >= 0 && Count >= 0 && Index + Count <= Len());
	Data.erase((SIZE_T)Index, (SIZE_T)Count);
}

FString FString::Reverse() const
{
	return FString(std::string(Data.rbegin(), Data.rend()));
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result = PrintfV(Format, Args);
	va_end(Args);
	return Result;
}

FString FString::PrintfV(const TCHAR* Format, va_list Args)
{
	va_list Measure;
	va_copy(Measure, Args);
	const int Length = std::vsnprintf(nullptr, 0, Format, Measure);
	va_end(Measure);
	if (Length <= 0)
	{
		return FString();
	}
	std::string Buffer((SIZE_T)Length + 1, '\0');
	std::vsnprintf(Buffer.data(), Buffer.size(), Format, Args);
	Buffer.resize((SIZE_T)Length);
	return FString(MoveTemp(Buffer));
}

FString FString::FromInt(int32 Num)
{
	return FString(std::to_string(Num));
}

FString FString::SanitizeFloat(double InFloat, int32 InMinFractionalDigits)
{
	std::string Text = Printf(TEXT("%f"), InFloat).Data;
	const SIZE_T Dot = Text.find('.');
	if (Dot == std::string::npos)
	{
		return FString(MoveTemp(Text));
	}
	const SIZE_T MinEnd = Dot + 1 + (SIZE_T)std::max(InMinFractionalDigits, 0);
	SIZE_T End = Text.size();
	while (End > MinEnd && Text[End - 1] == '0')
	{
		--End;
	}
	if (End == Dot + 1)
	{
		End = Dot;
	}
	Text.resize(End);
	if (InMinFractionalDigits > 0)
	{
		Text.resize(std::max(Text.size(), MinEnd), '0');
	}
	return FString(MoveTemp(Text));
}

FString FString::Join(const TArray<FString>& Array, const TCHAR* Separator)
{
	FString Result;
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += Separator;
		}
		Result += Array[Index];
	}
	return Result;
}

uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over the bytes: equal strings (case-sensitively) hash alike.
	uint32 Hash = 2166136261u;
	for (const TCHAR Char : String.Data)
	{
		Hash ^= (uint8)Char;
		Hash *= 16777619u;
	}
	return Hash;
}

FString LexToString(int32 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(uint32 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(int64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(uint64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(float Value)
{
	return FString::SanitizeFloat(Value);
}

FString LexToString(double Value)
{
	return FString::SanitizeFloat(Value);
}
