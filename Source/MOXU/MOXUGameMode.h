#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "MOXUGameMode.generated.h"

// Levels pick their pawn, controller and HUD classes in content; the native mode adds nothing.
UCLASS(minimalapi)
class AMOXUGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AMOXUGameMode();
};
