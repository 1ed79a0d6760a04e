#pragma once

// A default subobject of UReflectionTestOwner.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionTestPart.generated.h"

UCLASS(DefaultToInstanced)
class UReflectionTestPart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Size;
};
