#pragma once

// FVector2D: two floats, used for screen scales and for value ranges (X = start, Y = end).

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

struct CORE_API FVector2D
{
	float X = 0.0f;
	float Y = 0.0f;

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;

	constexpr FVector2D() = default;

	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

	constexpr explicit FVector2D(EForceInit) {}

	constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }

	constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }

	constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }

	constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }

	constexpr FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }

	constexpr FVector2D operator/(float Scale) const { return FVector2D(X / Scale, Y / Scale); }

	constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }

	// Dot product.
	constexpr float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }

	// Cross product (the Z of the 3D cross product).
	constexpr float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }

	FVector2D& operator+=(const FVector2D& V)
	{
		X += V.X;
		Y += V.Y;
		return *this;
	}

	FVector2D& operator-=(const FVector2D& V)
	{
		X -= V.X;
		Y -= V.Y;
		return *this;
	}

	FVector2D& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}

	FVector2D& operator/=(float Scale)
	{
		X /= Scale;
		Y /= Scale;
		return *this;
	}

	constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }

	constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }

	float& operator[](int32 Index)
	{
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	float operator[](int32 Index) const
	{
		check(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	static constexpr float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }

	static constexpr float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }

	static constexpr float DistSquared(const FVector2D& A, const FVector2D& B)
	{
		return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y);
	}

	static float Distance(const FVector2D& A, const FVector2D& B) { return FMath::Sqrt(DistSquared(A, B)); }

	void Set(float InX, float InY)
	{
		X = InX;
		Y = InY;
	}

	float GetMax() const { return FMath::Max(X, Y); }

	float GetMin() const { return FMath::Min(X, Y); }

	float Size() const { return FMath::Sqrt(X * X + Y * Y); }

	constexpr float SizeSquared() const { return X * X + Y * Y; }

	// The vector itself when its squared length is 1, zero when below Tolerance, else normalised.
	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
	// False, leaving the vector alone, when its squared length is not above Tolerance.
	bool Normalize(float Tolerance = SMALL_NUMBER);

	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
	}

	bool IsZero() const { return X == 0.0f && Y == 0.0f; }

	bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }

	FVector2D ClampAxes(float MinAxisVal, float MaxAxisVal) const
	{
		return FVector2D(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
	}

	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

	// "X=1.000 Y=2.000"
	FString ToString() const;

	friend uint32 GetTypeHash(const FVector2D& V) { return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)); }
};

constexpr FVector2D operator*(float Scale, const FVector2D& V)
{
	return V * Scale;
}
