#include "Misc/ConfigCacheIni.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

namespace
{
using FView = std::string_view;

FView ToView(const FString& S)
{
	return FView(S.ToStdString());
}

FString ToString(FView V)
{
	return FString(std::string(V));
}

FView Trim(FView V)
{
	while (!V.empty() && FChar::IsWhitespace(V.front()))
	{
		V.remove_prefix(1);
	}
	while (!V.empty() && FChar::IsWhitespace(V.back()))
	{
		V.remove_suffix(1);
	}
	return V;
}

bool EqualsIgnoreCase(FView A, FView B)
{
	return A.size() == B.size() && FCString::Strnicmp(A.data(), B.data(), A.size()) == 0;
}

bool IsIdentifier(FView V)
{
	if (V.empty() || FChar::IsDigit(V.front()))
	{
		return false;
	}
	for (char C : V)
	{
		if (!FChar::IsAlnum(C) && C != '_')
		{
			return false;
		}
	}
	return true;
}

// Reads a quoted string starting at Text[Pos] == '"'. On success Pos is past the closing quote.
bool ReadQuoted(FView Text, size_t& Pos, std::string& Out, std::string& OutError)
{
	Out.clear();
	for (size_t I = Pos + 1; I < Text.size(); ++I)
	{
		const char C = Text[I];
		if (C == '\\' && I + 1 < Text.size() && (Text[I + 1] == '"' || Text[I + 1] == '\\'))
		{
			Out.push_back(Text[++I]);
		}
		else if (C == '"')
		{
			Pos = I + 1;
			return true;
		}
		else
		{
			Out.push_back(C);
		}
	}
	OutError = "unterminated quoted string";
	return false;
}

// A whole value in quotes is the text inside them; anything else is taken as written.
bool UnquoteValue(FView Value, std::string& Out, std::string& OutError)
{
	if (Value.empty() || Value.front() != '"')
	{
		Out = std::string(Value);
		return true;
	}
	size_t Pos = 0;
	if (!ReadQuoted(Value, Pos, Out, OutError))
	{
		return false;
	}
	if (Pos != Value.size())
	{
		OutError = "text after the closing quote";
		return false;
	}
	return true;
}

// Reads one field value up to the ',' or ')' that ends it, keeping nested "(...)" as written.
bool ReadFieldValue(FView Text, size_t& Pos, std::string& Out, std::string& OutError)
{
	while (Pos < Text.size() && FChar::IsWhitespace(Text[Pos]))
	{
		++Pos;
	}
	if (Pos < Text.size() && Text[Pos] == '"')
	{
		if (!ReadQuoted(Text, Pos, Out, OutError))
		{
			return false;
		}
		while (Pos < Text.size() && FChar::IsWhitespace(Text[Pos]))
		{
			++Pos;
		}
		if (Pos < Text.size() && Text[Pos] != ',' && Text[Pos] != ')')
		{
			OutError = "text after the closing quote";
			return false;
		}
		return true;
	}
	const size_t Start = Pos;
	int32 Depth = 0;
	bool bInQuotes = false;
	for (; Pos < Text.size(); ++Pos)
	{
		const char C = Text[Pos];
		if (bInQuotes)
		{
			if (C == '\\' && Pos + 1 < Text.size())
			{
				++Pos;
			}
			else if (C == '"')
			{
				bInQuotes = false;
			}
			continue;
		}
		if (C == '"')
		{
			bInQuotes = true;
		}
		else if (C == '(')
		{
			++Depth;
		}
		else if (C == ')' || C == ',')
		{
			if (Depth == 0)
			{
				break;
			}
			if (C == ')')
			{
				--Depth;
			}
		}
	}
	if (bInQuotes)
	{
		OutError = "unterminated quoted string";
		return false;
	}
	if (Depth != 0)
	{
		OutError = "unbalanced parentheses";
		return false;
	}
	Out = std::string(Trim(Text.substr(Start, Pos - Start)));
	return true;
}

bool ParseStruct(FView Text, TMap<FString, FString>* OutFields, std::string& OutError)
{
	Text = Trim(Text);
	if (Text.size() < 2 || Text.front() != '(' || Text.back() != ')')
	{
		OutError = "a struct value is written (Name=Value,...)";
		return false;
	}
	TArray<FString> Seen;
	size_t Pos = 1;
	const size_t End = Text.size() - 1;
	const FView Body = Text.substr(0, End);
	if (Trim(Text.substr(1, End - 1)).empty())
	{
		return true;
	}
	while (true)
	{
		const size_t Equals = Body.find('=', Pos);
		if (Equals == FView::npos)
		{
			OutError = "field without '=' in struct value";
			return false;
		}
		const FView Name = Trim(Body.substr(Pos, Equals - Pos));
		if (!IsIdentifier(Name))
		{
			OutError = "bad field name '" + std::string(Name) + "' in struct value";
			return false;
		}
		Pos = Equals + 1;
		std::string Value;
		if (!ReadFieldValue(Body, Pos, Value, OutError))
		{
			OutError += " in field '" + std::string(Name) + "'";
			return false;
		}
		const FString NameString = ToString(Name);
		for (const FString& Other : Seen)
		{
			if (EqualsIgnoreCase(ToView(Other), Name))
			{
				OutError = "field '" + std::string(Name) + "' given twice in struct value";
				return false;
			}
		}
		Seen.Add(NameString);
		if (OutFields)
		{
			OutFields->Add(NameString, FString(Value));
		}
		if (Pos >= Body.size())
		{
			return true;
		}
		if (Text[Pos] == ')')
		{
			// Stopped at a ')' of its own inside the body: a stray closing parenthesis.
			OutError = "unbalanced parentheses";
			return false;
		}
		++Pos; // past ','
	}
}

bool ParseBool(FView V, bool& Out)
{
	V = Trim(V);
	if (EqualsIgnoreCase(V, "true") || EqualsIgnoreCase(V, "yes") || EqualsIgnoreCase(V, "on"))
	{
		Out = true;
		return true;
	}
	if (EqualsIgnoreCase(V, "false") || EqualsIgnoreCase(V, "no") || EqualsIgnoreCase(V, "off"))
	{
		Out = false;
		return true;
	}
	const std::string S(V);
	char* End = nullptr;
	errno = 0;
	const long long N = std::strtoll(S.c_str(), &End, 10);
	if (S.empty() || *End != '\0' || errno != 0)
	{
		return false;
	}
	Out = N != 0;
	return true;
}

bool ParseInt(FView V, int32& Out)
{
	const std::string S(Trim(V));
	char* End = nullptr;
	errno = 0;
	const long long N = std::strtoll(S.c_str(), &End, 10);
	if (S.empty() || *End != '\0' || errno != 0 || N < INT32_MIN || N > INT32_MAX)
	{
		return false;
	}
	Out = int32(N);
	return true;
}

bool ParseFloat(FView V, float& Out)
{
	const std::string S(Trim(V));
	char* End = nullptr;
	errno = 0;
	const float F = std::strtof(S.c_str(), &End);
	if (S.empty() || *End != '\0' || errno != 0)
	{
		return false;
	}
	Out = F;
	return true;
}

std::string LineError(const FString& FileName, int32 Line, const std::string& Message)
{
	return std::string(ToView(FileName)) + "(" + std::to_string(Line) + "): " + Message;
}
}

bool FConfigStructValue::Parse(const FString& Text, TMap<FString, FString>& OutFields, FString& OutError)
{
	TMap<FString, FString> Fields;
	std::string Error;
	if (!ParseStruct(ToView(Text), &Fields, Error))
	{
		OutError = FString(Error);
		return false;
	}
	OutFields = MoveTemp(Fields);
	return true;
}

const FString* FConfigSection::Find(FName Key) const
{
	for (const FConfigEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

void FConfigSection::MultiFind(FName Key, TArray<FString>& OutValues) const
{
	for (const FConfigEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			OutValues.Add(Entry.Value);
		}
	}
}

void FConfigSection::Set(FName Key, const FString& Value)
{
	Remove(Key);
	Add(Key, Value);
}

void FConfigSection::Add(FName Key, const FString& Value)
{
	Entries.Add(FConfigEntry{Key, Value});
}

void FConfigSection::AddUnique(FName Key, const FString& Value)
{
	for (const FConfigEntry& Entry : Entries)
	{
		if (Entry.Key == Key && ToView(Entry.Value) == ToView(Value))
		{
			return;
		}
	}
	Add(Key, Value);
}

void FConfigSection::RemoveSingle(FName Key, const FString& Value)
{
	for (int32 Index = 0; Index < Entries.Num(); ++Index)
	{
		if (Entries[Index].Key == Key && ToView(Entries[Index].Value) == ToView(Value))
		{
			Entries.RemoveAt(Index);
			return;
		}
	}
}

void FConfigSection::Remove(FName Key)
{
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		if (Entries[Index].Key == Key)
		{
			Entries.RemoveAt(Index);
		}
	}
}

bool FConfigFile::ProcessInputFileContents(const FString& Contents, const FString& FileName, FString& OutError)
{
	FConfigFile Staged = *this;
	FView Text = ToView(Contents);
	if (Text.substr(0, 3) == "\xEF\xBB\xBF")
	{
		Text.remove_prefix(3);
	}

	FConfigSection* Section = nullptr;
	int32 LineNumber = 0;
	while (!Text.empty() || LineNumber == 0)
	{
		++LineNumber;
		const size_t Newline = Text.find('\n');
		const FView RawLine = Text.substr(0, Newline);
		Text = Newline == FView::npos ? FView() : Text.substr(Newline + 1);
		const FView Line = Trim(RawLine);
		if (Line.empty() || Line.front() == ';')
		{
			continue;
		}
		if (Line.front() == '[')
		{
			if (Line.back() != ']' || Trim(Line.substr(1, Line.size() - 2)).empty())
			{
				OutError = FString(LineError(FileName, LineNumber, "malformed section header"));
				return false;
			}
			Section = &Staged.FindOrAddSection(ToString(Trim(Line.substr(1, Line.size() - 2))));
			continue;
		}

		const size_t Equals = Line.find('=');
		if (Equals == FView::npos)
		{
			OutError = FString(LineError(FileName, LineNumber, "expected Key=Value"));
			return false;
		}
		if (!Section)
		{
			OutError = FString(LineError(FileName, LineNumber, "Key=Value before any [Section]"));
			return false;
		}
		FView Key = Trim(Line.substr(0, Equals));
		char Command = 0;
		if (!Key.empty() && (Key.front() == '+' || Key.front() == '-' || Key.front() == '.' || Key.front() == '!'))
		{
			Command = Key.front();
			Key = Trim(Key.substr(1));
		}
		if (Key.empty())
		{
			OutError = FString(LineError(FileName, LineNumber, "missing key before '='"));
			return false;
		}
		const FView RawValue = Trim(Line.substr(Equals + 1));
		std::string Value;
		std::string Error;
		if (!UnquoteValue(RawValue, Value, Error) ||
		    (!RawValue.empty() && RawValue.front() == '(' && !ParseStruct(RawValue, nullptr, Error)))
		{
			OutError = FString(LineError(FileName, LineNumber, Error + " (key '" + std::string(Key) + "')"));
			return false;
		}

		const FName KeyName(ToString(Key));
		const FString ValueString(Value);
		switch (Command)
		{
			case '+':
				Section->AddUnique(KeyName, ValueString);
				break;
			case '-':
				Section->RemoveSingle(KeyName, ValueString);
				break;
			case '.':
				Section->Add(KeyName, ValueString);
				break;
			case '!':
				Section->Remove(KeyName);
				break;
			default:
				Section->Set(KeyName, ValueString);
				break;
		}
	}
	*this = MoveTemp(Staged);
	return true;
}

bool FConfigFile::Read(const FString& FileName, FString& OutError)
{
	FString Contents;
	if (!FFileHelper::LoadFileToString(Contents, *FileName))
	{
		OutError = FileName + TEXT(": cannot be read");
		return false;
	}
	return ProcessInputFileContents(Contents, FileName, OutError);
}

const FConfigSection* FConfigFile::FindSection(const FString& SectionName) const
{
	for (int32 Index = 0; Index < SectionNames.Num(); ++Index)
	{
		if (EqualsIgnoreCase(ToView(SectionNames[Index]), ToView(SectionName)))
		{
			return &Sections[Index];
		}
	}
	return nullptr;
}

FConfigSection& FConfigFile::FindOrAddSection(const FString& SectionName)
{
	if (const FConfigSection* Found = FindSection(SectionName))
	{
		return const_cast<FConfigSection&>(*Found);
	}
	SectionNames.Add(SectionName);
	Sections.Add(FConfigSection());
	return Sections.Last();
}

bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
	const FConfigSection* Found = FindSection(FString(Section));
	const FString* Entry = Found ? Found->Find(FName(Key)) : nullptr;
	if (!Entry)
	{
		return false;
	}
	Value = *Entry;
	return true;
}

bool FConfigFile::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value) const
{
	FString Text;
	return GetString(Section, Key, Text) && ParseBool(ToView(Text), Value);
}

bool FConfigFile::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value) const
{
	FString Text;
	return GetString(Section, Key, Text) && ParseInt(ToView(Text), Value);
}

bool FConfigFile::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value) const
{
	FString Text;
	return GetString(Section, Key, Text) && ParseFloat(ToView(Text), Value);
}

int32 FConfigFile::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues) const
{
	OutValues.Empty();
	if (const FConfigSection* Found = FindSection(FString(Section)))
	{
		Found->MultiFind(FName(Key), OutValues);
	}
	return OutValues.Num();
}

void FConfigFile::SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
	FindOrAddSection(FString(Section)).Set(FName(Key), Value);
}

bool FConfigCacheIni::LoadFile(const FString& FileName, bool bOptional, FString& OutError)
{
	FConfigFile File;
	if (bOptional && !FPaths::FileExists(FileName))
	{
		SetFile(FileName, File);
		return true;
	}
	if (!File.Read(FileName, OutError))
	{
		return false;
	}
	SetFile(FileName, File);
	return true;
}

void FConfigCacheIni::SetFile(const FString& FileName, const FConfigFile& File)
{
	if (FConfigFile* Existing = FindConfigFile(FileName))
	{
		*Existing = File;
		return;
	}
	FileNames.Add(FileName);
	Files.Add(File);
}

FConfigFile* FConfigCacheIni::FindConfigFile(const FString& FileName)
{
	return const_cast<FConfigFile*>(static_cast<const FConfigCacheIni*>(this)->FindConfigFile(FileName));
}

const FConfigFile* FConfigCacheIni::FindConfigFile(const FString& FileName) const
{
	for (int32 Index = 0; Index < FileNames.Num(); ++Index)
	{
		if (ToView(FileNames[Index]) == ToView(FileName))
		{
			return &Files[Index];
		}
	}
	return nullptr;
}

void FConfigCacheIni::Empty()
{
	FileNames.Empty();
	Files.Empty();
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& FileName) const
{
	const FConfigFile* File = FindConfigFile(FileName);
	return File && File->GetString(Section, Key, Value);
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& FileName) const
{
	const FConfigFile* File = FindConfigFile(FileName);
	return File && File->GetBool(Section, Key, Value);
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& FileName) const
{
	const FConfigFile* File = FindConfigFile(FileName);
	return File && File->GetInt(Section, Key, Value);
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& FileName) const
{
	const FConfigFile* File = FindConfigFile(FileName);
	return File && File->GetFloat(Section, Key, Value);
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues,
                                const FString& FileName) const
{
	OutValues.Empty();
	const FConfigFile* File = FindConfigFile(FileName);
	return File ? File->GetArray(Section, Key, OutValues) : 0;
}

bool FConfigCacheIni::InitializeConfigSystem(const FString& ProjectDir, FString& OutError)
{
	const FString Names[] = {FPaths::Combine(ProjectDir, TEXT("Config/DefaultEngine.ini")),
	                         FPaths::Combine(ProjectDir, TEXT("Config/DefaultInput.ini")),
	                         FPaths::Combine(ProjectDir, TEXT("Config/DefaultGame.ini"))};
	FConfigCacheIni Loaded;
	for (const FString& Name : Names)
	{
		if (!Loaded.LoadFile(Name, true, OutError))
		{
			return false;
		}
	}
	for (int32 Index = 0; Index < Loaded.FileNames.Num(); ++Index)
	{
		GConfig->SetFile(Loaded.FileNames[Index], Loaded.Files[Index]);
	}
	GEngineIni = Names[0];
	GInputIni = Names[1];
	GGameIni = Names[2];
	return true;
}

static FConfigCacheIni GConfigInstance;
FConfigCacheIni* GConfig = &GConfigInstance;
FString GEngineIni;
FString GInputIni;
FString GGameIni;
