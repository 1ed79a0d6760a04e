#pragma once

// FString: a growable UTF-8 string. Lengths and indices count bytes.
//
//   FString Name = FString::Printf(TEXT("%s_%d"), *Base, Index);   // %s takes const TCHAR*
//   if (Name.StartsWith(TEXT("Actor"))) { ... }                    // searches ignore case by default
//   TArray<FString> Parts;
//   Name.ParseIntoArray(Parts, TEXT("_"));
//
// Differences from the engine: == and != compare case-sensitively here (use Equals with
// ESearchCase::IgnoreCase for the engine's comparison); std::string interop through a constructor
// and ToStdString().

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Templates/TypeHash.h"

#include <cstdarg>
#include <string>

class CORE_API FString
{
public:
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;

	// A null pointer gives the empty string.
	FString(const TCHAR* String) : Data(String ? String : "") {}

	FString(int32 Count, const TCHAR* String) : Data(String, String ? (SIZE_T)Count : 0) {}

	FString(const std::string& String) : Data(String) {}

	FString(std::string&& String) noexcept : Data(MoveTemp(String)) {}

	FString& operator=(const TCHAR* String)
	{
		Data = String ? String : "";
		return *this;
	}

	// Always a valid C string, never null.
	FORCEINLINE const TCHAR* operator*() const { return Data.c_str(); }

	// Not an engine API.
	FORCEINLINE const std::string& ToStdString() const { return Data; }

	FORCEINLINE TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), "String index out of bounds: %d from a string of length %d", Index, Len());
		return Data[(SIZE_T)Index];
	}

	FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), "String index out of bounds: %d from a string of length %d", Index, Len());
		return Data[(SIZE_T)Index];
	}

	FORCEINLINE int32 Len() const { return (int32)Data.size(); }

	FORCEINLINE bool IsEmpty() const { return Data.empty(); }

	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	void Empty(int32 Slack = 0)
	{
		Data.clear();
		Data.shrink_to_fit();
		Data.reserve((SIZE_T)Slack);
	}

	void Reset(int32 NewReservedSize = 0)
	{
		Data.clear();
		Data.reserve((SIZE_T)NewReservedSize);
	}

	void Reserve(int32 CharacterCount) { Data.reserve((SIZE_T)CharacterCount); }

	// Appending.

	FString& Append(const FString& Text)
	{
		Data += Text.Data;
		return *this;
	}

	FString& Append(const TCHAR* Text)
	{
		Data += Text ? Text : "";
		return *this;
	}

	FString& Append(const TCHAR* Text, int32 Count)
	{
		Data.append(Text, (SIZE_T)Count);
		return *this;
	}

	FString& AppendChar(TCHAR Char)
	{
		Data += Char;
		return *this;
	}

	FString& AppendChars(const TCHAR* Text, int32 Count) { return Append(Text, Count); }

	FString& operator+=(const FString& Text) { return Append(Text); }

	FString& operator+=(const TCHAR* Text) { return Append(Text); }

	FString& operator+=(TCHAR Char) { return AppendChar(Char); }

	// Path concatenation: exactly one '/' between the parts (none when either part is empty).
	FString& operator/=(const FString& Path);

	friend FString operator+(const FString& Lhs, const FString& Rhs) { return FString(Lhs.Data + Rhs.Data); }

	friend FString operator+(FString&& Lhs, const FString& Rhs)
	{
		Lhs.Data += Rhs.Data;
		return MoveTemp(Lhs);
	}

	friend FString operator+(const FString& Lhs, const TCHAR* Rhs) { return FString(Lhs.Data + (Rhs ? Rhs : "")); }

	friend FString operator+(FString&& Lhs, const TCHAR* Rhs)
	{
		Lhs.Append(Rhs);
		return MoveTemp(Lhs);
	}

	friend FString operator+(const TCHAR* Lhs, const FString& Rhs) { return FString((Lhs ? Lhs : "") + Rhs.Data); }

	friend FString operator/(const FString& Lhs, const FString& Rhs)
	{
		FString Result(Lhs);
		Result /= Rhs;
		return Result;
	}

	friend FString operator/(const FString& Lhs, const TCHAR* Rhs) { return Lhs / FString(Rhs); }

	// Comparison.

	bool operator==(const FString& Other) const { return Data == Other.Data; }

	bool operator==(const TCHAR* Other) const { return Data == (Other ? Other : ""); }

	bool operator!=(const FString& Other) const { return !(*this == Other); }

	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Orders as the engine does: ignoring case.
	bool operator<(const FString& Other) const { return FCString::Stricmp(**this, *Other) < 0; }

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		return Compare(Other, SearchCase) == 0;
	}

	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other)
		                                                : FCString::Stricmp(**this, *Other);
	}

	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// Searching. Positions are byte indices; INDEX_NONE when not found.

	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	              ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool FindChar(TCHAR Char, int32& OutIndex) const;
	bool FindLastChar(TCHAR Char, int32& OutIndex) const;

	// Splits at the first (or last) occurrence of InS; false, with the outputs untouched, when absent.
	bool Split(const FString& InS, FString* LeftS, FString* RightS,
	           ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// Pieces between delimiters; empty pieces are dropped when InCullEmpty. Returns the count.
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool InCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool InCullEmpty = true) const;

	// Substrings; counts are clamped to the string.

	FString Left(int32 Count) const;
	FString Right(int32 Count) const;
	FString Mid(int32 Start, int32 Count = MAX_int32) const;
	FString LeftChop(int32 Count) const;
	FString RightChop(int32 Count) const;

	// Transformations.

	FString TrimStartAndEnd() const;
	FString TrimStart() const;
	FString TrimEnd() const;
	void TrimStartAndEndInline();
	void TrimStartInline();
	void TrimEndInline();
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;

	FString ToUpper() const;
	FString ToLower() const;
	void ToUpperInline();
	void ToLowerInline();

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	void InsertAt(int32 Index, const FString& Characters);
	void RemoveAt(int32 Index, int32 Count = 1);

	FString Reverse() const;

	// Conversions.

	bool IsNumeric() const { return FCString::IsNumeric(**this); }

	bool ToBool() const { return FCString::ToBool(**this); }

	static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
	static FString PrintfV(const TCHAR* Format, va_list Args);

	static FString FromInt(int32 Num);

	// Shortest "%f"-style text that keeps at least MinFractionalDigits decimals: 1 -> "1.0", 0.25 -> "0.25".
	static FString SanitizeFloat(double InFloat, int32 InMinFractionalDigits = 1);

	static FString Chr(TCHAR Char) { return FString(1, &Char); }

	static FString Join(const TArray<FString>& Array, const TCHAR* Separator);

	friend uint32 GetTypeHash(const FString& String);

private:
	std::string Data;
};

// Lexical conversions, as the engine spells them for generic code.

inline FString LexToString(const FString& Value)
{
	return Value;
}
inline FString LexToString(const TCHAR* Value)
{
	return FString(Value);
}
inline FString LexToString(bool Value)
{
	return Value ? TEXT("true") : TEXT("false");
}
CORE_API FString LexToString(int32 Value);
CORE_API FString LexToString(uint32 Value);
CORE_API FString LexToString(int64 Value);
CORE_API FString LexToString(uint64 Value);
CORE_API FString LexToString(float Value);
CORE_API FString LexToString(double Value);

inline void LexFromString(FString& OutValue, const TCHAR* String)
{
	OutValue = String;
}
inline void LexFromString(bool& OutValue, const TCHAR* String)
{
	OutValue = FCString::ToBool(String);
}
inline void LexFromString(int8& OutValue, const TCHAR* String)
{
	OutValue = (int8)FCString::Atoi(String);
}
inline void LexFromString(int16& OutValue, const TCHAR* String)
{
	OutValue = (int16)FCString::Atoi(String);
}
inline void LexFromString(int32& OutValue, const TCHAR* String)
{
	OutValue = FCString::Atoi(String);
}
inline void LexFromString(int64& OutValue, const TCHAR* String)
{
	OutValue = FCString::Atoi64(String);
}
inline void LexFromString(uint8& OutValue, const TCHAR* String)
{
	OutValue = (uint8)FCString::Atoi(String);
}
inline void LexFromString(uint16& OutValue, const TCHAR* String)
{
	OutValue = (uint16)FCString::Atoi(String);
}
inline void LexFromString(uint32& OutValue, const TCHAR* String)
{
	OutValue = (uint32)FCString::Strtoui64(String, nullptr, 10);
}
inline void LexFromString(uint64& OutValue, const TCHAR* String)
{
	OutValue = FCString::Strtoui64(String, nullptr, 10);
}
inline void LexFromString(float& OutValue, const TCHAR* String)
{
	OutValue = FCString::Atof(String);
}
inline void LexFromString(double& OutValue, const TCHAR* String)
{
	OutValue = FCString::Atod(String);
}
