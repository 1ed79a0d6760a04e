#pragma once

// Reading JSON content files: parse errors with line and column, a key given twice is an error,
// and checked reads of objects that name the file and the JSON path of what is wrong.
//
//   nlohmann::ordered_json Root;
//   FString Error;
//   if (!FContentJson::LoadFile(FullPath, FContentLocation(TEXT("Content/Maps/Default.json")), Root, Error)) ...
//   if (!FContentJson::CheckObject(Root, Location, {"type", "actors"}, {"type"}, Error)) ...

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"
#include "Content/ContentLocation.h"

class ENGINE_API FContentJson
{
public:
	static bool ReadTextFile(const FString& FileName, const FContentLocation& File, FString& OutText,
	                         FString& OutError);
	static bool Parse(const FString& Text, const FContentLocation& File, nlohmann::ordered_json& Out,
	                  FString& OutError);
	static bool LoadFile(const FString& FileName, const FContentLocation& File, nlohmann::ordered_json& Out,
	                     FString& OutError);

	// Value is an object whose keys are all among Allowed and that has every key of Required.
	static bool CheckObject(const nlohmann::ordered_json& Value, const FContentLocation& Location,
	                        std::initializer_list<const char*> Allowed, std::initializer_list<const char*> Required,
	                        FString& OutError);

	// Value is a string (non-empty unless bAllowEmpty).
	static bool ReadString(const nlohmann::ordered_json& Value, const FContentLocation& Location, FString& Out,
	                       FString& OutError, bool bAllowEmpty = false);
	static bool ReadNumber(const nlohmann::ordered_json& Value, const FContentLocation& Location, float& Out,
	                       FString& OutError);
};
