#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Curves/CurveFloat.h"
#include "Curves/RichCurve.h"

namespace
{
// Keys at 0 -> 0 and 2 -> 10, the first one giving the segment its interpolation.
FRichCurve MakeSegment(ERichCurveInterpMode Mode, float LeaveTangent = 0.f, float ArriveTangent = 0.f)
{
	FRichCurve Curve;
	FString Error;
	EXPECT_TRUE(Curve.SetKeys(
	    {FRichCurveKey(0.f, 0.f, 0.f, LeaveTangent, Mode), FRichCurveKey(2.f, 10.f, ArriveTangent, 0.f, RCIM_Linear)},
	    Error))
	    << *Error;
	return Curve;
}
} // namespace

TEST(RichCurve, SegmentsFollowTheInterpolationOfTheirStartKey)
{
	struct FCase
	{
		ERichCurveInterpMode Mode;
		float LeaveTangent;
		float ArriveTangent;
		float Time;
		float Expected;
	};
	const FCase Cases[] = {
	    {RCIM_Constant, 0.f, 0.f, 1.9f, 0.f},
	    {RCIM_Linear, 0.f, 0.f, 0.5f, 2.5f},
	    {RCIM_Linear, 0.f, 0.f, 1.5f, 7.5f},
	    // Flat tangents: the smoothstep through both values.
	    {RCIM_Cubic, 0.f, 0.f, 0.5f, 10.f * (3.f * 0.0625f - 2.f * 0.015625f)},
	    {RCIM_Cubic, 0.f, 0.f, 1.f, 5.f},
	    // Tangents along the chord (5 per second) give the straight line.
	    {RCIM_Cubic, 5.f, 5.f, 0.5f, 2.5f},
	    // Tangents are per second and get scaled by the 2-second interval: h01 * 10 + h10 * 2 * 20 + h11 * 2 * (-20).
	    {RCIM_Cubic, 20.f, -20.f, 1.f, 0.5f * 10.f + 0.125f * 40.f - 0.125f * -40.f},
	};
	for (const FCase& Case : Cases)
	{
		const FRichCurve Curve = MakeSegment(Case.Mode, Case.LeaveTangent, Case.ArriveTangent);
		EXPECT_NEAR(Curve.Eval(Case.Time), Case.Expected, 1e-4f)
		    << "mode " << int(Case.Mode) << " tangents " << Case.LeaveTangent << "/" << Case.ArriveTangent << " at "
		    << Case.Time;
	}
}

TEST(RichCurve, HoldsTheEndValuesOutsideItsKeysAndHitsKeysExactly)
{
	for (ERichCurveInterpMode Mode : {RCIM_Constant, RCIM_Linear, RCIM_Cubic})
	{
		const FRichCurve Curve = MakeSegment(Mode, 30.f, 30.f);
		EXPECT_EQ(Curve.Eval(-5.f), 0.f);
		EXPECT_EQ(Curve.Eval(0.f), 0.f);
		EXPECT_EQ(Curve.Eval(2.f), 10.f) << "a constant segment ends on the next key's value";
		EXPECT_EQ(Curve.Eval(100.f), 10.f);
	}
}

TEST(RichCurve, PicksTheRightSegmentAmongMany)
{
	FRichCurve Curve;
	for (int32 Index = 0; Index < 9; ++Index)
	{
		Curve.AddKey(float(Index), float(Index * Index));
	}
	EXPECT_FLOAT_EQ(Curve.Eval(3.5f), 12.5f);
	EXPECT_FLOAT_EQ(Curve.Eval(7.25f), 49.f + 15.f * 0.25f);
	EXPECT_FLOAT_EQ(Curve.Eval(1.f), 1.f);
}

TEST(RichCurve, WithoutKeysGivesTheDefaultAndWithOneKeyItsValue)
{
	FRichCurve Curve;
	EXPECT_EQ(Curve.Eval(1.f, 7.f), 7.f);
	Curve.AddKey(3.f, -2.f);
	EXPECT_EQ(Curve.Eval(0.f, 7.f), -2.f);
	EXPECT_EQ(Curve.Eval(9.f, 7.f), -2.f);
	EXPECT_EQ(Curve.Eval(std::numeric_limits<float>::quiet_NaN()), -2.f);
}

TEST(RichCurve, AddKeyKeepsTimeOrderAndKeysAtTheSameTimeInArrivalOrder)
{
	FRichCurve Curve;
	Curve.AddKey(2.f, 20.f);
	Curve.AddKey(0.f, 0.f);
	EXPECT_EQ(Curve.AddKey(1.f, 10.f), 1);
	EXPECT_EQ(Curve.AddKey(1.f, 11.f), 2);
	ASSERT_EQ(Curve.GetNumKeys(), 4);
	EXPECT_EQ(Curve.Keys[0].Time, 0.f);
	EXPECT_EQ(Curve.Keys[1].Value, 10.f);
	EXPECT_EQ(Curve.Keys[2].Value, 11.f);
	EXPECT_EQ(Curve.Keys[3].Time, 2.f);
	// At a shared time the later key wins: a step.
	EXPECT_EQ(Curve.Eval(1.f), 11.f);
	EXPECT_FLOAT_EQ(Curve.Eval(0.5f), 5.f);
}

TEST(RichCurve, SetKeysSortsAndRefusesBadKeysWithoutChangingTheCurve)
{
	FRichCurve Curve;
	FString Error;
	ASSERT_TRUE(Curve.SetKeys({FRichCurveKey(1.f, 1.f), FRichCurveKey(0.f, 5.f)}, Error));
	EXPECT_EQ(Curve.Keys[0].Value, 5.f);

	const float NaN = std::numeric_limits<float>::quiet_NaN();
	const float Inf = std::numeric_limits<float>::infinity();
	FRichCurveKey BadMode(0.f, 0.f);
	BadMode.InterpMode = ERichCurveInterpMode(7);
	const TArray<FRichCurveKey> BadSets[] = {
	    {FRichCurveKey(0.f, 0.f), FRichCurveKey(NaN, 1.f)},
	    {FRichCurveKey(0.f, Inf)},
	    {FRichCurveKey(0.f, 0.f, 0.f, NaN, RCIM_Cubic)},
	    {FRichCurveKey(0.f, 0.f), BadMode},
	};
	for (const TArray<FRichCurveKey>& Keys : BadSets)
	{
		Error = FString();
		EXPECT_FALSE(Curve.SetKeys(Keys, Error));
		EXPECT_TRUE(Error.StartsWith(TEXT("key "))) << *Error;
		ASSERT_EQ(Curve.GetNumKeys(), 2);
		EXPECT_EQ(Curve.Keys[0].Value, 5.f);
	}
}

TEST(RichCurve, ModeNamesParseAsCurveFilesWriteThem)
{
	ERichCurveInterpMode Interp = RCIM_Linear;
	EXPECT_TRUE(FRichCurveKey::ParseInterpMode(TEXT("RCIM_Cubic"), Interp));
	EXPECT_EQ(Interp, RCIM_Cubic);
	EXPECT_TRUE(FRichCurveKey::ParseInterpMode(TEXT("rcim_constant"), Interp));
	EXPECT_EQ(Interp, RCIM_Constant);
	EXPECT_FALSE(FRichCurveKey::ParseInterpMode(TEXT("Cubic"), Interp));

	ERichCurveTangentMode Tangent = RCTM_Auto;
	EXPECT_TRUE(FRichCurveKey::ParseTangentMode(TEXT("RCTM_Break"), Tangent));
	EXPECT_EQ(Tangent, RCTM_Break);
	EXPECT_FALSE(FRichCurveKey::ParseTangentMode(TEXT(""), Tangent));
}

TEST(RichCurve, AutoTangentsFollowTheNeighboursAndLeaveUserKeysAlone)
{
	FRichCurve Curve;
	for (const float Time : {0.f, 1.f, 3.f, 4.f})
	{
		Curve.Keys[Curve.AddKey(Time, Time * Time)].InterpMode = RCIM_Cubic;
	}
	Curve.Keys[0].LeaveTangent = 9.f;
	Curve.Keys[2].TangentMode = RCTM_User;
	Curve.Keys[2].ArriveTangent = 1.f;
	Curve.Keys[2].LeaveTangent = 1.f;
	Curve.Keys[3].ArriveTangent = 5.f;

	Curve.AutoSetTangents();
	EXPECT_EQ(Curve.Keys[0].LeaveTangent, 0.f) << "end keys are flat";
	EXPECT_FLOAT_EQ(Curve.Keys[1].ArriveTangent, (9.f - 0.f) / 3.f);
	EXPECT_FLOAT_EQ(Curve.Keys[1].LeaveTangent, 3.f);
	EXPECT_EQ(Curve.Keys[2].ArriveTangent, 1.f);
	EXPECT_EQ(Curve.Keys[3].ArriveTangent, 0.f);

	Curve.AutoSetTangents(0.5f);
	EXPECT_FLOAT_EQ(Curve.Keys[1].LeaveTangent, 1.5f);

	Curve.Keys[0].InterpMode = RCIM_Constant;
	Curve.AutoSetTangents();
	EXPECT_EQ(Curve.Keys[1].ArriveTangent, 0.f) << "next to a step the key stays flat";
}

TEST(CurveFloat, GetFloatValueEvaluatesItsCurve)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>();
	EXPECT_EQ(Curve->GetFloatValue(0.5f), 0.f);
	Curve->FloatCurve.AddKey(0.f, 0.f);
	Curve->FloatCurve.AddKey(1.f, 2.f);
	EXPECT_FLOAT_EQ(Curve->GetFloatValue(0.25f), 0.5f);
	EXPECT_FLOAT_EQ(Curve->GetFloatValue(3.f), 2.f);
}
