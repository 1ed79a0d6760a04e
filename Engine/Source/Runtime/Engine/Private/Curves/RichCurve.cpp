#include "Curves/RichCurve.h"

#include <cmath>

namespace
{
template <typename EnumType, int32 Count>
bool ParseEnumName(const FString& Name, const TCHAR* const (&Names)[Count], EnumType& OutValue)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (Name.Equals(Names[Index], ESearchCase::IgnoreCase))
		{
			OutValue = EnumType(Index);
			return true;
		}
	}
	return false;
}

const TCHAR* const InterpModeNames[] = {TEXT("RCIM_Linear"), TEXT("RCIM_Constant"), TEXT("RCIM_Cubic")};
const TCHAR* const TangentModeNames[] = {TEXT("RCTM_Auto"), TEXT("RCTM_User"), TEXT("RCTM_Break")};

float HermiteInterp(float P0, float M0, float P1, float M1, float Alpha)
{
	const float A2 = Alpha * Alpha;
	const float A3 = A2 * Alpha;
	return (2.f * A3 - 3.f * A2 + 1.f) * P0 + (A3 - 2.f * A2 + Alpha) * M0 + (-2.f * A3 + 3.f * A2) * P1 +
	       (A3 - A2) * M1;
}

// Index of the first key later than Time, for a Time strictly inside the keys' span.
int32 FindSegmentEnd(const TArray<FRichCurveKey>& Keys, float Time)
{
	int32 Low = 1;
	int32 High = Keys.Num() - 1;
	while (Low < High)
	{
		const int32 Mid = (Low + High) / 2;
		if (Time < Keys[Mid].Time)
		{
			High = Mid;
		}
		else
		{
			Low = Mid + 1;
		}
	}
	return Low;
}
} // namespace

bool FRichCurveKey::ParseInterpMode(const FString& Name, ERichCurveInterpMode& OutMode)
{
	return ParseEnumName(Name, InterpModeNames, OutMode);
}

bool FRichCurveKey::ParseTangentMode(const FString& Name, ERichCurveTangentMode& OutMode)
{
	return ParseEnumName(Name, TangentModeNames, OutMode);
}

int32 FRichCurve::AddKey(float InTime, float InValue)
{
	int32 Index = Keys.Num();
	while (Index > 0 && InTime < Keys[Index - 1].Time)
	{
		--Index;
	}
	Keys.Insert(FRichCurveKey(InTime, InValue), Index);
	return Index;
}

bool FRichCurve::SetKeys(const TArray<FRichCurveKey>& InKeys, FString& OutError)
{
	for (int32 Index = 0; Index < InKeys.Num(); ++Index)
	{
		const FRichCurveKey& Key = InKeys[Index];
		const TCHAR* Problem = nullptr;
		if (!std::isfinite(Key.Time))
		{
			Problem = TEXT("Time is not a finite number");
		}
		else if (!std::isfinite(Key.Value))
		{
			Problem = TEXT("Value is not a finite number");
		}
		else if (!std::isfinite(Key.ArriveTangent) || !std::isfinite(Key.LeaveTangent))
		{
			Problem = TEXT("a tangent is not a finite number");
		}
		else if (uint8(Key.InterpMode) >= ARRAY_COUNT(InterpModeNames))
		{
			Problem = TEXT("InterpMode is not a known mode");
		}
		else if (uint8(Key.TangentMode) >= ARRAY_COUNT(TangentModeNames))
		{
			Problem = TEXT("TangentMode is not a known mode");
		}
		if (Problem)
		{
			OutError = FString::Printf(TEXT("key %d: %s"), Index, Problem);
			return false;
		}
	}

	Keys = InKeys;
	Keys.StableSort([](const FRichCurveKey& A, const FRichCurveKey& B) { return A.Time < B.Time; });
	return true;
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
	if (Keys.Num() == 0)
	{
		return InDefaultValue;
	}
	// Written so that a time that is not a number stops at the first test.
	if (!(InTime > Keys[0].Time))
	{
		return Keys[0].Value;
	}
	if (!(InTime < Keys.Last().Time))
	{
		return Keys.Last().Value;
	}

	const int32 EndIndex = FindSegmentEnd(Keys, InTime);
	const FRichCurveKey& Start = Keys[EndIndex - 1];
	const FRichCurveKey& End = Keys[EndIndex];
	const float Interval = End.Time - Start.Time;
	const float Alpha = (InTime - Start.Time) / Interval;

	switch (Start.InterpMode)
	{
		case RCIM_Constant:
			return Start.Value;
		case RCIM_Cubic:
			return HermiteInterp(Start.Value, Start.LeaveTangent * Interval, End.Value, End.ArriveTangent * Interval,
			                     Alpha);
		case RCIM_Linear:
		default:
			return Start.Value + (End.Value - Start.Value) * Alpha;
	}
}

void FRichCurve::AutoSetTangents(float Tension)
{
	const int32 LastIndex = Keys.Num() - 1;
	for (int32 Index = 0; Index <= LastIndex; ++Index)
	{
		FRichCurveKey& Key = Keys[Index];
		if (Key.TangentMode != RCTM_Auto)
		{
			continue;
		}
		float Tangent = 0.f;
		if (Index > 0 && Index < LastIndex && Keys[Index - 1].InterpMode != RCIM_Constant &&
		    Key.InterpMode != RCIM_Constant)
		{
			const FRichCurveKey& Prev = Keys[Index - 1];
			const FRichCurveKey& Next = Keys[Index + 1];
			const float Span = Next.Time - Prev.Time;
			Tangent = Span > 0.f ? (1.f - Tension) * (Next.Value - Prev.Value) / Span : 0.f;
		}
		Key.ArriveTangent = Tangent;
		Key.LeaveTangent = Tangent;
	}
}
