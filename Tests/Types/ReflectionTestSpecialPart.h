#pragma once

#include "CoreMinimal.h"
#include "ReflectionTestPart.h"
#include "ReflectionTestSpecialPart.generated.h"

UCLASS()
class UReflectionTestSpecialPart : public UReflectionTestPart
{
	GENERATED_BODY()
};
