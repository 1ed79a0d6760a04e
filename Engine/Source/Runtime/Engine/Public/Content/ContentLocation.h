#pragma once

// Where a value sits in a content file, for error messages: "Content/Maps/Default.json: actors[2].name".

#include "CoreMinimal.h"

struct ENGINE_API FContentLocation
{
	FString File;
	FString Path;

	FContentLocation() = default;
	explicit FContentLocation(const FString& InFile) : File(InFile) {}

	FContentLocation Member(const FString& Key) const;
	FContentLocation Element(int32 Index) const;
	FString ToString() const;
	// "<location>: <message>"
	FString Error(const FString& Message) const;
};
