#pragma once

// Changes its base's subobjects: a special part, no extra.

#include "CoreMinimal.h"
#include "ReflectionTestOwner.h"
#include "ReflectionTestOwnerDerived.generated.h"

UCLASS()
class UReflectionTestOwnerDerived : public UReflectionTestOwner
{
	GENERATED_BODY()

public:
	UReflectionTestOwnerDerived(const FObjectInitializer& ObjectInitializer);
};
