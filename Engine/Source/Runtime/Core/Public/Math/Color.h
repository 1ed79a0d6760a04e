#pragma once

// Colours: FLinearColor (floats, linear space) and FColor (8-bit sRGB, stored B, G, R, A).
// Converting between them goes through the sRGB curve, as the engine's conversions do.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"

struct FColor;

struct CORE_API FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 0.0f;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;

	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}

	constexpr explicit FLinearColor(EForceInit) {}

	// From sRGB.
	FLinearColor(const FColor& Color);

	// The sRGB (or, with bSRGB false, the plain linear) 8-bit colour, components clamped to [0, 1].
	FColor ToFColor(bool bSRGB) const;
	static FLinearColor FromSRGBColor(const FColor& Color);

	constexpr FLinearColor operator+(const FLinearColor& C) const
	{
		return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A);
	}

	constexpr FLinearColor operator-(const FLinearColor& C) const
	{
		return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A);
	}

	constexpr FLinearColor operator*(const FLinearColor& C) const
	{
		return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A);
	}

	constexpr FLinearColor operator*(float Scalar) const
	{
		return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar);
	}

	constexpr FLinearColor operator/(float Scalar) const
	{
		return FLinearColor(R / Scalar, G / Scalar, B / Scalar, A / Scalar);
	}

	FLinearColor& operator+=(const FLinearColor& C)
	{
		*this = *this + C;
		return *this;
	}

	FLinearColor& operator*=(float Scalar)
	{
		*this = *this * Scalar;
		return *this;
	}

	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }

	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }

	bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance &&
		       FMath::Abs(B - C.B) <= Tolerance && FMath::Abs(A - C.A) <= Tolerance;
	}

	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
		                    FMath::Clamp(A, InMin, InMax));
	}

	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }

	// "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)"
	FString ToString() const;
};

constexpr FLinearColor operator*(float Scalar, const FLinearColor& Color)
{
	return Color * Scalar;
}

struct CORE_API FColor
{
	// Memory order B, G, R, A: the engine's, so DWColor reads as 0xAARRGGBB.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;

	constexpr FColor() = default;

	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

	constexpr explicit FColor(EForceInit) {}

	constexpr explicit FColor(uint32 InColor)
	    : B((uint8)(InColor & 0xff)), G((uint8)((InColor >> 8) & 0xff)), R((uint8)((InColor >> 16) & 0xff)),
	      A((uint8)((InColor >> 24) & 0xff))
	{
	}

	constexpr uint32 DWColor() const { return ((uint32)A << 24) | ((uint32)R << 16) | ((uint32)G << 8) | (uint32)B; }

	constexpr bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }

	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }

	// Each component divided by 255, without the sRGB curve.
	FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f); }

	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// "(R=255,G=0,B=0,A=255)"
	FString ToString() const;
	// "FF0000FF" (R, G, B, A).
	FString ToHex() const;
};
