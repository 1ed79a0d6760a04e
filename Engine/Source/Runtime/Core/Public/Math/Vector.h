#pragma once

// FVector: a point or direction in centimetres. Left-handed, Z up: +X forward, +Y right, +Z up.
//
//   const float Along = Direction | Other;        // dot product
//   const FVector Normal = A ^ B;                 // cross product
//   const FVector Turned = V.RotateAngleAxis(45.f, FVector::UpVector);   // +X toward +Y
//
// A default-constructed vector is zero.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

struct FRotator;
struct FQuat;

struct CORE_API FVector
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector ForwardVector;
	static const FVector RightVector;

	constexpr FVector() = default;

	constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}

	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

	constexpr explicit FVector(const FVector2D V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}

	constexpr explicit FVector(EForceInit) {}

	// Arithmetic.

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }

	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }

	constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }

	constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }

	constexpr FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }

	constexpr FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }

	constexpr FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }

	FVector operator/(float Scale) const
	{
		const float RScale = 1.0f / Scale;
		return FVector(X * RScale, Y * RScale, Z * RScale);
	}

	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }

	// Cross product.
	constexpr FVector operator^(const FVector& V) const
	{
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}

	// Dot product.
	constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

	FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}

	FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}

	FVector& operator*=(const FVector& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		return *this;
	}

	FVector& operator/=(const FVector& V)
	{
		X /= V.X;
		Y /= V.Y;
		Z /= V.Z;
		return *this;
	}

	FVector& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}

	FVector& operator/=(float Scale)
	{
		const float RScale = 1.0f / Scale;
		X *= RScale;
		Y *= RScale;
		Z *= RScale;
		return *this;
	}

	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }

	constexpr bool operator!=(const FVector& V) const { return !(*this == V); }

	float& operator[](int32 Index)
	{
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	float operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	float& Component(int32 Index) { return (*this)[Index]; }

	float Component(int32 Index) const { return (*this)[Index]; }

	static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }

	static constexpr float DotProduct(const FVector& A, const FVector& B) { return A | B; }

	// Comparison.

	bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}

	bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}

	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}

	constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }

	bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }

	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	// Size.

	float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }

	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }

	float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }

	constexpr float SizeSquared2D() const { return X * X + Y * Y; }

	float GetMax() const { return FMath::Max3(X, Y, Z); }

	float GetMin() const { return FMath::Min3(X, Y, Z); }

	float GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }

	float GetAbsMin() const { return FMath::Min3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }

	FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }

	// Each component's sign; zero counts as positive.
	FVector GetSignVector() const
	{
		return FVector(X >= 0.0f ? 1.0f : -1.0f, Y >= 0.0f ? 1.0f : -1.0f, Z >= 0.0f ? 1.0f : -1.0f);
	}

	// Normals.

	// Scales to unit length and returns true when the squared length exceeds Tolerance; otherwise
	// leaves the vector alone and returns false.
	bool Normalize(float Tolerance = SMALL_NUMBER);

	// The vector itself when its squared length is exactly 1, the zero vector when it is below
	// Tolerance, the normalised vector otherwise.
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;

	// The same rule on (X, Y, 0).
	FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;

	// Normalises without checking the length.
	FVector GetUnsafeNormal() const
	{
		const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}

	FVector GetClampedToSize(float Min, float Max) const;
	FVector GetClampedToSize2D(float Min, float Max) const;
	FVector GetClampedToMaxSize(float MaxSize) const;
	FVector GetClampedToMaxSize2D(float MaxSize) const;

	FVector ProjectOnTo(const FVector& A) const { return A * ((*this | A) / (A | A)); }

	FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }

	static FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal)
	{
		return V - V.ProjectOnToNormal(PlaneNormal);
	}

	// Rotation.

	// Turns the vector by AngleDeg degrees about the unit vector Axis; about +Z a positive angle
	// turns +X toward +Y.
	FVector RotateAngleAxis(float AngleDeg, const FVector& Axis) const;

	// The rotator that turns +X onto this direction: yaw from X and Y, pitch from Z, no roll.
	// The zero vector gives the zero rotator.
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;
	FRotator Rotation() const;

	// Distances.

	static float Dist(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }

	static float Distance(const FVector& V1, const FVector& V2) { return Dist(V1, V2); }

	static constexpr float DistSquared(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z);
	}

	static float Dist2D(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared2D(V1, V2)); }

	static constexpr float DistSquared2D(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
	}

	// Misc.

	void Set(float InX, float InY, float InZ)
	{
		X = InX;
		Y = InY;
		Z = InZ;
	}

	FVector2D ToVector2D() const { return FVector2D(X, Y); }

	// "X=1.000 Y=2.000 Z=3.000"
	FString ToString() const;

	friend uint32 GetTypeHash(const FVector& V)
	{
		return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
	}
};

constexpr FVector operator*(float Scale, const FVector& V)
{
	return V * Scale;
}
