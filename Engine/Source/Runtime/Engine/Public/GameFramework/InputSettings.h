#pragma once

// The project's action and axis mappings, read from the input ini:
//
//   [/Script/Engine.InputSettings]
//   +ActionMappings=(ActionName="Jump",bShift=False,bCtrl=False,bAlt=False,bCmd=False,Key=SpaceBar)
//   +AxisMappings=(AxisName="MoveForward",Key=W,Scale=1.000000)
//
// ActionName/AxisName and Key are required; the modifier flags (True/False) and Scale are optional.
// A mapping with an unknown key, a missing or unknown field or a bad value is reported (file,
// entry, reason) and skipped; the other mappings still load.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameFramework/PlayerInput.h"
#include "InputSettings.generated.h"

class FConfigFile;

UCLASS(config = Input, defaultconfig)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()
public:
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;

	// The default object, its mappings read from GInputIni once the config system holds it.
	static UInputSettings* GetInputSettings();

	// Replaces the mappings with those of File's section. FileName names the file in messages.
	// Every refused entry is logged (LogInput: Error) and added to OutErrors; returns how many.
	int32 LoadMappings(const FConfigFile& File, const FString& FileName, TArray<FString>* OutErrors = nullptr);

	// One value of ActionMappings / AxisMappings. False with the reason on a malformed value.
	static bool ParseActionMapping(const FString& Value, FInputActionKeyMapping& OutMapping, FString& OutError);
	static bool ParseAxisMapping(const FString& Value, FInputAxisKeyMapping& OutMapping, FString& OutError);

	void AddActionMapping(const FInputActionKeyMapping& KeyMapping);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping);

private:
	bool bLoadedFromConfig = false;
};
