#pragma once

// The rules of a game: the classes it plays with, how players join and where their pawns start.
//
// A level runs one game mode (the map's DefaultGameMode, else the project's default). When the
// local player joins (UWorld::SpawnPlayActor): Login spawns the player controller and picks its
// start spot; PostLogin gives it a HUD and restarts it, which spawns a DefaultPawnClass pawn at
// the player start (its location and yaw) and has the controller possess it.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

class AController;
class AGameStateBase;
class AHUD;
class APawn;
class APlayerController;
class APlayerState;
class ASpectatorPawn;

DECLARE_LOG_CATEGORY_EXTERN(LogGameMode, Log, All);

UCLASS(config = Game, NotPlaceable, Transient, BlueprintType)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerController> PlayerControllerClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AHUD> HUDClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<AGameStateBase> GameStateClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerState> PlayerStateClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<ASpectatorPawn> SpectatorClass;

	UPROPERTY(Transient)
	AGameStateBase* GameState;

	// The options the game was started with.
	UPROPERTY(BlueprintReadOnly)
	FString OptionsString;

	// Before any actor initialises; ErrorMessage set means the game cannot run.
	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
	// Spawns the game state.
	virtual void PreInitializeComponents() override;
	virtual void InitGameState();
	// Begins play in the world.
	virtual void StartPlay();
	bool HasMatchStarted() const;

	// Players

	// Spawns the player's controller and places it at its start spot. Null with ErrorMessage set
	// when the player cannot join.
	virtual APlayerController* Login(const FString& Options, FString& ErrorMessage);
	// The player has joined: its HUD, then its pawn (HandleStartingNewPlayer).
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual APlayerController* SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation);
	// An error message, or empty.
	virtual FString InitNewPlayer(APlayerController* NewPlayerController, const FString& Options);
	virtual void HandleStartingNewPlayer(APlayerController* NewPlayer);
	virtual bool PlayerCanRestart(APlayerController* Player) const;

	// Pawns

	// Spawns a pawn for the player at its player start (if it has none) and possesses it.
	virtual void RestartPlayer(AController* NewPlayer);
	virtual void RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot);
	// The player start tagged IncomingName; else the player's start spot; else ChoosePlayerStart.
	// Without any player start in the world, the world settings (at the origin).
	virtual AActor* FindPlayerStart(AController* Player, const FString& IncomingName = FString());
	// The first player start of the world, in level order.
	virtual AActor* ChoosePlayerStart(AController* Player);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	virtual APawn* SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
	virtual UClass* GetDefaultPawnClassForController(AController* InController) const;

protected:
	virtual void FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation);
};
