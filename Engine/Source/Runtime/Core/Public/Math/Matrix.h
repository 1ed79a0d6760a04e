#pragma once

// FMatrix: a 4x4 matrix in the engine's row-vector convention: rows 0-2 are the rotated (and
// scaled) X, Y and Z axes, row 3 the origin; a point transforms as P' = P * M.

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct CORE_API FMatrix
{
	float M[4][4] = {
	    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

	static const FMatrix Identity;

	// The identity.
	FMatrix() = default;

	// Rows from the axes and the origin.
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);

	FMatrix operator*(const FMatrix& Other) const;

	FVector TransformPosition(const FVector& V) const;
	FVector TransformVector(const FVector& V) const;

	FVector GetScaledAxis(EAxis::Type Axis) const;
	FVector GetUnitAxis(EAxis::Type Axis) const;
	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }

	// The rotation part as a rotator (the matrix must be a rotation, possibly scaled).
	FRotator Rotator() const;
	FQuat ToQuat() const;

	bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
};
