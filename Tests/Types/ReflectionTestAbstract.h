#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionTestAbstract.generated.h"

UCLASS(Abstract)
class UReflectionTestAbstract : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Level;
};
