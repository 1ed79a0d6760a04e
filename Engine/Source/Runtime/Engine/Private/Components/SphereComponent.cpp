#include "Components/SphereComponent.h"

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitSphereRadius(32.f);
}

void USphereComponent::InitSphereRadius(float InSphereRadius)
{
	SphereRadius = FMath::Max(0.f, InSphereRadius);
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	InitSphereRadius(InSphereRadius);
	UpdateCollisionShape(bUpdateOverlaps);
}

float USphereComponent::GetScaledSphereRadius() const
{
	return SphereRadius * GetShapeScale();
}

float USphereComponent::GetUnscaledSphereRadius() const
{
	return SphereRadius;
}

float USphereComponent::GetShapeScale() const
{
	const FVector Scale = GetComponentScale();
	return FMath::Min3(FMath::Abs(Scale.X), FMath::Abs(Scale.Y), FMath::Abs(Scale.Z));
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	return FCollisionShape::MakeSphere(FMath::Max(0.f, GetScaledSphereRadius() + Inflation));
}
