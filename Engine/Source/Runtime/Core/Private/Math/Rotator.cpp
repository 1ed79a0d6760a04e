#include "Math/Rotator.h"

#include "Math/Quat.h"

const FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
	       FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
	       FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

bool FRotator::IsZero() const
{
	return ClampAxis(Pitch) == 0.0f && ClampAxis(Yaw) == 0.0f && ClampAxis(Roll) == 0.0f;
}

float FRotator::ClampAxis(float Angle)
{
	Angle = std::fmod(Angle, 360.0f);
	if (Angle < 0.0f)
	{
		Angle += 360.0f;
	}
	// A tiny negative angle rounds up to exactly 360.
	return Angle >= 360.0f ? 0.0f : Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
	Angle = ClampAxis(Angle);
	if (Angle > 180.0f)
	{
		Angle -= 360.0f;
	}
	return Angle;
}

FQuat FRotator::Quaternion() const
{
	return FQuat(*this);
}

FVector FRotator::Vector() const
{
	float SP, CP, SY, CY;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
	return FVector(CP * CY, CP * SY, SP);
}

FVector FRotator::Euler() const
{
	return FVector(Roll, Pitch, Yaw);
}

FRotator FRotator::MakeFromEuler(const FVector& Euler)
{
	return FRotator(Euler.Y, Euler.Z, Euler.X);
}

FRotator FRotator::GetInverse() const
{
	return Quaternion().Inverse().Rotator();
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return Quaternion().RotateVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return Quaternion().UnrotateVector(V);
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}
