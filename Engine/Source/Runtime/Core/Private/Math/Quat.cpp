#include "Math/Quat.h"

#include "Math/Rotator.h"

const FQuat FQuat::Identity(0.0f, 0.0f, 0.0f, 1.0f);

namespace
{
// Beyond this |XZ - WY| the pitch is taken as exactly +-90 degrees (gimbal lock).
constexpr float SingularityThreshold = 0.4999995f;
}

FQuat::FQuat(const FRotator& R)
{
	// Half angles; pitch and roll enter negated so that positive pitch lifts the nose and positive
	// roll turns clockwise when seen along +X.
	const float HalfDegToRad = PI / 360.0f;
	float SP, SY, SR, CP, CY, CR;
	FMath::SinCos(&SP, &CP, FRotator::NormalizeAxis(R.Pitch) * HalfDegToRad);
	FMath::SinCos(&SY, &CY, FRotator::NormalizeAxis(R.Yaw) * HalfDegToRad);
	FMath::SinCos(&SR, &CR, FRotator::NormalizeAxis(R.Roll) * HalfDegToRad);

	X = CR * SP * SY - SR * CP * CY;
	Y = -CR * SP * CY - SR * CP * SY;
	Z = CR * CP * SY - SR * SP * CY;
	W = CR * CP * CY + SR * SP * SY;
}

FQuat::FQuat(FVector Axis, float AngleRad)
{
	const float HalfAngle = 0.5f * AngleRad;
	float S, C;
	FMath::SinCos(&S, &C, HalfAngle);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = C;
}

FRotator FQuat::Rotator() const
{
	const float SingularityTest = X * Z - W * Y;
	const float YawY = 2.0f * (W * Z + X * Y);
	const float YawX = 1.0f - 2.0f * (FMath::Square(Y) + FMath::Square(Z));
	const float RadToDeg = 180.0f / PI;

	FRotator Result;
	if (SingularityTest < -SingularityThreshold || SingularityTest > SingularityThreshold)
	{
		// Looking straight up or down only yaw + roll (down) or yaw - roll (up) is defined, and
		// the yaw terms above are both near zero. Put all of the turn into the yaw.
		const float Sign = SingularityTest > 0.0f ? 1.0f : -1.0f;
		Result.Pitch = 90.0f * Sign;
		Result.Yaw = FRotator::NormalizeAxis(Sign * 2.0f * FMath::Atan2(X, W) * RadToDeg);
		Result.Roll = 0.0f;
	}
	else
	{
		Result.Pitch = FMath::Asin(2.0f * SingularityTest) * RadToDeg;
		// atan2 may give exactly -180; angles here lie in (-180, 180].
		Result.Yaw = FRotator::NormalizeAxis(FMath::Atan2(YawY, YawX) * RadToDeg);
		Result.Roll = FRotator::NormalizeAxis(
		    FMath::Atan2(-2.0f * (W * X + Y * Z), 1.0f - 2.0f * (FMath::Square(X) + FMath::Square(Y))) * RadToDeg);
	}
	return Result;
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	const bool bSameSign = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance &&
	                       FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
	const bool bOppositeSign = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance &&
	                           FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
	return bSameSign || bOppositeSign;
}

void FQuat::Normalize(float Tolerance)
{
	const float SquareSum = SizeSquared();
	if (SquareSum >= Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
	}
	else
	{
		*this = Identity;
	}
}

FQuat FQuat::GetNormalized(float Tolerance) const
{
	FQuat Result(*this);
	Result.Normalize(Tolerance);
	return Result;
}

FVector FQuat::RotateVector(const FVector& V) const
{
	// v' = v + 2w (q x v) + 2 q x (q x v), the expansion of q v q^-1 for a unit q.
	const FVector Q(X, Y, Z);
	const FVector T = 2.0f * (Q ^ V);
	return V + (W * T) + (Q ^ T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
	const FVector Q(-X, -Y, -Z);
	const FVector T = 2.0f * (Q ^ V);
	return V + (W * T) + (Q ^ T);
}

FVector FQuat::GetRotationAxis() const
{
	const float S = FMath::Sqrt(FMath::Max(1.0f - W * W, 0.0f));
	if (S >= 0.0001f)
	{
		return FVector(X / S, Y / S, Z / S);
	}
	return FVector(1.0f, 0.0f, 0.0f);
}

void FQuat::ToAxisAndAngle(FVector& Axis, float& Angle) const
{
	Angle = GetAngle();
	Axis = GetRotationAxis();
}

float FQuat::AngularDistance(const FQuat& Q) const
{
	const float InnerProd = *this | Q;
	return FMath::Acos(2.0f * InnerProd * InnerProd - 1.0f);
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FQuat(FRotator::MakeFromEuler(Euler));
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	const float RawCosom = Quat1 | Quat2;
	// Go the short way round: q and -q are the same rotation.
	const float Cosom = FMath::Abs(RawCosom);
	float Scale0, Scale1;
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.0f / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.0f - Slerp) * Omega) * InvSin;
		Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
	}
	else
	{
		// Nearly the same rotation: a straight blend is exact enough and avoids dividing by ~0.
		Scale0 = 1.0f - Slerp;
		Scale1 = Slerp;
	}
	Scale1 = RawCosom >= 0.0f ? Scale1 : -Scale1;
	return Quat1 * Scale0 + Quat2 * Scale1;
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}
