#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Interface.h"
#include "Punchable.generated.h"

class AMOXUCharacter;

UINTERFACE(Blueprintable)
class UPunchable : public UInterface
{
	GENERATED_BODY()
};

// Things a punch flight can run into. Raise the event only through Execute_GotPunched, after testing the
// object's class with ImplementsInterface: the object may implement it natively or in content.
class MOXU_API IPunchable
{
	GENERATED_BODY()

public:
	// Answers whether the punched object took the punch.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	bool GotPunched(AMOXUCharacter* CharacterPunching, const FHitResult& Hit, bool FullyCharged, float DistanceLeft,
	                float PunchLoadProgress, FVector PunchDir);
};
