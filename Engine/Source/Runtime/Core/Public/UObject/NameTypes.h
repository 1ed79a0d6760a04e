#pragma once

// FName: an entry in the global, case-insensitive name table. Copying and comparing are O(1)
// (index compares); ToString shows the spelling the name was made from (case-preserving names).
//
//   static const FName NAME_Jump(TEXT("Jump"));   // fine during static initialisation
//   if (ActionName == NAME_Jump) { ... }         // "jump" and "JUMP" are the same name
//   UE_LOG(LogTemp, Log, TEXT("%s"), *ActionName.ToString());
//
// Each distinct spelling keeps a display index of its own, so callers that must tell "MOXU" from
// "moxu" can use IsEqualCaseSensitive (not an engine API). The table is thread-safe.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

enum EName
{
	NAME_None = 0,
};

enum EFindName
{
	// Only looks the name up; gives NAME_None when it is not in the table.
	FNAME_Find,
	// Adds the name when it is not in the table yet.
	FNAME_Add,
};

class CORE_API FName
{
public:
	constexpr FName() = default;

	constexpr FName(EName Name) : ComparisonIndex((int32)Name), DisplayIndex((int32)Name) {}

	// Null or empty text gives NAME_None, and so does "None" in any case.
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	explicit FName(const FString& Name, EFindName FindType = FNAME_Add);

	FString ToString() const;
	void ToString(FString& Out) const;
	FString GetPlainNameString() const;
	void AppendString(FString& Out) const;

	FORCEINLINE bool IsNone() const { return ComparisonIndex == 0; }

	FORCEINLINE int32 GetComparisonIndex() const { return ComparisonIndex; }

	FORCEINLINE int32 GetDisplayIndex() const { return DisplayIndex; }

	FORCEINLINE bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }

	FORCEINLINE bool operator!=(const FName& Other) const { return ComparisonIndex != Other.ComparisonIndex; }

	// Case-insensitive, without adding Other to the table.
	bool operator==(const TCHAR* Other) const;

	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// True only when both were made from the same spelling. Not an engine API.
	FORCEINLINE bool IsEqualCaseSensitive(const FName& Other) const { return DisplayIndex == Other.DisplayIndex; }

	// Alphabetical, ignoring case: for sorting, not for speed.
	int32 Compare(const FName& Other) const;

	bool operator<(const FName& Other) const { return Compare(Other) < 0; }

	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }

	friend FORCEINLINE uint32 GetTypeHash(const FName& Name) { return (uint32)Name.ComparisonIndex; }

private:
	int32 ComparisonIndex = 0;
	int32 DisplayIndex = 0;
};

inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}

inline void LexFromString(FName& OutValue, const TCHAR* String)
{
	OutValue = FName(String);
}
