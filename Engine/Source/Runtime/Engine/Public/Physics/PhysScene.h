#pragma once

// The world's collision scene: one Bullet collision object per registered primitive that has a shape,
// in a btCollisionWorld whose broadphase is a dynamic AABB tree, so that queries stay cheap as the
// number of bodies grows. There is no simulation: bodies follow their components, and the scene
// answers sweeps, traces and overlap tests filtered by collision responses.
//
// UWorld creates it in InitWorld and deletes it at teardown. Primitive components add their bodies
// on registration and keep them in place; everything else goes through UWorld's queries or a
// component's own move.

#include <memory>

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;
struct FCollisionQueryParams;
struct FOverlapResult;

// Decides how a query treats each body it meets.
struct ENGINE_API FCollisionQueryFilter
{
	// The channel bodies respond to (a trace channel, or the moving component's object type).
	ECollisionChannel Channel = ECC_WorldStatic;
	// The query's own response to each object type.
	FCollisionResponseContainer QueryResponses;
	// Bodies of this actor take no part (the moving component's owner).
	const AActor* IgnoreActor = nullptr;
	const UPrimitiveComponent* IgnoreComponent = nullptr;
	const FCollisionQueryParams* Params = nullptr;

	// The weaker of the body's response to Channel and the query's response to the body's object
	// type; Ignore for ignored or query-disabled bodies.
	ECollisionResponse GetResponse(const UPrimitiveComponent* Body) const;
};

class ENGINE_API FPhysScene
{
public:
	FPhysScene();
	~FPhysScene();
	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	// Bodies take the component's collision shape (GetCollisionShape) at its world transform; a
	// component without a shape gets no body.
	void AddBody(UPrimitiveComponent* Component);
	void RemoveBody(UPrimitiveComponent* Component);
	// Follows the component's transform and shape; adds the body if the component now has a shape.
	void SyncBody(UPrimitiveComponent* Component);
	bool HasBody(const UPrimitiveComponent* Component) const;
	int32 GetNumBodies() const;

	// First blocking hit of Shape moved from Start to End at rotation Rot. A start inside a blocking
	// body is a hit with bStartPenetrating and Time 0, unless the move leads out of that body and
	// bAllowMovingOutOfPenetration is set. The hit's Time is pulled back a little from the contact
	// so that a move to its Location leaves the shapes apart.
	bool SweepSingle(FHitResult& OutHit, const FCollisionShape& Shape, const FQuat& Rot, const FVector& Start,
	                 const FVector& End, const FCollisionQueryFilter& Filter,
	                 bool bAllowMovingOutOfPenetration = false) const;

	// First blocking body on the segment. A start inside a blocking body is a hit with bStartPenetrating.
	bool LineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End,
	                     const FCollisionQueryFilter& Filter) const;

	// Bodies that Shape at Pos and Rot overlaps (penetrates), with a response of Overlap or Block.
	void OverlapMulti(TArray<FOverlapResult>& OutOverlaps, const FCollisionShape& Shape, const FVector& Pos,
	                  const FQuat& Rot, const FCollisionQueryFilter& Filter) const;

	// As OverlapMulti, with the shape and transform of a component's own body.
	void ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* Component,
	                           const FCollisionQueryFilter& Filter) const;

	// Overlap updates asked for while a deferral is open run when the outermost one closes, so that
	// the handlers of a move see every component of the moved hierarchy in its new place.
	void BeginDeferOverlapUpdates();
	void EndDeferOverlapUpdates();
	// Runs the component's UpdateOverlaps now, or when the open deferral closes.
	void RequestOverlapUpdate(UPrimitiveComponent* Component);

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};

// Keeps overlap updates of a scene deferred for a scope.
struct ENGINE_API FScopedDeferOverlapUpdates
{
	explicit FScopedDeferOverlapUpdates(FPhysScene* InScene) : Scene(InScene)
	{
		if (Scene)
		{
			Scene->BeginDeferOverlapUpdates();
		}
	}
	~FScopedDeferOverlapUpdates()
	{
		if (Scene)
		{
			Scene->EndDeferOverlapUpdates();
		}
	}
	FScopedDeferOverlapUpdates(const FScopedDeferOverlapUpdates&) = delete;
	FScopedDeferOverlapUpdates& operator=(const FScopedDeferOverlapUpdates&) = delete;

private:
	FPhysScene* Scene;
};
