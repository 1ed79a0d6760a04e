#pragma once

// Derives from UReflectionTestBase and implements ITestMask natively: both declare WhoAnswers.

#include "CoreMinimal.h"
#include "ReflectionTestBase.h"
#include "TestMask.h"
#include "ReflectionTestDerived.generated.h"

UCLASS()
class UReflectionTestDerived : public UReflectionTestBase, public IITestMask
{
	GENERATED_BODY()

public:
	virtual int32 WhoAnswers_Implementation() override;
};
