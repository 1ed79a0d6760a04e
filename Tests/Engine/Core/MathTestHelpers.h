#pragma once

// Approximate-equality checks for the math types, with messages that show both values:
//
//   EXPECT_VECTOR_NEAR(Actor->GetActorLocation(), FVector(100.f, 0.f, 0.f), 1e-3f);
//   EXPECT_ROTATOR_NEAR(Rotation, FRotator(0.f, 90.f, 0.f), 1e-3f);   // per axis, modulo 360
//   EXPECT_QUAT_NEAR(Q, FQuat::Identity, 1e-5f);                      // q and -q are equal
//   EXPECT_TRANSFORM_NEAR(A, B, 1e-4f);

#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace MathTest
{
inline ::testing::AssertionResult VectorsNear(const char* AText, const char* BText, const char*, const FVector& A,
                                              const FVector& B, float Tolerance)
{
	if (A.Equals(B, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << AText << " = (" << *A.ToString() << ") and " << BText << " = ("
	                                     << *B.ToString() << ") differ by more than " << Tolerance;
}

inline ::testing::AssertionResult Vectors2DNear(const char* AText, const char* BText, const char*, const FVector2D& A,
                                                const FVector2D& B, float Tolerance)
{
	if (A.Equals(B, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << AText << " = (" << *A.ToString() << ") and " << BText << " = ("
	                                     << *B.ToString() << ") differ by more than " << Tolerance;
}

inline ::testing::AssertionResult RotatorsNear(const char* AText, const char* BText, const char*, const FRotator& A,
                                               const FRotator& B, float Tolerance)
{
	if (A.Equals(B, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << AText << " = (" << *A.ToString() << ") and " << BText << " = ("
	                                     << *B.ToString() << ") differ by more than " << Tolerance;
}

inline ::testing::AssertionResult QuatsNear(const char* AText, const char* BText, const char*, const FQuat& A,
                                            const FQuat& B, float Tolerance)
{
	if (A.Equals(B, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << AText << " = (" << *A.ToString() << ") and " << BText << " = ("
	                                     << *B.ToString() << ") are different rotations (tolerance " << Tolerance
	                                     << ")";
}

inline ::testing::AssertionResult TransformsNear(const char* AText, const char* BText, const char*, const FTransform& A,
                                                 const FTransform& B, float Tolerance)
{
	if (A.Equals(B, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << AText << " = (" << *A.ToString() << ") and " << BText << " = ("
	                                     << *B.ToString() << ") differ by more than " << Tolerance;
}
}

#define EXPECT_VECTOR_NEAR(A, B, Tolerance) EXPECT_PRED_FORMAT3(MathTest::VectorsNear, A, B, Tolerance)
#define ASSERT_VECTOR_NEAR(A, B, Tolerance) ASSERT_PRED_FORMAT3(MathTest::VectorsNear, A, B, Tolerance)
#define EXPECT_VECTOR2D_NEAR(A, B, Tolerance) EXPECT_PRED_FORMAT3(MathTest::Vectors2DNear, A, B, Tolerance)
#define EXPECT_ROTATOR_NEAR(A, B, Tolerance) EXPECT_PRED_FORMAT3(MathTest::RotatorsNear, A, B, Tolerance)
#define EXPECT_QUAT_NEAR(A, B, Tolerance) EXPECT_PRED_FORMAT3(MathTest::QuatsNear, A, B, Tolerance)
#define EXPECT_TRANSFORM_NEAR(A, B, Tolerance) EXPECT_PRED_FORMAT3(MathTest::TransformsNear, A, B, Tolerance)
