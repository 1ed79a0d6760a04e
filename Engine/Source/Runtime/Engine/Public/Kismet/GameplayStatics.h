#pragma once

// Gameplay queries content calls with a world-context object (any object in a world).
//
//   const float Delta = UGameplayStatics::GetWorldDeltaSeconds(this);
//   APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0);

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "GameplayStatics.generated.h"

class AActor;
class ACharacter;
class AGameModeBase;
class APawn;
class APlayerController;
class UGameInstance;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// The dilated delta of the world's current frame; 0 without a world.
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetWorldDeltaSeconds(const UObject* WorldContextObject);

	// Dilated game time of the world; 0 without a world.
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static float GetTimeSeconds(const UObject* WorldContextObject);

	// The player controllers in the order they joined; null past the last.
	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);

	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);

	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex);

	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static AGameModeBase* GetGameMode(const UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, meta = (WorldContext = "WorldContextObject"))
	static UGameInstance* GetGameInstance(const UObject* WorldContextObject);

	// Every live actor of the class (or a subclass), in level order.
	UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
	static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
	                                TArray<AActor*>& OutActors);
};
