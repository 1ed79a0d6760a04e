#pragma once

// The collision settings of one primitive component. The component owns it (BodyInstance) and
// changes it through its own setters (SetCollisionProfileName, SetCollisionResponseToChannel, ...),
// which also keep overlaps up to date; content may set CollisionProfileName, which the component
// applies when it registers.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "BodyInstance.generated.h"

USTRUCT(BlueprintType)
struct ENGINE_API FBodyInstance
{
	GENERATED_BODY()

	// A named profile, or "Custom" when the settings below were made by hand.
	UPROPERTY(EditAnywhere)
	FName CollisionProfileName;

	UPROPERTY(EditAnywhere)
	ECollisionEnabled CollisionEnabled;

	UPROPERTY(EditAnywhere)
	ECollisionChannel ObjectType;

	// Not reflected: set through the owning component or a profile.
	FCollisionResponseContainer ResponseToChannels;

	// The profile whose settings ResponseToChannels and the rest hold; differs from
	// CollisionProfileName once content renamed the profile and the component has not applied it yet.
	FName AppliedProfileName;

	// A primitive that follows no profile: queries and physics, WorldStatic, blocking every channel.
	FBodyInstance();

	// Copies the profile's settings; false (nothing changes) when the name is unknown.
	bool ApplyProfile(FName ProfileName);

	bool IsQueryEnabled() const
	{
		return CollisionEnabled == ECollisionEnabled::QueryOnly ||
		       CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
	}

	// The response queries see: Ignore on every channel while queries are disabled.
	ECollisionResponse GetResponseToChannel(ECollisionChannel Channel) const
	{
		return IsQueryEnabled() ? ResponseToChannels.GetResponse(Channel) : ECR_Ignore;
	}
};
