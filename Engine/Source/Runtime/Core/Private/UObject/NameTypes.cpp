#include "UObject/NameTypes.h"

#include "Misc/Char.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
struct FNameEntry
{
	std::string Text;
	int32 ComparisonIndex;
};

// Reached through a function-local static, so names made by static initialisers of any
// translation unit find the table built.
class FNameTable
{
public:
	static FNameTable& Get()
	{
		// Never destroyed: static destructors of other files may still use names.
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	// Returns {comparison index, display index}.
	std::pair<int32, int32> FindOrAdd(const std::string& Text, EFindName FindType)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const auto Exact = ByExactText.find(Text);
		if (Exact != ByExactText.end())
		{
			return {Entries[(SIZE_T)Exact->second].ComparisonIndex, Exact->second};
		}
		const std::string Folded = Fold(Text);
		const auto Folding = ByFoldedText.find(Folded);
		if (FindType == FNAME_Find && Folding == ByFoldedText.end())
		{
			return {0, 0};
		}
		const int32 DisplayIndex = (int32)Entries.size();
		const int32 ComparisonIndex = Folding != ByFoldedText.end() ? Folding->second : DisplayIndex;
		Entries.push_back(FNameEntry{Text, ComparisonIndex});
		ByExactText.emplace(Text, DisplayIndex);
		if (Folding == ByFoldedText.end())
		{
			ByFoldedText.emplace(Folded, DisplayIndex);
		}
		return {ComparisonIndex, DisplayIndex};
	}

	std::string GetText(int32 Index)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Entries[(SIZE_T)Index].Text;
	}

	static std::string Fold(const std::string& Text)
	{
		std::string Result(Text);
		for (char& Char : Result)
		{
			Char = FChar::ToLower(Char);
		}
		return Result;
	}

private:
	FNameTable() { FindOrAdd("None", FNAME_Add); }

	std::mutex Mutex;
	// A deque keeps entries in place as it grows.
	std::deque<FNameEntry> Entries;
	std::unordered_map<std::string, int32> ByExactText;
	std::unordered_map<std::string, int32> ByFoldedText;
};
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	if (Name && *Name)
	{
		const std::pair<int32, int32> Indices = FNameTable::Get().FindOrAdd(Name, FindType);
		ComparisonIndex = Indices.first;
		DisplayIndex = Indices.second;
	}
}

FName::FName(const FString& Name, EFindName FindType) : FName(*Name, FindType) {}

FString FName::ToString() const
{
	return FString(FNameTable::Get().GetText(DisplayIndex));
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

FString FName::GetPlainNameString() const
{
	return ToString();
}

void FName::AppendString(FString& Out) const
{
	Out += ToString();
}

bool FName::operator==(const TCHAR* Other) const
{
	const TCHAR* Text = Other ? Other : TEXT("");
	if (!*Text)
	{
		return IsNone();
	}
	return FCString::Stricmp(*ToString(), Text) == 0;
}

int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex == Other.ComparisonIndex)
	{
		return 0;
	}
	return FCString::Stricmp(*ToString(), *Other.ToString());
}
