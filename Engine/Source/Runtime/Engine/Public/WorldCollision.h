#pragma once

// What the world's collision queries take and return. UWorld declares the queries
// (LineTraceSingleByChannel, SweepSingleByChannel, OverlapMultiByChannel); they run on the world's
// FPhysScene.

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

// One component found by an overlap query.
struct ENGINE_API FOverlapResult
{
	TWeakObjectPtr<AActor> Actor;
	TWeakObjectPtr<UPrimitiveComponent> Component;
	int32 ItemIndex = INDEX_NONE;
	// The component blocks the query; otherwise it only overlaps it.
	bool bBlockingHit = false;

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;
};
