#include "CollisionQueryParams.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam(FName(TEXT("DefaultQueryParam")));
FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor)
	{
		IgnoreActors.AddUnique(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent)
	{
		IgnoreComponents.AddUnique(InIgnoreComponent);
	}
}

void FCollisionQueryParams::AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents)
{
	for (const UPrimitiveComponent* Component : InIgnoreComponents)
	{
		AddIgnoredComponent(Component);
	}
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
	if (IgnoreComponents.Find(Component) != INDEX_NONE)
	{
		return true;
	}
	const AActor* Owner = Component->GetOwner();
	return Owner && IgnoreActors.Find(Owner) != INDEX_NONE;
}

FCollisionObjectQueryParams::FCollisionObjectQueryParams(InitType QueryType)
{
	switch (QueryType)
	{
		case AllObjects:
			AddObjectTypesToQuery(ECC_WorldStatic);
			AddObjectTypesToQuery(ECC_WorldDynamic);
			AddObjectTypesToQuery(ECC_Pawn);
			AddObjectTypesToQuery(ECC_PhysicsBody);
			AddObjectTypesToQuery(ECC_Vehicle);
			AddObjectTypesToQuery(ECC_Destructible);
			break;
		case AllStaticObjects:
			AddObjectTypesToQuery(ECC_WorldStatic);
			break;
		case AllDynamicObjects:
			AddObjectTypesToQuery(ECC_WorldDynamic);
			AddObjectTypesToQuery(ECC_Pawn);
			AddObjectTypesToQuery(ECC_PhysicsBody);
			AddObjectTypesToQuery(ECC_Vehicle);
			AddObjectTypesToQuery(ECC_Destructible);
			break;
	}
}
