#pragma once

// Parameters of the world's collision queries.
//
//   FCollisionQueryParams Params(TEXT("Aim"), false, this);   // ignores this actor
//   Params.AddIgnoredComponent(Shield);
//   FCollisionResponseParams Responses(ECR_Block);
//   Responses.CollisionResponse.SetResponse(ECC_Pawn, ECR_Ignore);   // pawns never stop the trace
//   World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params, Responses);

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

struct ENGINE_API FCollisionQueryParams
{
	// Names the query in logs.
	FName TraceTag;
	bool bTraceComplex = false;
	// Report a query that starts inside a blocking shape as a hit with bStartPenetrating.
	bool bFindInitialOverlaps = true;
	// Overlap queries: report only the overlaps, not the blocks.
	bool bIgnoreBlocks = false;
	// Overlap queries: report only the blocks, not the overlaps.
	bool bIgnoreTouches = false;

	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false,
	                               const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	void AddIgnoredComponents(const TArray<UPrimitiveComponent*>& InIgnoreComponents);
	void ClearIgnoredActors() { IgnoreActors.Reset(); }
	void ClearIgnoredComponents() { IgnoreComponents.Reset(); }

	const TArray<const AActor*>& GetIgnoredActors() const { return IgnoreActors; }
	const TArray<const UPrimitiveComponent*>& GetIgnoredComponents() const { return IgnoreComponents; }

	// The component, or its owner, is on an ignore list.
	bool IsIgnored(const UPrimitiveComponent* Component) const;

	static FCollisionQueryParams DefaultQueryParam;

private:
	TArray<const AActor*> IgnoreActors;
	TArray<const UPrimitiveComponent*> IgnoreComponents;
};

// The query's own response to each object type: combined with each body's response to the query's
// channel, the weaker of the two decides.
struct ENGINE_API FCollisionResponseParams
{
	FCollisionResponseContainer CollisionResponse;

	explicit FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block)
	    : CollisionResponse(DefaultResponse)
	{
	}
	explicit FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer)
	    : CollisionResponse(ResponseContainer)
	{
	}

	static FCollisionResponseParams DefaultResponseParam;
};

// Object types a query looks for, as a bit mask over ECollisionChannel.
struct ENGINE_API FCollisionObjectQueryParams
{
	enum InitType
	{
		AllObjects,
		AllStaticObjects,
		AllDynamicObjects
	};

	int32 ObjectTypesToQuery = 0;

	FCollisionObjectQueryParams() = default;
	explicit FCollisionObjectQueryParams(ECollisionChannel QueryChannel) { AddObjectTypesToQuery(QueryChannel); }
	explicit FCollisionObjectQueryParams(InitType QueryType);

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel)
	{
		ObjectTypesToQuery |= GetCollisionChannelBit(QueryChannel);
	}
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel)
	{
		ObjectTypesToQuery &= ~GetCollisionChannelBit(QueryChannel);
	}
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	bool ContainsObjectType(ECollisionChannel Channel) const
	{
		return (ObjectTypesToQuery & GetCollisionChannelBit(Channel)) != 0;
	}

	static int32 GetCollisionChannelBit(ECollisionChannel Channel) { return int32(1u << uint32(Channel)); }

	static FCollisionObjectQueryParams DefaultObjectQueryParam;
};
