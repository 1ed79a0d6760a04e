#include "WorldCollision.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Physics/PhysScene.h"

namespace
{
FCollisionQueryFilter MakeChannelFilter(ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                        const FCollisionResponseParams& ResponseParam)
{
	FCollisionQueryFilter Filter;
	Filter.Channel = TraceChannel;
	Filter.QueryResponses = ResponseParam.CollisionResponse;
	Filter.Params = &Params;
	return Filter;
}
} // namespace

AActor* FOverlapResult::GetActor() const
{
	return Actor.Get();
}

UPrimitiveComponent* FOverlapResult::GetComponent() const
{
	return Component.Get();
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                      ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                                      const FCollisionResponseParams& ResponseParam) const
{
	OutHit = FHitResult();
	const FPhysScene* Scene = GetPhysicsScene();
	return Scene && Scene->LineTraceSingle(OutHit, Start, End, MakeChannelFilter(TraceChannel, Params, ResponseParam));
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                                  ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                  const FCollisionQueryParams& Params,
                                  const FCollisionResponseParams& ResponseParam) const
{
	OutHit = FHitResult();
	const FPhysScene* Scene = GetPhysicsScene();
	if (!Scene)
	{
		return false;
	}
	const FCollisionQueryFilter Filter = MakeChannelFilter(TraceChannel, Params, ResponseParam);
	if (CollisionShape.IsNearlyZero())
	{
		return Scene->LineTraceSingle(OutHit, Start, End, Filter);
	}
	return Scene->SweepSingle(OutHit, CollisionShape, Rot, Start, End, Filter);
}

bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot,
                                   ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                                   const FCollisionQueryParams& Params,
                                   const FCollisionResponseParams& ResponseParam) const
{
	OutOverlaps.Reset();
	const FPhysScene* Scene = GetPhysicsScene();
	if (!Scene)
	{
		return false;
	}
	Scene->OverlapMulti(OutOverlaps, CollisionShape, Pos, Rot, MakeChannelFilter(TraceChannel, Params, ResponseParam));
	OutOverlaps.RemoveAll([&Params](const FOverlapResult& Overlap)
	                      { return Overlap.bBlockingHit ? Params.bIgnoreBlocks : Params.bIgnoreTouches; });
	for (const FOverlapResult& Overlap : OutOverlaps)
	{
		if (Overlap.bBlockingHit)
		{
			return true;
		}
	}
	return false;
}
