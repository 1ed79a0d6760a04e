#pragma once

// Base of the classes whose static functions content calls by name (UKismetMathLibrary, ...).
// They are never instantiated except for their default objects.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

UCLASS(Abstract, MinimalAPI)
class UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()
};
