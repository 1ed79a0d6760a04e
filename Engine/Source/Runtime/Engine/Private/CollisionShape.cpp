#include "CollisionShape.h"

FCollisionShape FCollisionShape::MakeBox(const FVector& BoxHalfExtent)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Box;
	Shape.Dimensions[0] = BoxHalfExtent.X;
	Shape.Dimensions[1] = BoxHalfExtent.Y;
	Shape.Dimensions[2] = BoxHalfExtent.Z;
	return Shape;
}

FCollisionShape FCollisionShape::MakeSphere(float SphereRadius)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Sphere;
	Shape.Dimensions[0] = SphereRadius;
	return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
{
	FCollisionShape Shape;
	Shape.ShapeType = ECollisionShape::Capsule;
	Shape.Dimensions[0] = CapsuleRadius;
	Shape.Dimensions[1] = FMath::Max(CapsuleHalfHeight, CapsuleRadius);
	return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(const FVector& Extent)
{
	return MakeCapsule(Extent.X, Extent.Z);
}

bool FCollisionShape::IsNearlyZero() const
{
	switch (ShapeType)
	{
		case ECollisionShape::Box:
			return Dimensions[0] <= KINDA_SMALL_NUMBER && Dimensions[1] <= KINDA_SMALL_NUMBER &&
			       Dimensions[2] <= KINDA_SMALL_NUMBER;
		case ECollisionShape::Sphere:
		case ECollisionShape::Capsule:
			return Dimensions[0] <= KINDA_SMALL_NUMBER;
		case ECollisionShape::Line:
			break;
	}
	return true;
}

bool FCollisionShape::operator==(const FCollisionShape& Other) const
{
	return ShapeType == Other.ShapeType && Dimensions[0] == Other.Dimensions[0] &&
	       Dimensions[1] == Other.Dimensions[1] && Dimensions[2] == Other.Dimensions[2];
}
