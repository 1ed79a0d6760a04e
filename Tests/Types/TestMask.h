#pragma once

// An interface for the reflection tests: one native event, one content-only event. Its U side is
// UITestMask, so it registers as "ITestMask" (only the first letter is a prefix).

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "TestMask.generated.h"

UINTERFACE(MinimalAPI, Blueprintable)
class UITestMask : public UInterface
{
	GENERATED_BODY()
};

class IITestMask
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 WhoAnswers();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	bool MaskReact(float Strength);
};
