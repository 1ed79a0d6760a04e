#pragma once

// FRotator: an orientation as three angles in degrees, applied yaw (about Z), then pitch (about
// the turned Y), then roll (about the turned X).
//   Pitch > 0: nose up.  Yaw > 0: turns +X toward +Y (right).  Roll > 0: clockwise seen along +X.
//
// A default-constructed rotator is zero.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

struct FQuat;

struct CORE_API FRotator
{
	float Pitch = 0.0f;
	float Yaw = 0.0f;
	float Roll = 0.0f;

	static const FRotator ZeroRotator;

	constexpr FRotator() = default;

	constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}

	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

	constexpr explicit FRotator(EForceInit) {}

	explicit FRotator(const FQuat& Quat);

	// Arithmetic works per axis, without normalising.

	constexpr FRotator operator+(const FRotator& R) const
	{
		return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll);
	}

	constexpr FRotator operator-(const FRotator& R) const
	{
		return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll);
	}

	constexpr FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }

	constexpr FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }

	FRotator& operator+=(const FRotator& R)
	{
		Pitch += R.Pitch;
		Yaw += R.Yaw;
		Roll += R.Roll;
		return *this;
	}

	FRotator& operator-=(const FRotator& R)
	{
		Pitch -= R.Pitch;
		Yaw -= R.Yaw;
		Roll -= R.Roll;
		return *this;
	}

	FRotator& operator*=(float Scale)
	{
		Pitch *= Scale;
		Yaw *= Scale;
		Roll *= Scale;
		return *this;
	}

	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }

	constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

	FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
	{
		Pitch += DeltaPitch;
		Yaw += DeltaYaw;
		Roll += DeltaRoll;
		return *this;
	}

	// Comparison, on the normalised difference of each axis (so 359 equals -1).
	bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	bool IsZero() const;

	bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

	// Angle helpers.

	// Into [0, 360).
	static float ClampAxis(float Angle);
	// Into (-180, 180].
	static float NormalizeAxis(float Angle);

	FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }

	FRotator GetNormalized() const
	{
		FRotator Result(*this);
		Result.Normalize();
		return Result;
	}

	FRotator GetDenormalized() const { return Clamp(); }

	void Normalize()
	{
		Pitch = NormalizeAxis(Pitch);
		Yaw = NormalizeAxis(Yaw);
		Roll = NormalizeAxis(Roll);
	}

	// Conversions.

	FQuat Quaternion() const;
	// The direction of +X after the rotation: (cos P cos Y, cos P sin Y, sin P).
	FVector Vector() const;
	// (Roll, Pitch, Yaw), the order of the engine's Euler vectors.
	FVector Euler() const;
	static FRotator MakeFromEuler(const FVector& Euler);

	FRotator GetInverse() const;

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;

	// "P=0.000000 Y=90.000000 R=0.000000"
	FString ToString() const;

	friend uint32 GetTypeHash(const FRotator& R)
	{
		return HashCombine(HashCombine(GetTypeHash(R.Pitch), GetTypeHash(R.Yaw)), GetTypeHash(R.Roll));
	}
};

constexpr FRotator operator*(float Scale, const FRotator& R)
{
	return R * Scale;
}
