#include "Kismet/KismetSystemLibrary.h"
#include "Engine/Engine.h"
#include "Misc/ConfigCacheIni.h"

DEFINE_LOG_CATEGORY(LogBlueprintUserMessages);

namespace
{
// What [Kismet] PrintStringDuration holds in the engine's own base ini.
constexpr float DefaultPrintStringDuration = 2.f;
}

void UKismetSystemLibrary::PrintString(const UObject* WorldContextObject, const FString& InString, bool bPrintToScreen,
                                       bool bPrintToLog, FLinearColor TextColor, float Duration)
{
	const FString ContextName = WorldContextObject ? WorldContextObject->GetName() : FString(TEXT("None"));
	const FString LogString = FString::Printf(TEXT("[%s] %s"), *ContextName, *InString);
	if (bPrintToLog)
	{
		UE_LOG(LogBlueprintUserMessages, Log, TEXT("%s"), *LogString);
	}
	else
	{
		UE_LOG(LogBlueprintUserMessages, Verbose, TEXT("%s"), *LogString);
	}

	if (bPrintToScreen && GEngine)
	{
		if (Duration < 0.f && !GConfig->GetFloat(TEXT("Kismet"), TEXT("PrintStringDuration"), Duration, GEngineIni))
		{
			Duration = DefaultPrintStringDuration;
		}
		GEngine->AddOnScreenDebugMessage(INDEX_NONE, Duration, TextColor.ToFColor(true), InString);
	}
}
