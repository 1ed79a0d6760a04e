#include "Math/Vector2D.h"

const FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
const FVector2D FVector2D::UnitVector(1.0f, 1.0f);

FVector2D FVector2D::GetSafeNormal(float Tolerance) const
{
	const float SquareSum = X * X + Y * Y;
	if (SquareSum == 1.0f)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const float Scale = FMath::InvSqrt(SquareSum);
	return FVector2D(X * Scale, Y * Scale);
}

bool FVector2D::Normalize(float Tolerance)
{
	const float SquareSum = X * X + Y * Y;
	if (SquareSum > Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		return true;
	}
	return false;
}

FString FVector2D::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}
