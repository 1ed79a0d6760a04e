#include "Engine/EngineTypes.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget,
                                                                                   EAttachmentRule::SnapToTarget,
                                                                                   EAttachmentRule::KeepWorld, false);
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

FCollisionResponseContainer::FCollisionResponseContainer() : FCollisionResponseContainer(ECR_Block) {}

FCollisionResponseContainer::FCollisionResponseContainer(ECollisionResponse DefaultResponse)
{
	SetAllChannels(DefaultResponse);
}

bool FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	const int32 Index = int32(Channel);
	if (Index < 0 || Index >= int32(ECC_MAX) || EnumArray[Index] == NewResponse)
	{
		return false;
	}
	EnumArray[Index] = NewResponse;
	return true;
}

bool FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (ECollisionResponse& Response : EnumArray)
	{
		bChanged |= Response != NewResponse;
		Response = NewResponse;
	}
	return bChanged;
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
	const int32 Index = int32(Channel);
	return Index >= 0 && Index < int32(ECC_MAX) ? EnumArray[Index] : ECR_Ignore;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	for (int32 Index = 0; Index < int32(ECC_MAX); ++Index)
	{
		if (EnumArray[Index] != Other.EnumArray[Index])
		{
			return false;
		}
	}
	return true;
}

void FHitResult::Init()
{
	bBlockingHit = false;
	bStartPenetrating = false;
	FaceIndex = 0;
	Time = 1.f;
	Distance = 0.f;
	Location = FVector::ZeroVector;
	ImpactPoint = FVector::ZeroVector;
	Normal = FVector::ZeroVector;
	ImpactNormal = FVector::ZeroVector;
	TraceStart = FVector::ZeroVector;
	TraceEnd = FVector::ZeroVector;
	PenetrationDepth = 0.f;
	Item = 0;
	MyItem = 0;
	BoneName = NAME_None;
	MyBoneName = NAME_None;
	Actor = nullptr;
	Component = nullptr;
}

void FHitResult::Init(const FVector& Start, const FVector& End)
{
	Init();
	TraceStart = Start;
	TraceEnd = End;
}

AActor* FHitResult::GetActor() const
{
	return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}

FHitResult FHitResult::GetReversedHit(const FHitResult& Hit)
{
	FHitResult Result(Hit);
	Result.Normal = -Result.Normal;
	Result.ImpactNormal = -Result.ImpactNormal;
	Swap(Result.Item, Result.MyItem);
	Swap(Result.BoneName, Result.MyBoneName);
	return Result;
}
