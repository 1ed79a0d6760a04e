#pragma once

// FMath: scalar math, angles, interpolation and the C runtime's random numbers. Angles are in
// degrees unless a name says radians. The vector, rotator and range overloads are defined with
// their types (Private/Math/UnrealMath.cpp).

#include "CoreTypes.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

#define PI (3.1415926535897932f)
#define INV_PI (0.31830988618f)
#define HALF_PI (1.57079632679f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define EULERS_NUMBER (2.71828182845904523536f)
#define MAX_FLT 3.402823466e+38F
#define DELTA (0.00001f)
#define FLOAT_NORMAL_THRESH (0.0001f)
#define THRESH_POINT_ON_PLANE (0.10f)
#define THRESH_VECTOR_NORMALIZED (0.01f)
#define THRESH_QUAT_NORMALIZED (0.01f)

struct FVector;
struct FVector2D;
struct FRotator;

struct CORE_API FMath
{
	// Generic helpers.

	template <typename T>
	static constexpr FORCEINLINE T Abs(const T A)
	{
		return (A >= (T)0) ? A : -A;
	}

	template <typename T>
	static constexpr FORCEINLINE T Sign(const T A)
	{
		return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0);
	}

	template <typename T>
	static constexpr FORCEINLINE T Max(const T A, const T B)
	{
		return (A >= B) ? A : B;
	}

	template <typename T>
	static constexpr FORCEINLINE T Min(const T A, const T B)
	{
		return (A <= B) ? A : B;
	}

	template <typename T>
	static constexpr FORCEINLINE T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	template <typename T>
	static constexpr FORCEINLINE T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template <typename T>
	static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return X < MinValue ? MinValue : X < MaxValue ? X : MaxValue;
	}

	template <typename T>
	static constexpr FORCEINLINE T Square(const T A)
	{
		return A * A;
	}

	template <typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return (T)(A + Alpha * (B - A));
	}

	template <typename T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value)
	{
		return Value > 0 && (Value & (Value - 1)) == 0;
	}

	// Floating point.

	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }

	static FORCEINLINE float InvSqrt(float F) { return 1.0f / std::sqrt(F); }

	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }

	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }

	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }

	static FORCEINLINE float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }

	static FORCEINLINE float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }

	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }

	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }

	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }

	static FORCEINLINE float Loge(float Value) { return std::log(Value); }

	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }

	// Remainder of X / Y with the sign of X; 0 when Y is (nearly) zero.
	static FORCEINLINE float Fmod(float X, float Y) { return Abs(Y) <= SMALL_NUMBER ? 0.0f : std::fmod(X, Y); }

	static FORCEINLINE int32 TruncToInt(float F) { return (int32)F; }

	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }

	static FORCEINLINE int32 FloorToInt(float F) { return (int32)std::floor(F); }

	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }

	static FORCEINLINE int32 CeilToInt(float F) { return (int32)std::ceil(F); }

	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }

	// Halves round up: 0.5 -> 1, -0.5 -> 0, as the engine does.
	static FORCEINLINE int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }

	static FORCEINLINE float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }

	static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }

	static FORCEINLINE float Fractional(float Value) { return Value - TruncToFloat(Value); }

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }

	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }

	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER)
	{
		return Abs(A - B) <= ErrorTolerance;
	}

	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER)
	{
		return Abs(Value) <= ErrorTolerance;
	}

	// Angles.

	template <typename T>
	static constexpr FORCEINLINE auto RadiansToDegrees(const T& RadVal)
	{
		return RadVal * (180.f / PI);
	}

	template <typename T>
	static constexpr FORCEINLINE auto DegreesToRadians(const T& DegVal)
	{
		return DegVal * (PI / 180.f);
	}

	// Into [-180, 180].
	static float UnwindDegrees(float A);
	static float UnwindRadians(float A);

	// Clamps an angle into the arc from MinAngleDegrees to MaxAngleDegrees (taken counter-clockwise),
	// snapping to the nearer end when outside.
	static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);

	// The shortest turn from A1 to A2, in [-180, 180].
	static float FindDeltaAngleDegrees(float A1, float A2);
	static float FindDeltaAngleRadians(float A1, float A2);

	// Ranges.

	// Where Value lies from MinValue (0) to MaxValue (1); 0 or 1 when the range is empty.
	static float GetRangePct(float MinValue, float MaxValue, float Value);
	static float GetRangePct(const FVector2D& Range, float Value);
	static float GetRangeValue(const FVector2D& Range, float Pct);

	// Maps Value from InputRange onto OutputRange with the fraction clamped to [0, 1]. When the input
	// range is empty (X == Y) the fraction is InputRange.X itself, clamped: the game's content is
	// tuned against that rule.
	static float GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);
	static float GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);

	// Interpolation. The "To" forms move a fraction of the remaining distance per second; the
	// "ConstantTo" forms move at a constant speed and never overshoot.

	// Steps toward Target by at most InterpSpeed * DeltaTime. Returns Target exactly once the squared
	// distance drops below SMALL_NUMBER, and also when InterpSpeed <= 0 (no speed means no
	// interpolation, as FInterpTo does).
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector2D Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime,
	                                          float InterpSpeed);
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime,
	                                  float InterpSpeed);
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);

	// Random numbers from the C runtime's rand(), so srand seeds them (glibc: 0 to RAND_MAX = 2^31 - 1).

	static FORCEINLINE int32 Rand() { return std::rand(); }

	static FORCEINLINE void RandInit(int32 Seed) { std::srand((unsigned)Seed); }

	// In [0, 1].
	static FORCEINLINE float FRand() { return (float)Rand() / (float)RAND_MAX; }

	// In [0, A - 1]; 0 when A <= 0.
	static int32 RandHelper(int32 A);
	// Both ends included.
	static int32 RandRange(int32 Min, int32 Max);
	static float FRandRange(float InMin, float InMax);
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static bool RandBool() { return RandRange(0, 1) == 1; }
	// A random unit vector.
	static FVector VRand();
};
