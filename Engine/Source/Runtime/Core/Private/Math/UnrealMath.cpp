#include "Math/UnrealMathUtility.h"

#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

float FMath::UnwindDegrees(float A)
{
	A = std::fmod(A, 360.0f);
	if (A > 180.0f)
	{
		A -= 360.0f;
	}
	else if (A < -180.0f)
	{
		A += 360.0f;
	}
	return A;
}

float FMath::UnwindRadians(float A)
{
	A = std::fmod(A, 2.0f * PI);
	if (A > PI)
	{
		A -= 2.0f * PI;
	}
	else if (A < -PI)
	{
		A += 2.0f * PI;
	}
	return A;
}

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
	const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
	const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);
	if (DeltaFromCenter > MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
	}
	if (DeltaFromCenter < -MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
	}
	return FRotator::NormalizeAxis(AngleDegrees);
}

float FMath::FindDeltaAngleDegrees(float A1, float A2)
{
	return UnwindDegrees(A2 - A1);
}

float FMath::FindDeltaAngleRadians(float A1, float A2)
{
	return UnwindRadians(A2 - A1);
}

float FMath::GetRangePct(float MinValue, float MaxValue, float Value)
{
	const float Divisor = MaxValue - MinValue;
	if (IsNearlyZero(Divisor))
	{
		return Value >= MaxValue ? 1.0f : 0.0f;
	}
	return (Value - MinValue) / Divisor;
}

float FMath::GetRangePct(const FVector2D& Range, float Value)
{
	return GetRangePct(Range.X, Range.Y, Value);
}

float FMath::GetRangeValue(const FVector2D& Range, float Pct)
{
	return Lerp(Range.X, Range.Y, Pct);
}

float FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	const float Fraction =
	    InputRange.X != InputRange.Y ? (Value - InputRange.X) / (InputRange.Y - InputRange.X) : InputRange.X;
	return GetRangeValue(OutputRange, Clamp(Fraction, 0.0f, 1.0f));
}

float FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	return GetRangeValue(OutputRange, GetRangePct(InputRange, Value));
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	const float Dist = Target - Current;
	if (Square(Dist) < SMALL_NUMBER || InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const float Step = InterpSpeed * DeltaTime;
	return Current + Clamp(Dist, -Step, Step);
}

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const float Dist = Target - Current;
	if (Square(Dist) < SMALL_NUMBER)
	{
		return Target;
	}
	return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
}

namespace
{
// Along the straight line toward Target, by at most InterpSpeed * DeltaTime, never past it.
template <typename VectorType>
VectorType InterpConstantAlongLine(const VectorType& Current, const VectorType& Target, float DeltaTime,
                                   float InterpSpeed)
{
	const VectorType Delta = Target - Current;
	const float MaxStep = InterpSpeed * DeltaTime;
	if (InterpSpeed <= 0.0f || Delta.SizeSquared() < SMALL_NUMBER)
	{
		return Target;
	}
	const float DeltaSize = Delta.Size();
	if (DeltaSize <= MaxStep)
	{
		return Target;
	}
	return Current + Delta * (FMath::Max(MaxStep, 0.0f) / DeltaSize);
}
}

FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	return InterpConstantAlongLine(Current, Target, DeltaTime, InterpSpeed);
}

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
}

FVector2D FMath::Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime,
                                          float InterpSpeed)
{
	return InterpConstantAlongLine(Current, Target, DeltaTime, InterpSpeed);
}

FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	// Each axis turns the short way, by at most the step.
	const float Step = InterpSpeed * DeltaTime;
	const FRotator Delta = (Target - Current).GetNormalized();
	FRotator Result = Current;
	Result.Pitch += Clamp(Delta.Pitch, -Step, Step);
	Result.Yaw += Clamp(Delta.Yaw, -Step, Step);
	Result.Roll += Clamp(Delta.Roll, -Step, Step);
	return Result.GetNormalized();
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	return (Current + Delta * Clamp(InterpSpeed * DeltaTime, 0.0f, 1.0f)).GetNormalized();
}

int32 FMath::RandHelper(int32 A)
{
	return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0;
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	return Min + RandHelper(Max - Min + 1);
}

float FMath::FRandRange(float InMin, float InMax)
{
	return InMin + (InMax - InMin) * FRand();
}

FVector FMath::VRand()
{
	// Rejection sampling in the unit ball keeps the directions uniform.
	while (true)
	{
		const FVector Candidate(FRandRange(-1.0f, 1.0f), FRandRange(-1.0f, 1.0f), FRandRange(-1.0f, 1.0f));
		const float LengthSquared = Candidate.SizeSquared();
		if (LengthSquared > 0.0001f && LengthSquared <= 1.0f)
		{
			return Candidate * InvSqrt(LengthSquared);
		}
	}
}
