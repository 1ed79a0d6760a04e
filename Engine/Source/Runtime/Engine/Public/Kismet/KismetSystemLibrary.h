#pragma once

// System functions content calls by their Blueprint names.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetSystemLibrary.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogBlueprintUserMessages, Log, All);

UCLASS()
class ENGINE_API UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
public:
	// Shows InString on screen for Duration seconds (a negative Duration takes [Kismet]
	// PrintStringDuration of the engine ini) and logs it as "[WorldContextName] InString": at Log
	// verbosity with bPrintToLog, else at Verbose.
	UFUNCTION(BlueprintCallable, Category = "Utilities|String",
	          meta = (WorldContext = "WorldContextObject", CallableWithoutWorldContext, DevelopmentOnly))
	static void PrintString(const UObject* WorldContextObject, const FString& InString = FString(TEXT("Hello")),
	                        bool bPrintToScreen = true, bool bPrintToLog = true,
	                        FLinearColor TextColor = FLinearColor(0.0, 0.66, 1.0), float Duration = 2.f);
};
