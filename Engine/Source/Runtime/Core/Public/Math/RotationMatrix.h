#pragma once

// Rotation matrices from a rotator or from a direction.
//
//   const FRotator Facing = FRotationMatrix::MakeFromX(Direction).Rotator();   // yaw and pitch of Direction

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct CORE_API FRotationMatrix : public FMatrix
{
	explicit FRotationMatrix(const FRotator& Rot);

	// A rotation whose X axis points along XAxis, with Y kept horizontal; the zero vector gives
	// the identity.
	static FMatrix MakeFromX(const FVector& XAxis);
};
