#include "GameFramework/InputSettings.h"
#include "Misc/ConfigCacheIni.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace
{
const TCHAR* const InputSettingsSection = TEXT("/Script/Engine.InputSettings");

// The fields of one struct value, each taken out once it is used; what is left is unknown.
class FMappingFields
{
public:
	bool Parse(const FString& Value, FString& OutError) { return FConfigStructValue::Parse(Value, Fields, OutError); }

	// Names match without regard to case, as everywhere in the ini.
	bool Take(const TCHAR* Name, FString& OutValue)
	{
		for (auto It = Fields.CreateIterator(); It; ++It)
		{
			if (It->Key.Equals(Name, ESearchCase::IgnoreCase))
			{
				OutValue = It->Value;
				It.RemoveCurrent();
				return true;
			}
		}
		return false;
	}

	bool CheckNoneLeft(FString& OutError) const
	{
		for (const auto& Pair : Fields)
		{
			OutError = FString::Printf(TEXT("unknown field \"%s\""), *Pair.Key);
			return false;
		}
		return true;
	}

private:
	TMap<FString, FString> Fields;
};

bool TakeName(FMappingFields& Fields, const TCHAR* Field, FName& OutName, FString& OutError)
{
	FString Text;
	if (!Fields.Take(Field, Text) || Text.IsEmpty())
	{
		OutError = FString::Printf(TEXT("%s is missing"), Field);
		return false;
	}
	OutName = FName(*Text);
	return true;
}

bool TakeKey(FMappingFields& Fields, FKey& OutKey, FString& OutError)
{
	FString Text;
	if (!Fields.Take(TEXT("Key"), Text) || Text.IsEmpty())
	{
		OutError = TEXT("Key is missing");
		return false;
	}
	OutKey = FKey(*Text);
	if (!OutKey.IsValid())
	{
		OutError = FString::Printf(TEXT("unknown key \"%s\""), *Text);
		return false;
	}
	return true;
}

// An absent flag keeps its default.
bool TakeBool(FMappingFields& Fields, const TCHAR* Field, bool& OutValue, FString& OutError)
{
	FString Text;
	if (!Fields.Take(Field, Text))
	{
		return true;
	}
	if (Text.Equals(TEXT("True"), ESearchCase::IgnoreCase) || Text == TEXT("1"))
	{
		OutValue = true;
		return true;
	}
	if (Text.Equals(TEXT("False"), ESearchCase::IgnoreCase) || Text == TEXT("0"))
	{
		OutValue = false;
		return true;
	}
	OutError = FString::Printf(TEXT("%s is \"%s\", not True or False"), Field, *Text);
	return false;
}

bool TakeFloat(FMappingFields& Fields, const TCHAR* Field, float& OutValue, FString& OutError)
{
	FString Text;
	if (!Fields.Take(Field, Text))
	{
		return true;
	}
	const TCHAR* Start = *Text;
	TCHAR* End = nullptr;
	errno = 0;
	const float Parsed = std::strtof(Start, &End);
	if (Text.IsEmpty() || *End != '\0' || errno == ERANGE || !std::isfinite(Parsed))
	{
		OutError = FString::Printf(TEXT("%s is \"%s\", not a number"), Field, *Text);
		return false;
	}
	OutValue = Parsed;
	return true;
}

template <typename MappingType>
void LoadArray(const FConfigFile& File, const FString& FileName, const TCHAR* Key,
               bool (*Parse)(const FString&, MappingType&, FString&), TArray<MappingType>& OutMappings,
               TArray<FString>& OutErrors)
{
	TArray<FString> Values;
	File.GetArray(InputSettingsSection, Key, Values);
	OutMappings.Reset();
	for (int32 Index = 0; Index < Values.Num(); ++Index)
	{
		MappingType Mapping;
		FString Reason;
		if (Parse(Values[Index], Mapping, Reason))
		{
			OutMappings.Add(Mapping);
			continue;
		}
		const FString Error = FString::Printf(TEXT("%s: [%s] %s entry %d \"%s\": %s; mapping skipped"), *FileName,
		                                      InputSettingsSection, Key, Index + 1, *Values[Index], *Reason);
		UE_LOG(LogInput, Error, TEXT("%s"), *Error);
		OutErrors.Add(Error);
	}
}
} // namespace

UInputSettings* UInputSettings::GetInputSettings()
{
	UInputSettings* Settings = GetMutableDefault<UInputSettings>();
	if (!Settings->bLoadedFromConfig && !GInputIni.IsEmpty())
	{
		if (const FConfigFile* File = GConfig->FindConfigFile(GInputIni))
		{
			Settings->LoadMappings(*File, GInputIni);
		}
	}
	return Settings;
}

int32 UInputSettings::LoadMappings(const FConfigFile& File, const FString& FileName, TArray<FString>* OutErrors)
{
	TArray<FString> Errors;
	LoadArray(File, FileName, TEXT("ActionMappings"), &ParseActionMapping, ActionMappings, Errors);
	LoadArray(File, FileName, TEXT("AxisMappings"), &ParseAxisMapping, AxisMappings, Errors);
	bLoadedFromConfig = true;
	if (OutErrors)
	{
		OutErrors->Append(Errors);
	}
	return Errors.Num();
}

bool UInputSettings::ParseActionMapping(const FString& Value, FInputActionKeyMapping& OutMapping, FString& OutError)
{
	FMappingFields Fields;
	FInputActionKeyMapping Mapping;
	if (!Fields.Parse(Value, OutError) || !TakeName(Fields, TEXT("ActionName"), Mapping.ActionName, OutError) ||
	    !TakeKey(Fields, Mapping.Key, OutError) || !TakeBool(Fields, TEXT("bShift"), Mapping.bShift, OutError) ||
	    !TakeBool(Fields, TEXT("bCtrl"), Mapping.bCtrl, OutError) ||
	    !TakeBool(Fields, TEXT("bAlt"), Mapping.bAlt, OutError) ||
	    !TakeBool(Fields, TEXT("bCmd"), Mapping.bCmd, OutError) || !Fields.CheckNoneLeft(OutError))
	{
		return false;
	}
	if (Mapping.Key.IsFloatAxis())
	{
		OutError = FString::Printf(TEXT("key \"%s\" is an axis; an action needs a button"), *Mapping.Key.ToString());
		return false;
	}
	OutMapping = Mapping;
	return true;
}

bool UInputSettings::ParseAxisMapping(const FString& Value, FInputAxisKeyMapping& OutMapping, FString& OutError)
{
	FMappingFields Fields;
	FInputAxisKeyMapping Mapping;
	if (!Fields.Parse(Value, OutError) || !TakeName(Fields, TEXT("AxisName"), Mapping.AxisName, OutError) ||
	    !TakeKey(Fields, Mapping.Key, OutError) || !TakeFloat(Fields, TEXT("Scale"), Mapping.Scale, OutError) ||
	    !Fields.CheckNoneLeft(OutError))
	{
		return false;
	}
	OutMapping = Mapping;
	return true;
}

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	ActionMappings.Add(KeyMapping);
}

void UInputSettings::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	AxisMappings.Add(KeyMapping);
}
