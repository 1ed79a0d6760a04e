#pragma once

// FQuat: a rotation as a unit quaternion (X, Y, Z, W).
//
//   const FQuat Turn(FVector::UpVector, FMath::DegreesToRadians(90.f));   // axis and angle in radians
//   const FQuat Both = Second * First;      // A * B applies B first, then A
//   const FVector V = Both.RotateVector(FVector::ForwardVector);
//
// A default-constructed quaternion is all zeros (not a rotation), as the engine's is when its
// memory was zeroed; use FQuat::Identity for "no rotation".

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FRotator;

struct CORE_API FQuat
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	float W = 0.0f;

	static const FQuat Identity;

	constexpr FQuat() = default;

	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}

	// ForceInit gives the identity.
	constexpr explicit FQuat(EForceInit) : W(1.0f) {}

	explicit FQuat(const FRotator& R);

	// Rotation of AngleRad radians about the unit vector Axis.
	FQuat(FVector Axis, float AngleRad);

	// Products.

	// The rotation that applies Q first, then this one.
	constexpr FQuat operator*(const FQuat& Q) const
	{
		return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
		             W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}

	FQuat& operator*=(const FQuat& Q)
	{
		*this = *this * Q;
		return *this;
	}

	FVector operator*(const FVector& V) const { return RotateVector(V); }

	constexpr FQuat operator*(float Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }

	constexpr FQuat operator/(float Scale) const { return FQuat(X / Scale, Y / Scale, Z / Scale, W / Scale); }

	constexpr FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }

	constexpr FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }

	constexpr FQuat operator-() const { return FQuat(-X, -Y, -Z, -W); }

	// Dot product.
	constexpr float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }

	constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }

	// Same rotation within Tolerance per component; Q and -Q are the same rotation.
	bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;

	bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	// Size.

	float Size() const { return FMath::Sqrt(SizeSquared()); }

	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }

	bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }

	// A quaternion too short to normalise becomes the identity.
	void Normalize(float Tolerance = SMALL_NUMBER);
	FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;

	bool ContainsNaN() const
	{
		return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
	}

	// Rotation.

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	// The conjugate: the inverse of a unit quaternion.
	FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	// In radians, [0, 2 pi].
	float GetAngle() const { return 2.0f * FMath::Acos(W); }

	// The unit axis; +X when there is no rotation.
	FVector GetRotationAxis() const;
	void ToAxisAndAngle(FVector& Axis, float& Angle) const;

	// The angle in radians between the two rotations, [0, pi].
	float AngularDistance(const FQuat& Q) const;

	FVector GetAxisX() const { return RotateVector(FVector(1.0f, 0.0f, 0.0f)); }

	FVector GetAxisY() const { return RotateVector(FVector(0.0f, 1.0f, 0.0f)); }

	FVector GetAxisZ() const { return RotateVector(FVector(0.0f, 0.0f, 1.0f)); }

	FVector GetForwardVector() const { return GetAxisX(); }

	FVector GetRightVector() const { return GetAxisY(); }

	FVector GetUpVector() const { return GetAxisZ(); }

	FVector Vector() const { return GetAxisX(); }

	// Conversions.

	FRotator Rotator() const;
	// (Roll, Pitch, Yaw) in degrees.
	FVector Euler() const;
	static FQuat MakeFromEuler(const FVector& Euler);

	// Spherical interpolation along the shorter arc; Slerp normalises the result.
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
	{
		return Slerp_NotNormalized(Quat1, Quat2, Slerp).GetNormalized();
	}

	// "X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000"
	FString ToString() const;
};

constexpr FQuat operator*(float Scale, const FQuat& Q)
{
	return Q * Scale;
}
