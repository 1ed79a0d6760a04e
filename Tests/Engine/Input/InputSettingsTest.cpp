#include <gtest/gtest.h>

#include "Fixture/LogCapture.h"
#include "GameFramework/InputSettings.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
UInputSettings* LoadSettings(const FString& IniText, TArray<FString>& OutErrors)
{
	FConfigFile File;
	FString Error;
	EXPECT_TRUE(File.ProcessInputFileContents(IniText, TEXT("Test.ini"), Error)) << *Error;
	UInputSettings* Settings = NewObject<UInputSettings>();
	Settings->LoadMappings(File, TEXT("Test.ini"), &OutErrors);
	return Settings;
}

const FInputAxisKeyMapping* FindAxis(const UInputSettings& Settings, const TCHAR* AxisName, const FKey& Key)
{
	return Settings.AxisMappings.FindByPredicate([&](const FInputAxisKeyMapping& Mapping)
	                                             { return Mapping.AxisName == FName(AxisName) && Mapping.Key == Key; });
}

bool HasAction(const UInputSettings& Settings, const TCHAR* ActionName, const FKey& Key)
{
	return Settings.ActionMappings.ContainsByPredicate(
	    [&](const FInputActionKeyMapping& Mapping)
	    { return Mapping.ActionName == FName(ActionName) && Mapping.Key == Key; });
}
} // namespace

TEST(InputSettings, ReadsActionAndAxisMappingsFromTheIni)
{
	TArray<FString> Errors;
	const UInputSettings* Settings = LoadSettings(
	    TEXT("[/Script/Engine.InputSettings]\n"
	         "+ActionMappings=(ActionName=\"Jump\",bShift=False,bCtrl=True,bAlt=False,bCmd=False,Key=SpaceBar)\n"
	         "+ActionMappings=(Key=LeftMouseButton,ActionName=\"Fire\")\n"
	         "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.000000)\n"
	         "+AxisMappings=(AxisName=\"MoveForward\",Key=S,Scale=-1.000000)\n"
	         "+AxisMappings=(AxisName=\"Turn\",Key=MouseX)\n"),
	    Errors);
	EXPECT_TRUE(Errors.IsEmpty());

	ASSERT_EQ(Settings->ActionMappings.Num(), 2);
	const FInputActionKeyMapping& Jump = Settings->ActionMappings[0];
	EXPECT_EQ(Jump.ActionName, FName(TEXT("Jump")));
	EXPECT_EQ(Jump.Key, EKeys::SpaceBar);
	EXPECT_FALSE(Jump.bShift);
	EXPECT_TRUE(Jump.bCtrl);
	EXPECT_TRUE(HasAction(*Settings, TEXT("Fire"), EKeys::LeftMouseButton)) << "fields in any order";

	ASSERT_EQ(Settings->AxisMappings.Num(), 3);
	EXPECT_EQ(FindAxis(*Settings, TEXT("MoveForward"), EKeys::S)->Scale, -1.f);
	EXPECT_EQ(FindAxis(*Settings, TEXT("Turn"), EKeys::MouseX)->Scale, 1.f) << "Scale defaults to 1";
}

TEST(InputSettings, BadMappingsAreReportedAndSkipped)
{
	struct FCase
	{
		const TCHAR* Line;
		const TCHAR* Error;
	};
	const FCase Cases[] = {
	    {TEXT("+ActionMappings=(ActionName=\"Fire\",Key=LeftMouseButon)"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] ActionMappings entry 2 "
	          "\"(ActionName=\"Fire\",Key=LeftMouseButon)\": unknown key \"LeftMouseButon\"; mapping skipped")},
	    {TEXT("+ActionMappings=(Key=SpaceBar)"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] ActionMappings entry 2 \"(Key=SpaceBar)\": "
	          "ActionName is missing; mapping skipped")},
	    {TEXT("+ActionMappings=(ActionName=\"Fire\")"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] ActionMappings entry 2 \"(ActionName=\"Fire\")\": "
	          "Key is missing; mapping skipped")},
	    {TEXT("+ActionMappings=(ActionName=\"Fire\",Key=F,bShift=Maybe)"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] ActionMappings entry 2 "
	          "\"(ActionName=\"Fire\",Key=F,bShift=Maybe)\": bShift is \"Maybe\", not True or False; mapping skipped")},
	    {TEXT("+ActionMappings=(ActionName=\"Fire\",Key=F,bMeta=True)"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] ActionMappings entry 2 "
	          "\"(ActionName=\"Fire\",Key=F,bMeta=True)\": unknown field \"bMeta\"; mapping skipped")},
	    {TEXT("+ActionMappings=(ActionName=\"Fire\",Key=Gamepad_RightTriggerAxis)"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] ActionMappings entry 2 "
	          "\"(ActionName=\"Fire\",Key=Gamepad_RightTriggerAxis)\": key \"Gamepad_RightTriggerAxis\" is an "
	          "axis; an action needs a button; mapping skipped")},
	    {TEXT("+AxisMappings=(AxisName=\"MoveRight\",Key=D,Scale=fast)"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] AxisMappings entry 2 "
	          "\"(AxisName=\"MoveRight\",Key=D,Scale=fast)\": Scale is \"fast\", not a number; mapping skipped")},
	    {TEXT("+AxisMappings=(AxisName=\"MoveRight\",Key=Dee)"),
	     TEXT("Test.ini: [/Script/Engine.InputSettings] AxisMappings entry 2 "
	          "\"(AxisName=\"MoveRight\",Key=Dee)\": unknown key \"Dee\"; mapping skipped")},
	};
	for (const FCase& Case : Cases)
	{
		FLogCapture Log(TEXT("LogInput"));
		TArray<FString> Errors;
		const UInputSettings* Settings =
		    LoadSettings(FString::Printf(TEXT("[/Script/Engine.InputSettings]\n"
		                                      "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"
		                                      "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.0)\n"
		                                      "%s\n"
		                                      "+ActionMappings=(ActionName=\"Crouch\",Key=C)\n"),
		                                 Case.Line),
		                 Errors);
		ASSERT_EQ(Errors.Num(), 1) << Case.Line;
		EXPECT_EQ(Errors[0], FString(Case.Error));
		EXPECT_EQ(Log.Lines, (TArray<FString>{FString(TEXT("LogInput: Error: ")) + Case.Error}));
		EXPECT_TRUE(HasAction(*Settings, TEXT("Jump"), EKeys::SpaceBar)) << Case.Line;
		EXPECT_TRUE(HasAction(*Settings, TEXT("Crouch"), EKeys::C)) << Case.Line;
		EXPECT_NE(FindAxis(*Settings, TEXT("MoveForward"), EKeys::W), nullptr) << Case.Line;
	}
}

TEST(InputSettings, MalformedStructValuesAreReportedToo)
{
	FLogCapture Log(TEXT("LogInput"));
	TArray<FString> Errors;
	const UInputSettings* Settings = LoadSettings(TEXT("[/Script/Engine.InputSettings]\n"
	                                                   "+ActionMappings=ActionName=Fire\n"
	                                                   "+ActionMappings=(ActionName=\"Jump\",Key=SpaceBar)\n"),
	                                              Errors);
	ASSERT_EQ(Errors.Num(), 1);
	EXPECT_TRUE(Errors[0].StartsWith(TEXT("Test.ini: [/Script/Engine.InputSettings] ActionMappings entry 1 ")))
	    << *Errors[0];
	EXPECT_EQ(Settings->ActionMappings.Num(), 1);
}

TEST(InputSettings, TheProjectMapsEveryActionAndAxisTheGameBinds)
{
	FConfigFile File;
	FString Error;
	const FString Path = FString(MOXU_PROJECT_DIR) + TEXT("/Config/DefaultInput.ini");
	ASSERT_TRUE(File.Read(Path, Error)) << *Error;
	UInputSettings* Settings = NewObject<UInputSettings>();
	TArray<FString> Errors;
	EXPECT_EQ(Settings->LoadMappings(File, Path, &Errors), 0) << (Errors.IsEmpty() ? TEXT("") : *Errors[0]);

	EXPECT_TRUE(HasAction(*Settings, TEXT("BaseAttack"), EKeys::LeftMouseButton));
	const FKey SlotKeys[] = {EKeys::One, EKeys::Two, EKeys::Three, EKeys::Four};
	for (int32 Slot = 0; Slot < 4; ++Slot)
	{
		const FString Name = FString::Printf(TEXT("ActionSlot%d"), Slot + 1);
		EXPECT_TRUE(HasAction(*Settings, *Name, SlotKeys[Slot])) << *Name;
	}

	struct FAxisCase
	{
		const TCHAR* AxisName;
		FKey Key;
		float Scale;
	};
	const FAxisCase Axes[] = {
	    {TEXT("MoveForward"), EKeys::W, 1.f},
	    {TEXT("MoveForward"), EKeys::S, -1.f},
	    {TEXT("MoveForward"), EKeys::Gamepad_LeftY, 1.f},
	    {TEXT("MoveRight"), EKeys::D, 1.f},
	    {TEXT("MoveRight"), EKeys::A, -1.f},
	    {TEXT("MoveRight"), EKeys::Gamepad_LeftX, 1.f},
	};
	for (const FAxisCase& Axis : Axes)
	{
		const FInputAxisKeyMapping* Mapping = FindAxis(*Settings, Axis.AxisName, Axis.Key);
		ASSERT_NE(Mapping, nullptr) << Axis.AxisName << " " << *Axis.Key.ToString();
		EXPECT_EQ(Mapping->Scale, Axis.Scale);
	}
}
