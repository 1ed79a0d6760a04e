#include "CoreMinimal.h"
#include "Engine/Core/MathTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Tolerance = 1e-4f;
}

// Conventions: left-handed, Z up; positive yaw turns +X toward +Y, positive pitch lifts the nose,
// positive roll turns the right side down.
TEST(MathConventions, RotatorAxesFollowTheEngine)
{
	const FRotator Yaw90(0.f, 90.f, 0.f);
	EXPECT_VECTOR_NEAR(Yaw90.Vector(), FVector(0.f, 1.f, 0.f), Tolerance);
	EXPECT_VECTOR_NEAR(Yaw90.RotateVector(FVector::ForwardVector), FVector(0.f, 1.f, 0.f), Tolerance);

	const FRotator Pitch90(90.f, 0.f, 0.f);
	EXPECT_VECTOR_NEAR(Pitch90.Vector(), FVector(0.f, 0.f, 1.f), Tolerance);
	EXPECT_VECTOR_NEAR(Pitch90.Quaternion().GetForwardVector(), FVector(0.f, 0.f, 1.f), Tolerance);

	const FQuat Roll90 = FRotator(0.f, 0.f, 90.f).Quaternion();
	EXPECT_VECTOR_NEAR(Roll90.GetRightVector(), FVector(0.f, 0.f, -1.f), Tolerance);
	EXPECT_VECTOR_NEAR(Roll90.GetUpVector(), FVector(0.f, 1.f, 0.f), Tolerance);

	// Yaw first, then pitch on the turned axes: forward = (cosP cosY, cosP sinY, sinP).
	const FRotator Both(30.f, 60.f, 0.f);
	const float CP = FMath::Cos(FMath::DegreesToRadians(30.f));
	EXPECT_VECTOR_NEAR(Both.Quaternion().GetForwardVector(),
	                   FVector(CP * FMath::Cos(FMath::DegreesToRadians(60.f)),
	                           CP * FMath::Sin(FMath::DegreesToRadians(60.f)),
	                           FMath::Sin(FMath::DegreesToRadians(30.f))),
	                   Tolerance);
}

TEST(MathConventions, RotateAngleAxisAboutZTurnsXTowardY)
{
	EXPECT_VECTOR_NEAR(FVector(1.f, 0.f, 0.f).RotateAngleAxis(45.f, FVector::UpVector),
	                   FVector(0.70710678f, 0.70710678f, 0.f), Tolerance);
	// x' = x cos a - y sin a, y' = x sin a + y cos a, z unchanged.
	EXPECT_VECTOR_NEAR(FVector(1.f, 1.f, 5.f).RotateAngleAxis(90.f, FVector::UpVector), FVector(-1.f, 1.f, 5.f),
	                   Tolerance);
	// Same turn as the rotator's.
	const FVector V(3.f, -2.f, 1.f);
	EXPECT_VECTOR_NEAR(V.RotateAngleAxis(37.f, FVector::UpVector), FRotator(0.f, 37.f, 0.f).RotateVector(V), Tolerance);
}

TEST(MathConventions, OrientationAndMakeFromXGiveTheDirectionsYawAndPitch)
{
	struct FCase
	{
		FVector Direction;
		FRotator Expected;
	};
	const FCase Cases[] = {
	    {FVector(1.f, 0.f, 0.f), FRotator(0.f, 0.f, 0.f)},    {FVector(0.f, 5.f, 0.f), FRotator(0.f, 90.f, 0.f)},
	    {FVector(-1.f, 0.f, 0.f), FRotator(0.f, 180.f, 0.f)}, {FVector(1.f, -1.f, 0.f), FRotator(0.f, -45.f, 0.f)},
	    {FVector(1.f, 0.f, 1.f), FRotator(45.f, 0.f, 0.f)},   {FVector(0.f, 0.f, -2.f), FRotator(-90.f, 0.f, 0.f)},
	    {FVector::ZeroVector, FRotator::ZeroRotator},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Direction.ToString());
		EXPECT_ROTATOR_NEAR(Case.Direction.ToOrientationRotator(), Case.Expected, Tolerance);
		EXPECT_ROTATOR_NEAR(FRotationMatrix::MakeFromX(Case.Direction).Rotator(), Case.Expected, Tolerance);
	}
}

TEST(MathRotation, RotatorQuatRoundTripKeepsTheRotation)
{
	const FRotator Cases[] = {
	    FRotator(0.f, 0.f, 0.f),
	    FRotator(10.f, 20.f, 30.f),
	    FRotator(-45.f, 170.f, -120.f),
	    FRotator(89.f, -30.f, 15.f),
	    FRotator(0.f, 180.f, 0.f),
	    FRotator(0.f, 0.f, 180.f),
	    // Looking straight up or down (gimbal lock): only the combined turn is defined.
	    FRotator(90.f, 30.f, 0.f),
	    FRotator(-90.f, -75.f, 0.f),
	    FRotator(90.f, 40.f, 25.f),
	    FRotator(-90.f, 10.f, -60.f),
	};
	for (const FRotator& Rotator : Cases)
	{
		SCOPED_TRACE(*Rotator.ToString());
		const FQuat Quat = Rotator.Quaternion();
		EXPECT_NEAR(Quat.Size(), 1.f, Tolerance);
		const FRotator Back = Quat.Rotator();
		EXPECT_QUAT_NEAR(Back.Quaternion(), Quat, Tolerance);
		// The quaternion turns vectors as the rotator's own matrix does.
		const FVector V(1.f, 2.f, 3.f);
		EXPECT_VECTOR_NEAR(Quat.RotateVector(V), FRotationMatrix(Rotator).TransformVector(V), Tolerance);
		EXPECT_QUAT_NEAR(FRotationMatrix(Rotator).ToQuat(), Quat, Tolerance);
	}
	// Away from the poles the angles themselves come back.
	EXPECT_ROTATOR_NEAR(FRotator(10.f, 20.f, 30.f).Quaternion().Rotator(), FRotator(10.f, 20.f, 30.f), 1e-3f);
	// At the poles the whole turn lands in the yaw.
	EXPECT_ROTATOR_NEAR(FRotator(90.f, 30.f, 0.f).Quaternion().Rotator(), FRotator(90.f, 30.f, 0.f), 1e-3f);
	EXPECT_ROTATOR_NEAR(FRotator(-90.f, -75.f, 0.f).Quaternion().Rotator(), FRotator(-90.f, -75.f, 0.f), 1e-3f);
}

TEST(MathRotation, ConvertedAnglesLieInTheHalfOpenRange)
{
	// -X (with a negative zero Y) and a half turn of yaw read as +180, never -180.
	EXPECT_EQ(FVector(-1.f, -0.f, 0.f).ToOrientationRotator().Yaw, 180.f);
	EXPECT_EQ(FRotationMatrix::MakeFromX(FVector(-1.f, -0.f, 0.f)).Rotator().Yaw, 180.f);
	const FRotator HalfTurn = FRotator(0.f, 180.f, 180.f).Quaternion().Rotator();
	EXPECT_GT(HalfTurn.Yaw, -180.f);
	EXPECT_LE(HalfTurn.Yaw, 180.f);
	EXPECT_GT(HalfTurn.Roll, -180.f);
	EXPECT_LE(HalfTurn.Roll, 180.f);
}

TEST(MathRotation, QuatProductAppliesTheRightOperandFirst)
{
	const FQuat Yaw90(FVector::UpVector, FMath::DegreesToRadians(90.f));
	const FQuat Roll90(FVector::ForwardVector, FMath::DegreesToRadians(90.f));
	const FVector V(1.f, 0.f, 0.f);
	// Yaw * Roll: roll (no effect on +X) first, then yaw: +X -> +Y.
	EXPECT_VECTOR_NEAR((Yaw90 * Roll90).RotateVector(V), FVector(0.f, 1.f, 0.f), Tolerance);
	// Roll * Yaw: yaw first (+X -> +Y), then the roll about X turns +Y to +Z.
	EXPECT_VECTOR_NEAR((Roll90 * Yaw90).RotateVector(V), FVector(0.f, 0.f, 1.f), Tolerance);
	EXPECT_VECTOR_NEAR((Roll90 * Yaw90).RotateVector(V), Roll90.RotateVector(Yaw90.RotateVector(V)), Tolerance);
}

TEST(MathRotation, QuatInverseSlerpAndDistance)
{
	const FQuat Q = FRotator(20.f, 50.f, -10.f).Quaternion();
	const FVector V(4.f, -1.f, 2.f);
	EXPECT_VECTOR_NEAR(Q.UnrotateVector(Q.RotateVector(V)), V, Tolerance);
	EXPECT_QUAT_NEAR(Q * Q.Inverse(), FQuat::Identity, Tolerance);
	EXPECT_QUAT_NEAR(Q, -Q, Tolerance);

	const FQuat A = FQuat::Identity;
	const FQuat B(FVector::UpVector, FMath::DegreesToRadians(90.f));
	EXPECT_QUAT_NEAR(FQuat::Slerp(A, B, 0.f), A, Tolerance);
	EXPECT_QUAT_NEAR(FQuat::Slerp(A, B, 1.f), B, Tolerance);
	EXPECT_QUAT_NEAR(FQuat::Slerp(A, B, 0.5f), FQuat(FVector::UpVector, FMath::DegreesToRadians(45.f)), Tolerance);
	// Takes the short way even when the second operand has the other sign.
	EXPECT_QUAT_NEAR(FQuat::Slerp(A, -B, 0.5f), FQuat(FVector::UpVector, FMath::DegreesToRadians(45.f)), Tolerance);
	EXPECT_NEAR(A.AngularDistance(B), FMath::DegreesToRadians(90.f), Tolerance);
}

TEST(MathRotation, RotatorNormalisationAndEquality)
{
	EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(190.f), -170.f);
	EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(-180.f), 180.f);
	EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(180.f), 180.f);
	EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(720.f + 45.f), 45.f);
	EXPECT_FLOAT_EQ(FRotator::ClampAxis(-90.f), 270.f);
	EXPECT_FLOAT_EQ(FRotator::ClampAxis(360.f), 0.f);
	EXPECT_TRUE(FRotator(0.f, 359.99999f, 0.f).Equals(FRotator(0.f, -0.00001f, 0.f)));
	EXPECT_TRUE(FRotator(0.f, -1.f, 0.f).Equals(FRotator(0.f, 359.f, 0.f)));
	EXPECT_FALSE(FRotator(0.f, 1.f, 0.f).Equals(FRotator(0.f, 2.f, 0.f)));
	EXPECT_EQ(FRotator(10.f, 370.f, -190.f).GetNormalized(), FRotator(10.f, 10.f, 170.f));
	EXPECT_FLOAT_EQ(FMath::FindDeltaAngleDegrees(170.f, -170.f), 20.f);
	EXPECT_FLOAT_EQ(FMath::UnwindDegrees(-270.f), 90.f);
}

TEST(MathTransform, CompositionAppliesTheLeftOperandFirst)
{
	const FTransform ChildToParent(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f));
	const FTransform ParentToWorld(FRotator(0.f, 90.f, 0.f), FVector(0.f, 0.f, 50.f), FVector(2.f));
	const FTransform ChildToWorld = ChildToParent * ParentToWorld;

	const FVector Local(10.f, 0.f, 0.f);
	EXPECT_VECTOR_NEAR(ChildToWorld.TransformPosition(Local),
	                   ParentToWorld.TransformPosition(ChildToParent.TransformPosition(Local)), Tolerance);
	// Child origin: (100, 0, 0) scaled by 2 and turned 90 degrees, then raised.
	EXPECT_VECTOR_NEAR(ChildToWorld.GetLocation(), FVector(0.f, 200.f, 50.f), Tolerance);
	EXPECT_ROTATOR_NEAR(ChildToWorld.Rotator(), FRotator(0.f, 180.f, 0.f), 1e-3f);

	EXPECT_TRANSFORM_NEAR(ChildToWorld.GetRelativeTransform(ParentToWorld), ChildToParent, 1e-3f);
	EXPECT_VECTOR_NEAR(ChildToWorld.InverseTransformPosition(ChildToWorld.TransformPosition(Local)), Local, 1e-3f);
	EXPECT_TRANSFORM_NEAR(ChildToWorld * ChildToWorld.Inverse(), FTransform::Identity, 1e-3f);
}

TEST(MathTransform, DefaultIsIdentityAndVectorsIgnoreTranslation)
{
	const FTransform Identity;
	EXPECT_TRANSFORM_NEAR(Identity, FTransform::Identity, 0.f);
	EXPECT_VECTOR_NEAR(Identity.GetScale3D(), FVector::OneVector, 0.f);

	const FTransform Moved(FQuat::Identity, FVector(5.f, 6.f, 7.f), FVector(1.f, 2.f, 3.f));
	EXPECT_VECTOR_NEAR(Moved.TransformVector(FVector(1.f, 1.f, 1.f)), FVector(1.f, 2.f, 3.f), Tolerance);
	EXPECT_VECTOR_NEAR(Moved.TransformPosition(FVector(1.f, 1.f, 1.f)), FVector(6.f, 8.f, 10.f), Tolerance);
	// A zero scale component maps to zero instead of infinity.
	const FTransform Flat(FQuat::Identity, FVector::ZeroVector, FVector(1.f, 0.f, 1.f));
	EXPECT_VECTOR_NEAR(Flat.InverseTransformPosition(FVector(1.f, 1.f, 1.f)), FVector(1.f, 0.f, 1.f), Tolerance);
}

TEST(MathVector, GetSafeNormalCases)
{
	// Exactly unit length: the same vector back, bit for bit.
	const FVector Unit(0.f, 0.f, -1.f);
	EXPECT_EQ(Unit.GetSafeNormal(), Unit);
	// Below the tolerance (1e-8 on the squared length): zero.
	EXPECT_EQ(FVector(5e-5f, 0.f, 0.f).GetSafeNormal(), FVector::ZeroVector);
	EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
	// Otherwise normalised.
	EXPECT_VECTOR_NEAR(FVector(2e-4f, 0.f, 0.f).GetSafeNormal(), FVector(1.f, 0.f, 0.f), Tolerance);
	EXPECT_VECTOR_NEAR(FVector(3.f, 0.f, 4.f).GetSafeNormal(), FVector(0.6f, 0.f, 0.8f), Tolerance);
	EXPECT_VECTOR_NEAR(FVector(3.f, 4.f, 9.f).GetSafeNormal2D(), FVector(0.6f, 0.8f, 0.f), Tolerance);

	FVector Tiny(1e-5f, 0.f, 0.f);
	EXPECT_FALSE(Tiny.Normalize());
	EXPECT_EQ(Tiny, FVector(1e-5f, 0.f, 0.f));
}

TEST(MathVector, SizesProductsAndClamping)
{
	const FVector A(1.f, 2.f, 2.f);
	EXPECT_FLOAT_EQ(A.Size(), 3.f);
	EXPECT_FLOAT_EQ(A.SizeSquared(), 9.f);
	EXPECT_FLOAT_EQ(A.Size2D(), FMath::Sqrt(5.f));
	EXPECT_FLOAT_EQ(A | FVector(1.f, 1.f, 1.f), 5.f);
	EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
	EXPECT_FLOAT_EQ(FVector::Dist(FVector::ZeroVector, A), 3.f);
	EXPECT_FLOAT_EQ(FVector::DistSquared(FVector::ZeroVector, A), 9.f);
	EXPECT_VECTOR_NEAR(A.GetClampedToMaxSize(1.5f), A * 0.5f, Tolerance);
	EXPECT_EQ(A.GetClampedToMaxSize(10.f), A);
	EXPECT_EQ(A.GetClampedToMaxSize(0.f), FVector::ZeroVector);
	EXPECT_TRUE(FVector(1e-5f, -1e-5f, 0.f).IsNearlyZero());
	EXPECT_EQ(FVector(1.f, 2.f, 3.f).ToString(), FString(TEXT("X=1.000 Y=2.000 Z=3.000")));
	EXPECT_EQ(FVector(), FVector::ZeroVector);
}

TEST(MathInterp, FInterpConstantToStepsWithoutOvershoot)
{
	struct FCase
	{
		float Current, Target, DeltaTime, Speed, Expected;
	};
	const FCase Cases[] = {
	    {0.f, 10.f, 0.5f, 4.f, 2.f}, // one step of Speed * DeltaTime
	    {10.f, 0.f, 0.5f, 4.f, 8.f}, // downward too
	    {9.f, 10.f, 1.f, 4.f, 10.f}, // the last step stops at the target
	    {0.5f, 1.f, 1.f / 60.f, 2.f, 0.5f + 2.f / 60.f},
	    {1.f - 5e-5f, 1.f, 0.f, 1.f, 1.f}, // close enough: exactly the target, even without time
	    {3.f, 7.f, 0.1f, 0.f, 7.f},        // no speed: the target
	    {3.f, 7.f, 0.1f, -2.f, 7.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Current << " -> " << Case.Target << " dt " << Case.DeltaTime
		                                << " speed " << Case.Speed);
		EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected);
	}

	// Stepping lands on the target exactly and stays there.
	float Value = 0.25f;
	for (int32 Step = 0; Step < 200; ++Step)
	{
		Value = FMath::FInterpConstantTo(Value, 1.f, 1.f / 60.f, 0.7f);
		ASSERT_LE(Value, 1.f);
	}
	EXPECT_EQ(Value, 1.f);
}

TEST(MathInterp, VectorAndRotatorConstantInterpolation)
{
	// Along the straight line, at most Speed * DeltaTime.
	EXPECT_VECTOR_NEAR(FMath::VInterpConstantTo(FVector::ZeroVector, FVector(30.f, 40.f, 0.f), 1.f, 10.f),
	                   FVector(6.f, 8.f, 0.f), Tolerance);
	EXPECT_EQ(FMath::VInterpConstantTo(FVector(29.f, 40.f, 0.f), FVector(30.f, 40.f, 0.f), 1.f, 10.f),
	          FVector(30.f, 40.f, 0.f));
	// Rotators turn the short way round.
	EXPECT_ROTATOR_NEAR(FMath::RInterpConstantTo(FRotator(0.f, 170.f, 0.f), FRotator(0.f, -170.f, 0.f), 1.f, 5.f),
	                    FRotator(0.f, 175.f, 0.f), Tolerance);
	EXPECT_ROTATOR_NEAR(FMath::RInterpConstantTo(FRotator(0.f, 170.f, 0.f), FRotator(0.f, -170.f, 0.f), 1.f, 50.f),
	                    FRotator(0.f, -170.f, 0.f), Tolerance);
}

TEST(MathRange, GetMappedRangeValueClamped)
{
	struct FCase
	{
		FVector2D In;
		FVector2D Out;
		float Value;
		float Expected;
	};
	const FCase Cases[] = {
	    {FVector2D(0.f, 1.f), FVector2D(0.f, 50.f), 0.5f, 25.f},
	    {FVector2D(0.f, 1.f), FVector2D(0.f, 50.f), 2.f, 50.f}, // clamped high
	    {FVector2D(0.f, 1.f), FVector2D(0.f, 50.f), -1.f, 0.f}, // clamped low
	    {FVector2D(100.f, 200.f), FVector2D(1.f, 0.f), 150.f, 0.5f},
	    {FVector2D(200.f, 100.f), FVector2D(0.f, 10.f), 175.f, 2.5f}, // reversed input range
	    // An empty input range: the fraction is the range's start itself, clamped to [0, 1].
	    {FVector2D(0.3f, 0.3f), FVector2D(0.f, 10.f), 123.f, 3.f},
	    {FVector2D(5.f, 5.f), FVector2D(0.f, 10.f), 0.f, 10.f},
	    {FVector2D(-2.f, -2.f), FVector2D(0.f, 10.f), 9.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << *Case.In.ToString() << " -> " << *Case.Out.ToString() << " at "
		                                << Case.Value);
		EXPECT_NEAR(FMath::GetMappedRangeValueClamped(Case.In, Case.Out, Case.Value), Case.Expected, Tolerance);
	}
	EXPECT_FLOAT_EQ(FMath::GetRangePct(10.f, 20.f, 15.f), 0.5f);
	EXPECT_FLOAT_EQ(FMath::GetRangePct(10.f, 10.f, 15.f), 1.f);
}

TEST(MathScalar, RoundingAndHelpers)
{
	EXPECT_EQ(FMath::RoundToInt(0.5f), 1);
	EXPECT_EQ(FMath::RoundToInt(-0.5f), 0);
	EXPECT_EQ(FMath::RoundToInt(-1.6f), -2);
	EXPECT_EQ(FMath::FloorToInt(-0.1f), -1);
	EXPECT_EQ(FMath::CeilToInt(0.1f), 1);
	EXPECT_EQ(FMath::TruncToInt(-1.9f), -1);
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_FLOAT_EQ(FMath::Fmod(7.f, 3.f), 1.f);
	EXPECT_FLOAT_EQ(FMath::Fmod(7.f, 0.f), 0.f);
	EXPECT_TRUE(FMath::IsNearlyEqual(1.f, 1.f + 1e-9f));
	// 200 is -160: nearer to the -90 end of the arc.
	EXPECT_FLOAT_EQ(FMath::ClampAngle(200.f, -90.f, 90.f), -90.f);
	EXPECT_FLOAT_EQ(FMath::ClampAngle(100.f, -90.f, 90.f), 90.f);
	EXPECT_FLOAT_EQ(FMath::ClampAngle(-100.f, -90.f, 90.f), -90.f);
	EXPECT_FLOAT_EQ(FMath::ClampAngle(45.f, -90.f, 90.f), 45.f);

	std::srand(7);
	for (int32 Draw = 0; Draw < 1000; ++Draw)
	{
		const int32 Value = FMath::RandRange(-2, 2);
		ASSERT_GE(Value, -2);
		ASSERT_LE(Value, 2);
		const float F = FMath::FRand();
		ASSERT_GE(F, 0.f);
		ASSERT_LE(F, 1.f);
	}
	EXPECT_NEAR(FMath::VRand().Size(), 1.f, Tolerance);
}

TEST(MathColor, ConversionsAndText)
{
	EXPECT_EQ(FLinearColor::White.ToFColor(true), FColor::White);
	EXPECT_EQ(FLinearColor(0.5f, 0.f, 1.f, 1.f).ToFColor(false), FColor(127, 0, 255, 255));
	// sRGB mid grey is about 0.214 in linear space, and converts back.
	const FLinearColor Grey(FColor(128, 128, 128));
	EXPECT_NEAR(Grey.R, 0.2158f, 1e-3f);
	EXPECT_EQ(Grey.ToFColor(true), FColor(128, 128, 128));
	EXPECT_EQ(FColor(255, 0, 0).DWColor(), 0xFFFF0000u);
	EXPECT_EQ(FColor::Red.ToString(), FString(TEXT("(R=255,G=0,B=0,A=255)")));
}
