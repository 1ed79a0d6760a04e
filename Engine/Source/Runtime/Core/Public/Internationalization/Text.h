#pragma once

// FText: display text. This runtime has no localisation, so an FText is its string.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

class CORE_API FText
{
public:
	FText() = default;

	static FText FromString(const FString& String)
	{
		FText Text;
		Text.Value = String;
		return Text;
	}

	static FText FromName(const FName& Name) { return FromString(Name.ToString()); }

	static const FText& GetEmpty()
	{
		static const FText Empty;
		return Empty;
	}

	const FString& ToString() const { return Value; }

	bool IsEmpty() const { return Value.IsEmpty(); }

	bool EqualTo(const FText& Other) const { return Value.Equals(Other.Value); }

private:
	FString Value;
};

#define NSLOCTEXT(Namespace, Key, Text) FText::FromString(TEXT(Text))
#define LOCTEXT(Key, Text) FText::FromString(TEXT(Text))
