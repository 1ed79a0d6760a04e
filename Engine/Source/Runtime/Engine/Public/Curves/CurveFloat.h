#pragma once

// A curve asset: one float curve over time, read by gameplay through GetFloatValue.
// Content files fill FloatCurve (FRichCurve::SetKeys validates and sorts the keys).

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Curves/RichCurve.h"
#include "CurveFloat.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UCurveFloat : public UObject
{
	GENERATED_BODY()
public:
	UPROPERTY()
	FRichCurve FloatCurve;

	// The curve's value at InTime; 0 for a curve without keys.
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	float GetFloatValue(float InTime) const;
};
