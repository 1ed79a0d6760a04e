#pragma once

// The engine's named collision presets. A profile sets a primitive's collision enabled state, its
// object type and its response to every channel in one go:
//
//   Capsule->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
//
//   FCollisionResponseTemplate Template;
//   if (UCollisionProfile::Get()->GetProfileTemplate(TEXT("Trigger"), Template)) { ... }

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "CollisionProfile.generated.h"

struct ENGINE_API FCollisionResponseTemplate
{
	FName Name;
	ECollisionEnabled CollisionEnabled = ECollisionEnabled::NoCollision;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer ResponseToChannels;
};

UCLASS()
class ENGINE_API UCollisionProfile : public UObject
{
	GENERATED_BODY()

public:
	// The settings of a primitive that follows no profile.
	static const FName CustomCollisionProfileName;
	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName PhysicsActor_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName Vehicle_ProfileName;

	static UCollisionProfile* Get();

	// False, leaving OutTemplate alone, when no profile has that name.
	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const;
};
