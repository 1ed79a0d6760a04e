#include <gtest/gtest.h>

#include "Kismet/KismetMathLibrary.h"

TEST(KismetMathLibrary, MapRangeClampedMapsTheClampedFraction)
{
	struct FCase
	{
		float Value, InA, InB, OutA, OutB, Expected;
	};
	const FCase Cases[] = {
	    {0.5f, 0.f, 1.f, 0.f, 50.f, 25.f},
	    {-1.f, 0.f, 1.f, 0.f, 50.f, 0.f},
	    {2.f, 0.f, 1.f, 0.f, 50.f, 50.f},
	    {5.f, 10.f, 0.f, 0.f, 1.f, 0.5f},
	    {12.f, 10.f, 0.f, 0.f, 1.f, 0.f},
	    {0.25f, 0.f, 1.f, 10.f, 0.f, 7.5f},
	    {300.f, 100.f, 500.f, 0.25f, 1.f, 0.25f + 0.75f * 0.5f},
	    // An empty input range: the fraction is the range's own value, clamped; the value plays no part.
	    {100.f, 0.5f, 0.5f, 0.f, 10.f, 5.f},
	    {-100.f, 0.5f, 0.5f, 0.f, 10.f, 5.f},
	    {0.f, 3.f, 3.f, 0.f, 10.f, 10.f},
	    {0.f, -2.f, -2.f, 0.f, 10.f, 0.f},
	};
	for (const FCase& C : Cases)
	{
		EXPECT_NEAR(UKismetMathLibrary::MapRangeClamped(C.Value, C.InA, C.InB, C.OutA, C.OutB), C.Expected, 1e-6f)
		    << C.Value << " in [" << C.InA << ", " << C.InB << "] -> [" << C.OutA << ", " << C.OutB << "]";
	}
}

TEST(KismetMathLibrary, FInterpToConstantStepsAtMostSpeedTimesDeltaWithoutOvershoot)
{
	struct FCase
	{
		float Current, Target, DeltaTime, Speed, Expected;
	};
	const FCase Cases[] = {
	    {0.f, 10.f, 0.1f, 20.f, 2.f},
	    {10.f, 0.f, 0.1f, 20.f, 8.f},
	    {0.f, 10.f, 1.f, 20.f, 10.f},
	    {0.25f, 1.f, 0.5f, 1.f, 0.75f},
	    // Within 1e-4 of the target it lands on it exactly, whatever the step.
	    {0.99995f, 1.f, 0.f, 1.f, 1.f},
	};
	for (const FCase& C : Cases)
	{
		EXPECT_FLOAT_EQ(UKismetMathLibrary::FInterpTo_Constant(C.Current, C.Target, C.DeltaTime, C.Speed), C.Expected)
		    << C.Current << " -> " << C.Target << " dt " << C.DeltaTime << " speed " << C.Speed;
	}
}

TEST(KismetMathLibrary, FInterpToConstantRecoversInTheExpectedTime)
{
	// 0.25 back to 1 at one unit per second: 0.75 s of 60 Hz frames, and exactly 1 afterwards.
	float Value = 0.25f;
	for (int32 Frame = 0; Frame < 44; ++Frame)
	{
		Value = UKismetMathLibrary::FInterpTo_Constant(Value, 1.f, 1.f / 60.f, 1.f);
	}
	EXPECT_LT(Value, 1.f);
	Value = UKismetMathLibrary::FInterpTo_Constant(Value, 1.f, 1.f / 60.f, 1.f);
	Value = UKismetMathLibrary::FInterpTo_Constant(Value, 1.f, 1.f / 60.f, 1.f);
	EXPECT_EQ(Value, 1.f);
}

TEST(KismetMathLibrary, VInterpToConstantMovesAlongTheLine)
{
	const FVector Step = UKismetMathLibrary::VInterpTo_Constant(FVector(0.f), FVector(3.f, 4.f, 0.f), 0.5f, 2.f);
	EXPECT_NEAR(Step.X, 0.6f, 1e-5f);
	EXPECT_NEAR(Step.Y, 0.8f, 1e-5f);
	EXPECT_NEAR(Step.Z, 0.f, 1e-5f);

	const FVector Arrived = UKismetMathLibrary::VInterpTo_Constant(FVector(0.f), FVector(3.f, 4.f, 0.f), 10.f, 2.f);
	EXPECT_NEAR(Arrived.X, 3.f, 1e-5f);
	EXPECT_NEAR(Arrived.Y, 4.f, 1e-5f);
}

TEST(KismetMathLibrary, MakeRotFromXPointsTheXAxisAlongTheVector)
{
	struct FCase
	{
		FVector X;
		float Pitch, Yaw;
	};
	const FCase Cases[] = {
	    {FVector(1.f, 0.f, 0.f), 0.f, 0.f},    {FVector(0.f, 1.f, 0.f), 0.f, 90.f},
	    {FVector(0.f, -3.f, 0.f), 0.f, -90.f}, {FVector(-1.f, 0.f, 0.f), 0.f, 180.f},
	    {FVector(2.f, 2.f, 0.f), 0.f, 45.f},   {FVector(1.f, 0.f, 1.f), 45.f, 0.f},
	    {FVector(0.f, 0.f, 0.f), 0.f, 0.f},
	};
	for (const FCase& C : Cases)
	{
		const FRotator Rotation = UKismetMathLibrary::MakeRotFromX(C.X);
		EXPECT_NEAR(Rotation.Pitch, C.Pitch, 1e-3f) << C.X.X << "," << C.X.Y << "," << C.X.Z;
		EXPECT_NEAR(Rotation.Yaw, C.Yaw, 1e-3f) << C.X.X << "," << C.X.Y << "," << C.X.Z;
		EXPECT_EQ(Rotation.Roll, 0.f);
	}
}

TEST(KismetMathLibrary, LerpIsUnclamped)
{
	EXPECT_FLOAT_EQ(UKismetMathLibrary::Lerp(2.f, 4.f, 0.25f), 2.5f);
	EXPECT_FLOAT_EQ(UKismetMathLibrary::Lerp(0.f, 10.f, 1.5f), 15.f);
}
