#include "Math/Transform.h"

const FTransform FTransform::Identity;

FTransform FTransform::operator*(const FTransform& Other) const
{
	// Scale, rotate and move by this, then by Other. Exact for uniform scale; with non-uniform
	// scale and rotation the product is the usual scale-rotation-translation approximation.
	FTransform Result;
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformPositionNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V - Translation);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
	return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVectorNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V);
}

FTransform FTransform::Inverse() const
{
	const FQuat InvRotation = Rotation.Inverse();
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D);
	const FQuat InverseRotation = Other.Rotation.Inverse();
	FTransform Result;
	Result.Scale3D = Scale3D * SafeRecipScale3D;
	Result.Rotation = InverseRotation * Rotation;
	Result.Translation = InverseRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, float Tolerance)
{
	auto Reciprocal = [Tolerance](float Component)
	{
		return FMath::Abs(Component) <= Tolerance ? 0.0f : 1.0f / Component;
	};
	return FVector(Reciprocal(InScale.X), Reciprocal(InScale.Y), Reciprocal(InScale.Z));
}

FRotator FTransform::Rotator() const
{
	return Rotation.Rotator();
}

FVector FTransform::GetUnitAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
		case EAxis::X:
			return Rotation.GetAxisX();
		case EAxis::Y:
			return Rotation.GetAxisY();
		case EAxis::Z:
			return Rotation.GetAxisZ();
		default:
			return FVector::ZeroVector;
	}
}

FVector FTransform::GetScaledAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
		case EAxis::X:
			return TransformVector(FVector(1.0f, 0.0f, 0.0f));
		case EAxis::Y:
			return TransformVector(FVector(0.0f, 1.0f, 0.0f));
		case EAxis::Z:
			return TransformVector(FVector(0.0f, 0.0f, 1.0f));
		default:
			return FVector::ZeroVector;
	}
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
	return EqualsNoScale(Other, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
}

bool FTransform::EqualsNoScale(const FTransform& Other, float Tolerance) const
{
	return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance);
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch,
	                       R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}
