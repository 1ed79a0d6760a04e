#pragma once

// Engine ini files, read at start-up into GConfig and looked up by section, key and file.
//
//   [/Script/Engine.InputSettings]      a section; class sections are /Script/<Module>.<Class>
//   ; a comment (only at the start of a line)
//   Key=Value                           sets Key to this one value
//   +Key=Value                          adds the value unless Key already holds it
//   .Key=Value                          adds the value, duplicates allowed
//   -Key=Value                          removes that exact value
//   !Key=ClearArray                     removes every value of Key (the value is ignored)
//   Key="text"                          quotes around a whole value are removed (\" and \\ escape)
//   +Mappings=(Name="Jump",Key=SpaceBar) struct values: fields by name, in any order
//
// Usage:
//   FString Map;
//   GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameDefaultMap"), Map, GEngineIni);
//   TArray<FString> Mappings;
//   GConfig->GetArray(TEXT("/Script/Engine.InputSettings"), TEXT("ActionMappings"), Mappings, GInputIni);
//   TMap<FString, FString> Fields;
//   FString Error;
//   FConfigStructValue::Parse(Mappings[0], Fields, Error);
//
// A malformed line is an error naming file and line, and the file is then not applied at all.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

struct CORE_API FConfigStructValue
{
	// Splits "(Name=Value,...)" into fields. Quoted values lose their quotes and escapes; nested
	// "(...)" values are kept as written. False with a message on malformed text or a field given twice.
	static bool Parse(const FString& Text, TMap<FString, FString>& OutFields, FString& OutError);
};

struct FConfigEntry
{
	FName Key;
	FString Value;
};

// The values of one section, in file order. Keys compare case-insensitively.
class CORE_API FConfigSection
{
public:
	const FString* Find(FName Key) const;
	void MultiFind(FName Key, TArray<FString>& OutValues) const;
	const TArray<FConfigEntry>& GetEntries() const { return Entries; }

	// Key=Value
	void Set(FName Key, const FString& Value);
	// .Key=Value
	void Add(FName Key, const FString& Value);
	// +Key=Value
	void AddUnique(FName Key, const FString& Value);
	// -Key=Value
	void RemoveSingle(FName Key, const FString& Value);
	// !Key=...
	void Remove(FName Key);

private:
	TArray<FConfigEntry> Entries;
};

class CORE_API FConfigFile
{
public:
	// Applies the lines of Contents on top of what this file holds. FileName only names the file
	// in messages. On a malformed line nothing is applied.
	bool ProcessInputFileContents(const FString& Contents, const FString& FileName, FString& OutError);
	// Reads and applies a file from disk; a missing or unreadable file is an error.
	bool Read(const FString& FileName, FString& OutError);

	const FConfigSection* FindSection(const FString& SectionName) const;
	FConfigSection& FindOrAddSection(const FString& SectionName);
	const TArray<FString>& GetSectionNames() const { return SectionNames; }

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const;
	// True, Yes, On / False, No, Off (any case) or an integer; anything else is not a bool.
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value) const;
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value) const;
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value) const;
	// Every value of Key in order (the +Key lines of an array); returns how many.
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues) const;

	void SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value);

private:
	TArray<FString> SectionNames;
	TArray<FConfigSection> Sections;
};

class CORE_API FConfigCacheIni
{
public:
	// Reads a file from disk and keeps it under its name. A missing file is kept as an empty file
	// when bOptional; a malformed one is an error and replaces nothing.
	bool LoadFile(const FString& FileName, bool bOptional, FString& OutError);
	// Keeps File under FileName, replacing what was there (tests build files in memory).
	void SetFile(const FString& FileName, const FConfigFile& File);
	FConfigFile* FindConfigFile(const FString& FileName);
	const FConfigFile* FindConfigFile(const FString& FileName) const;
	void Empty();

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& FileName) const;
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& FileName) const;
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& FileName) const;
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& FileName) const;
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues, const FString& FileName) const;

	// Loads <ProjectDir>/Config/DefaultEngine.ini, DefaultInput.ini and DefaultGame.ini (each
	// optional) into GConfig and points GEngineIni, GInputIni and GGameIni at them. All three are
	// parsed before any is kept, so an error leaves GConfig as it was.
	static bool InitializeConfigSystem(const FString& ProjectDir, FString& OutError);

private:
	TArray<FString> FileNames;
	TArray<FConfigFile> Files;
};

// Always valid; empty until InitializeConfigSystem runs.
extern CORE_API FConfigCacheIni* GConfig;
extern CORE_API FString GEngineIni;
extern CORE_API FString GInputIni;
extern CORE_API FString GGameIni;
