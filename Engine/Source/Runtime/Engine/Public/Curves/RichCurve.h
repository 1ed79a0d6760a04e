#pragma once

// A float curve of keys, each with its own interpolation toward the next key and tangents for
// cubic segments.
//
//   FRichCurve Curve;
//   Curve.AddKey(0.f, 0.f);                                  // linear by default
//   const int32 Peak = Curve.AddKey(0.5f, 1.f);
//   Curve.Keys[Peak].InterpMode = RCIM_Cubic;                // the segment after the key
//   Curve.Eval(0.25f);                                       // 0.5
//
// A segment takes its interpolation from the key that starts it; a cubic segment is a Hermite
// spline through both keys with the start key's leave tangent and the end key's arrive tangent
// (tangents are value per second). Before the first key and after the last the curve holds the
// nearest key's value.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "RichCurve.generated.h"

UENUM(BlueprintType)
enum class ERichCurveInterpMode : uint8
{
	RCIM_Linear,
	RCIM_Constant,
	RCIM_Cubic,
};
using enum ERichCurveInterpMode;

// How editing tools set a key's tangents: Auto computes them from the neighbours (AutoSetTangents),
// User keeps one tangent for both sides, Break keeps two.
UENUM(BlueprintType)
enum class ERichCurveTangentMode : uint8
{
	RCTM_Auto,
	RCTM_User,
	RCTM_Break,
};
using enum ERichCurveTangentMode;

USTRUCT(BlueprintType)
struct ENGINE_API FRichCurveKey
{
	GENERATED_BODY()

	FRichCurveKey() = default;
	FRichCurveKey(float InTime, float InValue) : Time(InTime), Value(InValue) {}
	FRichCurveKey(float InTime, float InValue, float InArriveTangent, float InLeaveTangent,
	              ERichCurveInterpMode InInterpMode)
	    : InterpMode(InInterpMode), TangentMode(RCTM_User), Time(InTime), Value(InValue),
	      ArriveTangent(InArriveTangent), LeaveTangent(InLeaveTangent)
	{
	}

	UPROPERTY(EditAnywhere)
	ERichCurveInterpMode InterpMode = RCIM_Linear;

	UPROPERTY(EditAnywhere)
	ERichCurveTangentMode TangentMode = RCTM_Auto;

	UPROPERTY(EditAnywhere)
	float Time = 0.f;

	UPROPERTY(EditAnywhere)
	float Value = 0.f;

	UPROPERTY(EditAnywhere)
	float ArriveTangent = 0.f;

	UPROPERTY(EditAnywhere)
	float LeaveTangent = 0.f;

	bool operator==(const FRichCurveKey& Other) const = default;

	// The enumerator's name ("RCIM_Cubic"), matched without regard to case, as curve files write it.
	static bool ParseInterpMode(const FString& Name, ERichCurveInterpMode& OutMode);
	static bool ParseTangentMode(const FString& Name, ERichCurveTangentMode& OutMode);
};

USTRUCT(BlueprintType)
struct ENGINE_API FRichCurve
{
	GENERATED_BODY()

	// Sorted by time; keys that share a time keep the order they were added in.
	UPROPERTY()
	TArray<FRichCurveKey> Keys;

	// Inserts after any key at the same time; returns the new key's index.
	int32 AddKey(float InTime, float InValue);

	// Replaces every key at once, sorted by time. Refused, leaving the curve as it was, when a
	// number is not finite or a mode is out of range; the message names the key by its index.
	bool SetKeys(const TArray<FRichCurveKey>& InKeys, FString& OutError);

	const TArray<FRichCurveKey>& GetConstRefOfKeys() const { return Keys; }
	int32 GetNumKeys() const { return Keys.Num(); }
	void Reset() { Keys.Reset(); }

	// InDefaultValue when there are no keys. A time that is not a number reads the first key.
	float Eval(float InTime, float InDefaultValue = 0.f) const;

	// Gives keys in RCTM_Auto the tangents of a Catmull-Rom spline through their neighbours, scaled
	// by (1 - Tension); end keys get flat tangents, and a key next to a constant segment too.
	void AutoSetTangents(float Tension = 0.f);
};
