#pragma once

// The math that content calls by its Blueprint names; each forwards to FMath or the vector types.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetMathLibrary.generated.h"

UCLASS()
class ENGINE_API UKismetMathLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
public:
	// Steps toward Target by at most InterpSpeed * DeltaTime, never past it.
	UFUNCTION(BlueprintPure, Category = "Math|Interpolation")
	static float FInterpTo_Constant(float Current, float Target, float DeltaTime, float InterpSpeed);

	// Moves along the straight line toward Target by at most InterpSpeed * DeltaTime.
	UFUNCTION(BlueprintPure, Category = "Math|Interpolation")
	static FVector VInterpTo_Constant(FVector Current, FVector Target, float DeltaTime, float InterpSpeed);

	// Value's place in [InRangeA, InRangeB], clamped to that range, carried into [OutRangeA, OutRangeB].
	UFUNCTION(BlueprintPure, Category = "Math|Float")
	static float MapRangeClamped(float Value, float InRangeA, float InRangeB, float OutRangeA, float OutRangeB);

	UFUNCTION(BlueprintPure, Category = "Math|Float")
	static float Lerp(float A, float B, float Alpha);

	// The rotation whose X axis points along X (no roll).
	UFUNCTION(BlueprintPure, Category = "Math|Rotator")
	static FRotator MakeRotFromX(const FVector& X);
};
