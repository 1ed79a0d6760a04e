#include "GameFramework/GameModeBase.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/SpectatorPawn.h"
#include "GameFramework/WorldSettings.h"

DEFINE_LOG_CATEGORY(LogGameMode);

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	DefaultPawnClass = ADefaultPawn::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
	HUDClass = AHUD::StaticClass();
	GameStateClass = AGameStateBase::StaticClass();
	PlayerStateClass = APlayerState::StaticClass();
	SpectatorClass = ASpectatorPawn::StaticClass();
}

void AGameModeBase::InitGame(const FString&, const FString& Options, FString&)
{
	OptionsString = Options;
}

void AGameModeBase::PreInitializeComponents()
{
	Super::PreInitializeComponents();
	UWorld* World = GetWorld();
	FActorSpawnParameters Parameters;
	Parameters.Instigator = Instigator;
	Parameters.ObjectFlags = RF_Transient;
	GameState = World->SpawnActor<AGameStateBase>(GameStateClass, Parameters);
	World->SetGameState(GameState);
	if (GameState)
	{
		GameState->AuthorityGameMode = this;
	}
	InitGameState();
}

void AGameModeBase::InitGameState()
{
	if (GameState)
	{
		GameState->GameModeClass = GetClass();
	}
}

void AGameModeBase::StartPlay()
{
	if (GameState)
	{
		GameState->HandleBeginPlay();
	}
	else if (AWorldSettings* Settings = GetWorldSettings())
	{
		Settings->NotifyBeginPlay();
	}
}

bool AGameModeBase::HasMatchStarted() const
{
	const UWorld* World = GetWorld();
	return World && World->HasBegunPlay();
}

// Players

APlayerController* AGameModeBase::Login(const FString& Options, FString& ErrorMessage)
{
	APlayerController* NewPlayerController = SpawnPlayerController(FVector::ZeroVector, FRotator::ZeroRotator);
	if (!NewPlayerController)
	{
		UE_LOG(LogGameMode, Log, TEXT("Login: Couldn't spawn player controller of class %s"),
		       PlayerControllerClass ? *PlayerControllerClass->GetName() : TEXT("NULL"));
		ErrorMessage = TEXT("Failed to spawn player controller");
		return nullptr;
	}
	ErrorMessage = InitNewPlayer(NewPlayerController, Options);
	if (!ErrorMessage.IsEmpty())
	{
		NewPlayerController->Destroy();
		return nullptr;
	}
	return NewPlayerController;
}

APlayerController* AGameModeBase::SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation)
{
	FActorSpawnParameters Parameters;
	Parameters.Instigator = Instigator;
	Parameters.ObjectFlags = RF_Transient;
	return GetWorld()->SpawnActor<APlayerController>(PlayerControllerClass, SpawnLocation, SpawnRotation, Parameters);
}

FString AGameModeBase::InitNewPlayer(APlayerController* NewPlayerController, const FString&)
{
	if (AActor* StartSpot = FindPlayerStart(NewPlayerController))
	{
		FRotator InitialControllerRotation = StartSpot->GetActorRotation();
		InitialControllerRotation.Roll = 0.f;
		NewPlayerController->SetInitialLocationAndRotation(StartSpot->GetActorLocation(), InitialControllerRotation);
		NewPlayerController->StartSpot = StartSpot;
	}
	return FString();
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	if (!NewPlayer)
	{
		return;
	}
	NewPlayer->ClientSetHUD(HUDClass);
	HandleStartingNewPlayer(NewPlayer);
}

void AGameModeBase::HandleStartingNewPlayer(APlayerController* NewPlayer)
{
	if (PlayerCanRestart(NewPlayer))
	{
		RestartPlayer(NewPlayer);
	}
}

bool AGameModeBase::PlayerCanRestart(APlayerController* Player) const
{
	return Player && !Player->IsPendingKillPending();
}

// Pawns

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!NewPlayer || NewPlayer->IsPendingKillPending())
	{
		return;
	}
	RestartPlayerAtPlayerStart(NewPlayer, FindPlayerStart(NewPlayer));
}

void AGameModeBase::RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot)
{
	if (!NewPlayer || NewPlayer->IsPendingKillPending())
	{
		return;
	}
	if (!StartSpot)
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayerAtPlayerStart: Player start not found"));
		return;
	}
	FRotator SpawnRotation = StartSpot->GetActorRotation();
	if (NewPlayer->GetPawn())
	{
		SpawnRotation = NewPlayer->GetPawn()->GetActorRotation();
	}
	else if (GetDefaultPawnClassForController(NewPlayer))
	{
		NewPlayer->SetPawn(SpawnDefaultPawnFor(NewPlayer, StartSpot));
	}
	if (!NewPlayer->GetPawn())
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayer: %s got no pawn"), *NewPlayer->GetName());
		return;
	}
	FinishRestartPlayer(NewPlayer, SpawnRotation);
}

void AGameModeBase::FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation)
{
	NewPlayer->Possess(NewPlayer->GetPawn());
	if (!NewPlayer->GetPawn())
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayer: %s lost its pawn while possessing it"),
		       *NewPlayer->GetName());
		return;
	}
	FRotator NewControllerRotation = StartRotation;
	NewControllerRotation.Roll = 0.f;
	NewPlayer->SetControlRotation(NewControllerRotation);
}

AActor* AGameModeBase::FindPlayerStart(AController* Player, const FString& IncomingName)
{
	UWorld* World = GetWorld();
	if (!IncomingName.IsEmpty())
	{
		const FName IncomingTag(*IncomingName);
		for (ULevel* Level : World->GetLevels())
		{
			for (AActor* Actor : Level->Actors)
			{
				APlayerStart* Start = Cast<APlayerStart>(Actor);
				if (Start && !Start->IsPendingKillPending() && Start->PlayerStartTag == IncomingTag)
				{
					return Start;
				}
			}
		}
	}
	if (Player)
	{
		if (AActor* PreviousStart = Player->StartSpot.Get())
		{
			return PreviousStart;
		}
	}
	if (AActor* BestStart = ChoosePlayerStart(Player))
	{
		return BestStart;
	}
	UE_LOG(LogGameMode, Log, TEXT("FindPlayerStart: no player start; the player starts at the origin"));
	return World->GetWorldSettings();
}

AActor* AGameModeBase::ChoosePlayerStart(AController*)
{
	for (ULevel* Level : GetWorld()->GetLevels())
	{
		for (AActor* Actor : Level->Actors)
		{
			APlayerStart* Start = Cast<APlayerStart>(Actor);
			if (Start && !Start->IsPendingKillPending())
			{
				return Start;
			}
		}
	}
	return nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	// The start's yaw only: a pawn stands upright.
	const FRotator StartRotation(0.f, StartSpot->GetActorRotation().Yaw, 0.f);
	return SpawnDefaultPawnAtTransform(NewPlayer, FTransform(StartRotation, StartSpot->GetActorLocation()));
}

APawn* AGameModeBase::SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
	FActorSpawnParameters Parameters;
	Parameters.Instigator = Instigator;
	Parameters.ObjectFlags = RF_Transient;
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	APawn* ResultPawn = GetWorld()->SpawnActor<APawn>(PawnClass, SpawnTransform, Parameters);
	if (!ResultPawn)
	{
		UE_LOG(LogGameMode, Warning, TEXT("SpawnDefaultPawnAtTransform: Couldn't spawn Pawn of type %s at %s"),
		       PawnClass ? *PawnClass->GetName() : TEXT("NULL"), *SpawnTransform.ToString());
	}
	return ResultPawn;
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController*) const
{
	return DefaultPawnClass;
}
