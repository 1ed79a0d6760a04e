#pragma once

// FTransform: scale, then rotation, then translation.
//
//   const FVector World = ComponentToWorld.TransformPosition(Local);
//   const FTransform ChildToWorld = ChildToParent * ParentToWorld;   // A * B applies A, then B
//   const FTransform ChildToParent2 = ChildToWorld.GetRelativeTransform(ParentToWorld);
//
// A default-constructed transform is the identity.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct CORE_API FTransform
{
	static const FTransform Identity;

	constexpr FTransform() : Rotation(0.0f, 0.0f, 0.0f, 1.0f), Translation(0.0f), Scale3D(1.0f) {}

	constexpr explicit FTransform(const FVector& InTranslation)
	    : Rotation(0.0f, 0.0f, 0.0f, 1.0f), Translation(InTranslation), Scale3D(1.0f)
	{
	}

	constexpr explicit FTransform(const FQuat& InRotation) : Rotation(InRotation), Translation(0.0f), Scale3D(1.0f) {}

	explicit FTransform(const FRotator& InRotation) : Rotation(InRotation), Translation(0.0f), Scale3D(1.0f) {}

	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation,
	                     const FVector& InScale3D = FVector(1.0f))
	    : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}

	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.0f))
	    : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
	{
	}

	// Composition: A * B is the transform that applies A first, then B.
	FTransform operator*(const FTransform& Other) const;
	FTransform& operator*=(const FTransform& Other)
	{
		*this = *this * Other;
		return *this;
	}

	// Points and directions.

	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }

	FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }

	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }

	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }

	// Zero scale components map to zero rather than infinity.
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformPositionNoScale(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;
	FVector InverseTransformVectorNoScale(const FVector& V) const;

	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }

	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	// Relations.

	FTransform Inverse() const;

	// This transform expressed in Other's space: the X with X * Other == *this.
	FTransform GetRelativeTransform(const FTransform& Other) const;

	// 1 / S per component, 0 where |S| <= Tolerance.
	static FVector GetSafeScaleReciprocal(const FVector& InScale, float Tolerance = SMALL_NUMBER);

	// Access.

	FVector GetLocation() const { return Translation; }

	void SetLocation(const FVector& Origin) { Translation = Origin; }

	const FVector& GetTranslation() const { return Translation; }

	void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }

	void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }

	const FQuat& GetRotation() const { return Rotation; }

	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }

	FRotator Rotator() const;

	const FVector& GetScale3D() const { return Scale3D; }

	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }

	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	{
		Rotation = InRotation;
		Translation = InTranslation;
		Scale3D = InScale3D;
	}

	void SetIdentity() { *this = FTransform(); }

	void NormalizeRotation() { Rotation.Normalize(); }

	// The rotated (unit or scaled) axis.
	FVector GetUnitAxis(EAxis::Type InAxis) const;
	FVector GetScaledAxis(EAxis::Type InAxis) const;

	// Comparison, part by part (rotations Q and -Q are equal).
	bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool EqualsNoScale(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

	bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }

	// "X,Y,Z|P,Y,R|SX,SY,SZ" with the rotation as a rotator.
	FString ToString() const;

private:
	// CoreUObject reflects the members (offsets taken by its registration).
	friend struct Z_Construct_UScriptStruct_FTransform_Statics;

	FQuat Rotation;
	FVector Translation;
	FVector Scale3D;
};
