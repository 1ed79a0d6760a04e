#pragma once

// Makes a required and an optional default subobject.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionTestOwner.generated.h"

class UReflectionTestPart;

UCLASS()
class UReflectionTestOwner : public UObject
{
	GENERATED_BODY()

public:
	UReflectionTestOwner(const FObjectInitializer& ObjectInitializer);

	static const FName PartName;
	static const FName ExtraName;

	UPROPERTY(VisibleAnywhere)
	UReflectionTestPart* Part;

	UPROPERTY(VisibleAnywhere)
	UReflectionTestPart* Extra;
};
