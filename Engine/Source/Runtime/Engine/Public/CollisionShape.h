#pragma once

// The shape of a collision query: a line (no volume), a box, a sphere or a Z-up capsule.
//
//   World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Pawn, FCollisionShape::MakeSphere(30.f));

#include "CoreMinimal.h"

namespace ECollisionShape
{
enum Type
{
	Line,
	Box,
	Sphere,
	Capsule
};
}

struct ENGINE_API FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;

	// Box: half extents. Sphere: radius in X. Capsule: radius in X, half height (centre to tip) in Y.
	float Dimensions[3] = {0.f, 0.f, 0.f};

	FCollisionShape() = default;

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent);
	static FCollisionShape MakeSphere(float SphereRadius);
	// The half height is clamped up to the radius: a capsule is never shorter than its sphere.
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight);
	static FCollisionShape MakeCapsule(const FVector& Extent);

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }

	// A shape this small behaves as a line.
	bool IsNearlyZero() const;

	FVector GetBox() const { return FVector(Dimensions[0], Dimensions[1], Dimensions[2]); }
	float GetSphereRadius() const { return Dimensions[0]; }
	float GetCapsuleRadius() const { return Dimensions[0]; }
	float GetCapsuleHalfHeight() const { return Dimensions[1]; }

	bool operator==(const FCollisionShape& Other) const;
	bool operator!=(const FCollisionShape& Other) const { return !(*this == Other); }
};
