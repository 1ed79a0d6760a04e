#include "Math/Vector.h"

#include "Math/Quat.h"
#include "Math/Rotator.h"

const FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
const FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
const FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
const FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
const FVector FVector::RightVector(0.0f, 1.0f, 0.0f);

bool FVector::Normalize(float Tolerance)
{
	const float SquareSum = SizeSquared();
	if (SquareSum > Tolerance)
	{
		*this *= FMath::InvSqrt(SquareSum);
		return true;
	}
	return false;
}

FVector FVector::GetSafeNormal(float Tolerance) const
{
	const float SquareSum = SizeSquared();
	// Already unit length: returned as is, so repeated normalising does not drift.
	if (SquareSum == 1.0f)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	return *this * FMath::InvSqrt(SquareSum);
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
	const float SquareSum = SizeSquared2D();
	if (SquareSum == 1.0f)
	{
		return Z == 0.0f ? *this : FVector(X, Y, 0.0f);
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const float Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, 0.0f);
}

FVector FVector::GetClampedToSize(float Min, float Max) const
{
	float VecSize = Size();
	const FVector VecDir = VecSize > SMALL_NUMBER ? *this / VecSize : ZeroVector;
	VecSize = FMath::Clamp(VecSize, Min, Max);
	return VecDir * VecSize;
}

FVector FVector::GetClampedToSize2D(float Min, float Max) const
{
	float VecSize2D = Size2D();
	const FVector VecDir = VecSize2D > SMALL_NUMBER ? *this / VecSize2D : ZeroVector;
	VecSize2D = FMath::Clamp(VecSize2D, Min, Max);
	return FVector(VecDir.X * VecSize2D, VecDir.Y * VecSize2D, Z);
}

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return ZeroVector;
	}
	const float VSq = SizeSquared();
	if (VSq > FMath::Square(MaxSize))
	{
		return *this * (MaxSize * FMath::InvSqrt(VSq));
	}
	return *this;
}

FVector FVector::GetClampedToMaxSize2D(float MaxSize) const
{
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return FVector(0.0f, 0.0f, Z);
	}
	const float VSq2D = SizeSquared2D();
	if (VSq2D > FMath::Square(MaxSize))
	{
		const float Scale = MaxSize * FMath::InvSqrt(VSq2D);
		return FVector(X * Scale, Y * Scale, Z);
	}
	return *this;
}

FVector FVector::RotateAngleAxis(float AngleDeg, const FVector& Axis) const
{
	float S, C;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));

	const float XX = Axis.X * Axis.X;
	const float YY = Axis.Y * Axis.Y;
	const float ZZ = Axis.Z * Axis.Z;
	const float XY = Axis.X * Axis.Y;
	const float YZ = Axis.Y * Axis.Z;
	const float ZX = Axis.Z * Axis.X;
	const float XS = Axis.X * S;
	const float YS = Axis.Y * S;
	const float ZS = Axis.Z * S;
	const float OMC = 1.0f - C;

	return FVector((OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
	               (OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
	               (OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
}

FRotator FVector::ToOrientationRotator() const
{
	// Yaw in (-180, 180]: atan2 alone may give -180 for -X.
	return FRotator(FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y))),
	                FRotator::NormalizeAxis(FMath::RadiansToDegrees(FMath::Atan2(Y, X))), 0.0f);
}

FQuat FVector::ToOrientationQuat() const
{
	return ToOrientationRotator().Quaternion();
}

FRotator FVector::Rotation() const
{
	return ToOrientationRotator();
}

FString FVector::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}
