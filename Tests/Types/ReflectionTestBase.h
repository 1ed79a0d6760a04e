#pragma once

// A base class whose native event shares its name with an event of ITestMask, so that lookups can
// tell where a function was found.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionTestBase.generated.h"

UCLASS()
class UReflectionTestBase : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 WhoAnswers();
};
