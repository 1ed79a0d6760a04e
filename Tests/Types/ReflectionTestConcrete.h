#pragma once

#include "CoreMinimal.h"
#include "ReflectionTestAbstract.h"
#include "ReflectionTestConcrete.generated.h"

UCLASS()
class UReflectionTestConcrete : public UReflectionTestAbstract
{
	GENERATED_BODY()
};
