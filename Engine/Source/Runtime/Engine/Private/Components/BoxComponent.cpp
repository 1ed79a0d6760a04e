#include "Components/BoxComponent.h"

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitBoxExtent(FVector(32.f, 32.f, 32.f));
}

void UBoxComponent::InitBoxExtent(const FVector& InBoxExtent)
{
	BoxExtent = FVector(FMath::Max(0.f, InBoxExtent.X), FMath::Max(0.f, InBoxExtent.Y), FMath::Max(0.f, InBoxExtent.Z));
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	InitBoxExtent(InBoxExtent);
	UpdateCollisionShape(bUpdateOverlaps);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	const FVector Scale = GetComponentScale();
	return FVector(BoxExtent.X * FMath::Abs(Scale.X), BoxExtent.Y * FMath::Abs(Scale.Y),
	               BoxExtent.Z * FMath::Abs(Scale.Z));
}

FVector UBoxComponent::GetUnscaledBoxExtent() const
{
	return BoxExtent;
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	const FVector Extent = GetScaledBoxExtent() + FVector(Inflation, Inflation, Inflation);
	return FCollisionShape::MakeBox(
	    FVector(FMath::Max(0.f, Extent.X), FMath::Max(0.f, Extent.Y), FMath::Max(0.f, Extent.Z)));
}
