#include "Physics/PhysScene.h"

#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "WorldCollision.h"

namespace
{
// How far a blocking hit's Time is pulled back from the contact, in world units: a move to the
// hit's Location then leaves a gap, and the next sweep from there does not start in contact.
constexpr float SweepPullBackDistance = 0.1f;

// Penetrations shallower than this at the start of a sweep count as touching: the sweep reports
// them as an ordinary hit at Time 0 instead of a starting penetration.
constexpr float StartPenetrationTolerance = 0.01f;

btVector3 ToBullet(const FVector& V)
{
	return btVector3(V.X, V.Y, V.Z);
}

FVector FromBullet(const btVector3& V)
{
	return FVector(float(V.x()), float(V.y()), float(V.z()));
}

btTransform ToBullet(const FVector& Location, const FQuat& Rotation)
{
	return btTransform(btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W), ToBullet(Location));
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const FCollisionShape& Shape)
{
	switch (Shape.ShapeType)
	{
		case ECollisionShape::Box:
			return std::make_unique<btBoxShape>(ToBullet(Shape.GetBox()));
		case ECollisionShape::Sphere:
			return std::make_unique<btSphereShape>(Shape.GetSphereRadius());
		case ECollisionShape::Capsule:
		{
			const float Radius = Shape.GetCapsuleRadius();
			// Bullet's height is the cylinder part between the two hemisphere centres.
			const float CylinderHeight = 2.f * (Shape.GetCapsuleHalfHeight() - Radius);
			return std::make_unique<btCapsuleShapeZ>(Radius, FMath::Max(CylinderHeight, 0.f));
		}
		case ECollisionShape::Line:
			break;
	}
	return nullptr;
}

UPrimitiveComponent* ComponentOf(const btCollisionObject* Object)
{
	return static_cast<UPrimitiveComponent*>(Object->getUserPointer());
}

void FillHitBody(FHitResult& Hit, const btCollisionObject* Object)
{
	UPrimitiveComponent* Component = ComponentOf(Object);
	Hit.Component = Component;
	Hit.Actor = Component->GetOwner();
}

FOverlapResult MakeOverlapResult(UPrimitiveComponent* Component, const FCollisionQueryFilter& Filter)
{
	FOverlapResult Result;
	Result.Component = Component;
	Result.Actor = Component->GetOwner();
	Result.bBlockingHit = Filter.GetResponse(Component) == ECR_Block;
	return Result;
}

struct FPenetration
{
	const btCollisionObject* Object = nullptr;
	float Depth = 0.f;
	// The direction that moves the query shape out of the body.
	btVector3 Normal{0, 0, 0};
};

// Every body a shape penetrates, with the deepest contact of each.
struct FPenetrationCallback : public btCollisionWorld::ContactResultCallback
{
	const btCollisionObject* Self;
	const FCollisionQueryFilter& Filter;
	ECollisionResponse MinResponse;
	std::vector<FPenetration> Penetrations;

	FPenetrationCallback(const btCollisionObject* InSelf, const FCollisionQueryFilter& InFilter,
	                     ECollisionResponse InMinResponse)
	    : Self(InSelf), Filter(InFilter), MinResponse(InMinResponse)
	{
	}

	bool needsCollision(btBroadphaseProxy* Proxy) const override
	{
		const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
		return Object != Self && Filter.GetResponse(ComponentOf(Object)) >= MinResponse;
	}

	btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* WrapA, int, int,
	                         const btCollisionObjectWrapper* WrapB, int, int) override
	{
		const float Distance = float(Point.getDistance());
		if (Distance >= 0.f)
		{
			return 0;
		}
		const bool bSelfIsA = WrapA->getCollisionObject() == Self;
		const btCollisionObject* Other = bSelfIsA ? WrapB->getCollisionObject() : WrapA->getCollisionObject();
		// Bullet's normal points from B toward A.
		const btVector3 Normal = bSelfIsA ? Point.m_normalWorldOnB : -Point.m_normalWorldOnB;

		for (FPenetration& Existing : Penetrations)
		{
			if (Existing.Object == Other)
			{
				if (-Distance > Existing.Depth)
				{
					Existing = {Other, -Distance, Normal};
				}
				return 0;
			}
		}
		Penetrations.push_back({Other, -Distance, Normal});
		return 0;
	}
};

// The closest blocking body along a convex sweep.
struct FSweepCallback : public btCollisionWorld::ConvexResultCallback
{
	const FCollisionQueryFilter& Filter;
	const std::vector<const btCollisionObject*>& Excluded;
	const btCollisionObject* HitObject = nullptr;
	btVector3 HitNormal{0, 0, 0};
	btVector3 HitPoint{0, 0, 0};

	FSweepCallback(const FCollisionQueryFilter& InFilter, const std::vector<const btCollisionObject*>& InExcluded)
	    : Filter(InFilter), Excluded(InExcluded)
	{
	}

	bool needsCollision(btBroadphaseProxy* Proxy) const override
	{
		const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
		for (const btCollisionObject* Skip : Excluded)
		{
			if (Skip == Object)
			{
				return false;
			}
		}
		return Filter.GetResponse(ComponentOf(Object)) == ECR_Block;
	}

	btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
	{
		if (Result.m_hitFraction < m_closestHitFraction)
		{
			m_closestHitFraction = Result.m_hitFraction;
			HitObject = Result.m_hitCollisionObject;
			HitNormal = bNormalInWorldSpace ? Result.m_hitNormalLocal
			                                : HitObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			HitPoint = Result.m_hitPointLocal;
		}
		return m_closestHitFraction;
	}
};

// The closest blocking body along a ray.
struct FRayCallback : public btCollisionWorld::RayResultCallback
{
	const FCollisionQueryFilter& Filter;
	btVector3 HitNormal{0, 0, 0};

	explicit FRayCallback(const FCollisionQueryFilter& InFilter) : Filter(InFilter) {}

	bool needsCollision(btBroadphaseProxy* Proxy) const override
	{
		const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
		return Filter.GetResponse(ComponentOf(Object)) == ECR_Block;
	}

	btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
	{
		if (Result.m_hitFraction < m_closestHitFraction)
		{
			m_closestHitFraction = Result.m_hitFraction;
			m_collisionObject = Result.m_collisionObject;
			HitNormal = bNormalInWorldSpace
			                ? Result.m_hitNormalLocal
			                : m_collisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
		}
		return m_closestHitFraction;
	}
};
} // namespace

ECollisionResponse FCollisionQueryFilter::GetResponse(const UPrimitiveComponent* Body) const
{
	if (!Body || Body == IgnoreComponent || (IgnoreActor && Body->GetOwner() == IgnoreActor) ||
	    (Params && Params->IsIgnored(Body)))
	{
		return ECR_Ignore;
	}
	return FMath::Min(Body->GetCollisionResponseToChannel(Channel),
	                  QueryResponses.GetResponse(Body->GetCollisionObjectType()));
}

struct FPhysScene::FImpl
{
	struct FBody
	{
		FCollisionShape ShapeDesc;
		std::unique_ptr<btCollisionShape> Shape;
		btCollisionObject Object;
	};

	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{&Configuration};
	// Queries walk the broadphase trees directly; no pair is ever needed, so none is stored.
	btNullPairCache PairCache;
	btDbvtBroadphase Broadphase{&PairCache};
	btCollisionWorld World{&Dispatcher, &Broadphase, &Configuration};

	std::unordered_map<const UPrimitiveComponent*, std::unique_ptr<FBody>> Bodies;

	int32 DeferDepth = 0;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> PendingOverlapUpdates;

	FImpl()
	{
		// A moved body would otherwise look for new pairs at once, which nothing here reads.
		Broadphase.m_deferedcollide = true;
	}

	~FImpl()
	{
		for (auto& Entry : Bodies)
		{
			World.removeCollisionObject(&Entry.second->Object);
		}
	}

	FBody* FindBody(const UPrimitiveComponent* Component) const
	{
		auto It = Bodies.find(Component);
		return It == Bodies.end() ? nullptr : It->second.get();
	}

	std::vector<FPenetration> FindPenetrations(const btCollisionShape& Shape, const btTransform& Transform,
	                                           const btCollisionObject* Self, const FCollisionQueryFilter& Filter,
	                                           ECollisionResponse MinResponse)
	{
		FPenetrationCallback Callback(Self, Filter, MinResponse);
		if (Self)
		{
			World.contactTest(const_cast<btCollisionObject*>(Self), Callback);
		}
		else
		{
			btCollisionObject Probe;
			Probe.setCollisionShape(const_cast<btCollisionShape*>(&Shape));
			Probe.setWorldTransform(Transform);
			Callback.Self = &Probe;
			World.contactTest(&Probe, Callback);
		}
		return std::move(Callback.Penetrations);
	}
};

FPhysScene::FPhysScene() : Impl(std::make_unique<FImpl>()) {}

FPhysScene::~FPhysScene() = default;

void FPhysScene::AddBody(UPrimitiveComponent* Component)
{
	if (!Component || Impl->FindBody(Component))
	{
		return;
	}
	const FCollisionShape ShapeDesc = Component->GetCollisionShape();
	std::unique_ptr<btCollisionShape> Shape = MakeBulletShape(ShapeDesc);
	if (!Shape)
	{
		return;
	}
	auto Body = std::make_unique<FImpl::FBody>();
	Body->ShapeDesc = ShapeDesc;
	Body->Shape = std::move(Shape);
	Body->Object.setCollisionShape(Body->Shape.get());
	Body->Object.setUserPointer(Component);
	Body->Object.setWorldTransform(ToBullet(Component->GetComponentLocation(), Component->GetComponentQuat()));
	Impl->World.addCollisionObject(&Body->Object);
	Impl->Bodies.emplace(Component, std::move(Body));
}

void FPhysScene::RemoveBody(UPrimitiveComponent* Component)
{
	auto It = Impl->Bodies.find(Component);
	if (It == Impl->Bodies.end())
	{
		return;
	}
	Impl->World.removeCollisionObject(&It->second->Object);
	Impl->Bodies.erase(It);
}

void FPhysScene::SyncBody(UPrimitiveComponent* Component)
{
	FImpl::FBody* Body = Impl->FindBody(Component);
	if (!Body)
	{
		AddBody(Component);
		return;
	}
	const FCollisionShape ShapeDesc = Component->GetCollisionShape();
	if (ShapeDesc != Body->ShapeDesc)
	{
		std::unique_ptr<btCollisionShape> Shape = MakeBulletShape(ShapeDesc);
		if (!Shape)
		{
			RemoveBody(Component);
			return;
		}
		// A new shape needs a new broadphase proxy of the right size.
		Impl->World.removeCollisionObject(&Body->Object);
		Body->ShapeDesc = ShapeDesc;
		Body->Shape = std::move(Shape);
		Body->Object.setCollisionShape(Body->Shape.get());
		Body->Object.setWorldTransform(ToBullet(Component->GetComponentLocation(), Component->GetComponentQuat()));
		Impl->World.addCollisionObject(&Body->Object);
		return;
	}
	Body->Object.setWorldTransform(ToBullet(Component->GetComponentLocation(), Component->GetComponentQuat()));
	Impl->World.updateSingleAabb(&Body->Object);
	// Reinsertions alone let the tree drift out of balance; a little rebalancing per move keeps queries short.
	Impl->Broadphase.m_sets[0].optimizeIncremental(1);
}

bool FPhysScene::HasBody(const UPrimitiveComponent* Component) const
{
	return Impl->FindBody(Component) != nullptr;
}

int32 FPhysScene::GetNumBodies() const
{
	return int32(Impl->Bodies.size());
}

bool FPhysScene::SweepSingle(FHitResult& OutHit, const FCollisionShape& Shape, const FQuat& Rot, const FVector& Start,
                             const FVector& End, const FCollisionQueryFilter& Filter,
                             bool bAllowMovingOutOfPenetration) const
{
	OutHit = FHitResult();
	std::unique_ptr<btCollisionShape> CastShape = MakeBulletShape(Shape);
	if (!CastShape)
	{
		return LineTraceSingle(OutHit, Start, End, Filter);
	}
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;

	const FVector Delta = End - Start;
	const btTransform From = ToBullet(Start, Rot);

	std::vector<const btCollisionObject*> Excluded;
	if (!Filter.Params || Filter.Params->bFindInitialOverlaps)
	{
		const FPenetration* Deepest = nullptr;
		const std::vector<FPenetration> Penetrations =
		    Impl->FindPenetrations(*CastShape, From, nullptr, Filter, ECR_Block);
		for (const FPenetration& Penetration : Penetrations)
		{
			if (Penetration.Depth <= StartPenetrationTolerance)
			{
				continue;
			}
			if (bAllowMovingOutOfPenetration && FVector::DotProduct(FromBullet(Penetration.Normal), Delta) > 0.f)
			{
				// Leaving this body: it must not stop the move.
				Excluded.push_back(Penetration.Object);
				continue;
			}
			if (!Deepest || Penetration.Depth > Deepest->Depth)
			{
				Deepest = &Penetration;
			}
		}
		if (Deepest)
		{
			OutHit.bBlockingHit = true;
			OutHit.bStartPenetrating = true;
			OutHit.Time = 0.f;
			OutHit.Location = Start;
			OutHit.ImpactPoint = Start;
			OutHit.Normal = FromBullet(Deepest->Normal).GetSafeNormal();
			OutHit.ImpactNormal = OutHit.Normal;
			OutHit.PenetrationDepth = Deepest->Depth;
			FillHitBody(OutHit, Deepest->Object);
			return true;
		}
	}

	const float Length = Delta.Size();
	if (Length <= KINDA_SMALL_NUMBER)
	{
		OutHit = FHitResult();
		return false;
	}

	FSweepCallback Callback(Filter, Excluded);
	Impl->World.convexSweepTest(static_cast<const btConvexShape*>(CastShape.get()), From, ToBullet(End, Rot), Callback);
	if (!Callback.HitObject)
	{
		OutHit = FHitResult();
		return false;
	}

	const float ContactTime = float(Callback.m_closestHitFraction);
	OutHit.bBlockingHit = true;
	OutHit.Time = FMath::Clamp(ContactTime - SweepPullBackDistance / Length, 0.f, 1.f);
	OutHit.Location = Start + Delta * OutHit.Time;
	OutHit.Distance = Length * OutHit.Time;
	OutHit.ImpactPoint = FromBullet(Callback.HitPoint);
	OutHit.ImpactNormal = FromBullet(Callback.HitNormal).GetSafeNormal();
	OutHit.Normal = OutHit.ImpactNormal;
	FillHitBody(OutHit, Callback.HitObject);
	return true;
}

bool FPhysScene::LineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End,
                                 const FCollisionQueryFilter& Filter) const
{
	OutHit = FHitResult();
	if ((End - Start).IsNearlyZero())
	{
		return false;
	}
	FRayCallback Callback(Filter);
	Impl->World.rayTest(ToBullet(Start), ToBullet(End), Callback);
	if (!Callback.hasHit())
	{
		return false;
	}
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	OutHit.bBlockingHit = true;
	OutHit.Time = float(Callback.m_closestHitFraction);
	OutHit.bStartPenetrating = OutHit.Time <= 0.f;
	OutHit.Location = Start + (End - Start) * OutHit.Time;
	OutHit.ImpactPoint = OutHit.Location;
	OutHit.Distance = (OutHit.Location - Start).Size();
	OutHit.ImpactNormal = FromBullet(Callback.HitNormal).GetSafeNormal();
	OutHit.Normal = OutHit.ImpactNormal;
	FillHitBody(OutHit, Callback.m_collisionObject);
	return true;
}

void FPhysScene::OverlapMulti(TArray<FOverlapResult>& OutOverlaps, const FCollisionShape& Shape, const FVector& Pos,
                              const FQuat& Rot, const FCollisionQueryFilter& Filter) const
{
	OutOverlaps.Reset();
	std::unique_ptr<btCollisionShape> ProbeShape = MakeBulletShape(Shape);
	if (!ProbeShape)
	{
		return;
	}
	for (const FPenetration& Penetration :
	     Impl->FindPenetrations(*ProbeShape, ToBullet(Pos, Rot), nullptr, Filter, ECR_Overlap))
	{
		OutOverlaps.Add(MakeOverlapResult(ComponentOf(Penetration.Object), Filter));
	}
}

void FPhysScene::ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* Component,
                                       const FCollisionQueryFilter& Filter) const
{
	OutOverlaps.Reset();
	const FImpl::FBody* Body = Impl->FindBody(Component);
	if (!Body)
	{
		return;
	}
	for (const FPenetration& Penetration :
	     Impl->FindPenetrations(*Body->Shape, Body->Object.getWorldTransform(), &Body->Object, Filter, ECR_Overlap))
	{
		OutOverlaps.Add(MakeOverlapResult(ComponentOf(Penetration.Object), Filter));
	}
}

void FPhysScene::BeginDeferOverlapUpdates()
{
	++Impl->DeferDepth;
}

void FPhysScene::EndDeferOverlapUpdates()
{
	check(Impl->DeferDepth > 0);
	if (--Impl->DeferDepth > 0)
	{
		return;
	}
	// Handlers may move things again: those updates run at once, as no deferral is open.
	TArray<TWeakObjectPtr<UPrimitiveComponent>> Pending = MoveTemp(Impl->PendingOverlapUpdates);
	Impl->PendingOverlapUpdates.Reset();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Component : Pending)
	{
		if (UPrimitiveComponent* Live = Component.Get())
		{
			Live->UpdateOverlaps();
		}
	}
}

void FPhysScene::RequestOverlapUpdate(UPrimitiveComponent* Component)
{
	if (Impl->DeferDepth == 0)
	{
		Component->UpdateOverlaps();
		return;
	}
	const TWeakObjectPtr<UPrimitiveComponent> Weak(Component);
	if (Impl->PendingOverlapUpdates.Find(Weak) == INDEX_NONE)
	{
		Impl->PendingOverlapUpdates.Add(Weak);
	}
}
