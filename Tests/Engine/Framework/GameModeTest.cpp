// The game mode base: its default classes, and a local player joining: controller, HUD, player
// state, and a default pawn at a player start.

#include "Components/SphereComponent.h"
#include "Engine/Engine.h"
#include "Fixture/WorldFixture.h"
#include "FrameworkTestPawn.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/SpectatorPawn.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
class FGameModeTest : public FWorldFixture
{
protected:
	// The game mode classes come from these, not from the project's config.
	void SetUp() override
	{
		FWorldFixture::SetUp();
		World->GetWorldSettings()->DefaultGameMode = AGameModeBase::StaticClass();
	}
};

TEST_F(FGameModeTest, DefaultClassesAreTheEngines)
{
	const AGameModeBase* Defaults = GetDefault<AGameModeBase>();
	EXPECT_EQ(Defaults->DefaultPawnClass.Get(), ADefaultPawn::StaticClass());
	EXPECT_EQ(Defaults->PlayerControllerClass.Get(), APlayerController::StaticClass());
	EXPECT_EQ(Defaults->HUDClass.Get(), AHUD::StaticClass());
	EXPECT_EQ(Defaults->GameStateClass.Get(), AGameStateBase::StaticClass());
	EXPECT_EQ(Defaults->PlayerStateClass.Get(), APlayerState::StaticClass());
	EXPECT_EQ(Defaults->SpectatorClass.Get(), ASpectatorPawn::StaticClass());
	EXPECT_TRUE(AGameModeBase::StaticClass()->HasAnyClassFlags(CLASS_NotPlaceable | CLASS_Transient));
	EXPECT_TRUE(AGameModeBase::StaticClass()->HasAnyClassFlags(CLASS_Config));
}

TEST_F(FGameModeTest, TheLocalPlayerGetsADefaultPawnAtThePlayerStart)
{
	APlayerStart* Start = SpawnActor<APlayerStart>(FVector(100.f, 200.f, 92.f), FRotator(20.f, 90.f, 10.f));
	APlayerController* Controller = StartPlayer();
	ASSERT_NE(Controller, nullptr);

	AGameModeBase* GameMode = World->GetAuthGameMode();
	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(World->GetGameState(), GameMode->GameState);
	ASSERT_NE(GameMode->GameState, nullptr);
	EXPECT_EQ(GameMode->GameState->GameModeClass.Get(), AGameModeBase::StaticClass());

	EXPECT_TRUE(Controller->IsLocalController());
	EXPECT_EQ(World->GetFirstPlayerController(), Controller);
	EXPECT_EQ(Controller->StartSpot.Get(), Start);
	ASSERT_NE(Controller->GetHUD(), nullptr);
	EXPECT_EQ(Controller->GetHUD()->PlayerOwner, Controller);
	ASSERT_NE(Controller->PlayerState, nullptr);
	EXPECT_TRUE(GameMode->GameState->PlayerArray.Contains(Controller->PlayerState));

	ADefaultPawn* Pawn = Cast<ADefaultPawn>(Controller->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_EQ(Pawn->PlayerState, Controller->PlayerState);
	EXPECT_TRUE(Pawn->HasActorBegunPlay());
	EXPECT_VECTOR_NEAR(Pawn->GetActorLocation(), FVector(100.f, 200.f, 92.f), 1e-3f);
	// The pawn takes the start's yaw only; the control rotation its pitch too.
	EXPECT_ROTATOR_NEAR(Pawn->GetActorRotation(), FRotator(0.f, 90.f, 0.f), 1e-3f);
	EXPECT_ROTATOR_NEAR(Controller->GetControlRotation(), FRotator(20.f, 90.f, 0.f), 1e-3f);
	EXPECT_EQ(Pawn->GetRootComponent(), Pawn->GetCollisionComponent());
	EXPECT_FLOAT_EQ(Pawn->GetCollisionComponent()->GetUnscaledSphereRadius(), 35.f);

	EXPECT_EQ(UGameplayStatics::GetPlayerController(Pawn, 0), Controller);
	EXPECT_EQ(UGameplayStatics::GetPlayerPawn(Pawn, 0), Pawn);
	EXPECT_EQ(UGameplayStatics::GetGameMode(Pawn), GameMode);
}

TEST_F(FGameModeTest, WithoutPlayerStartThePawnStartsAtTheOrigin)
{
	APlayerController* Controller = StartPlayer();
	ASSERT_NE(Controller, nullptr);
	ASSERT_NE(Controller->GetPawn(), nullptr);
	EXPECT_VECTOR_NEAR(Controller->GetPawn()->GetActorLocation(), FVector::ZeroVector, 1e-4f);
	EXPECT_EQ(Controller->StartSpot.Get(), World->GetWorldSettings());
}

TEST_F(FGameModeTest, PlayerStartsAreFoundByTagAndDefaultPawnClassIsHonoured)
{
	SpawnActor<APlayerStart>(FVector(0.f, 0.f, 0.f));
	APlayerStart* Tagged = SpawnActor<APlayerStart>(FVector(500.f, 0.f, 0.f));
	Tagged->PlayerStartTag = TEXT("Arena");

	FString Error;
	ASSERT_TRUE(World->SetGameMode(FString(), Error)) << *Error;
	AGameModeBase* GameMode = World->GetAuthGameMode();
	EXPECT_EQ(GameMode->FindPlayerStart(nullptr, TEXT("Arena")), Tagged);
	EXPECT_NE(GameMode->FindPlayerStart(nullptr), Tagged);

	GameMode->DefaultPawnClass = AFrameworkTestPawn::StaticClass();
	APlayerController* Controller = World->SpawnPlayActor(FString(), Error);
	ASSERT_NE(Controller, nullptr) << *Error;
	AFrameworkTestPawn* Pawn = Cast<AFrameworkTestPawn>(Controller->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	// Possessed by the local player: its input is bound.
	EXPECT_EQ(Pawn->SetupCount, 1);
}

TEST_F(FGameModeTest, TheProjectDefaultGameModeComesFromTheEngineIni)
{
	World->GetWorldSettings()->DefaultGameMode = nullptr;
	const FString Section = TEXT("/Script/EngineSettings.GameMapsSettings");
	FConfigFile* EngineIni = GConfig->FindConfigFile(GEngineIni);
	ASSERT_NE(EngineIni, nullptr);
	FString Saved;
	const bool bHadValue = EngineIni->GetString(*Section, TEXT("GlobalDefaultGameMode"), Saved);

	EngineIni->SetString(*Section, TEXT("GlobalDefaultGameMode"), TEXT("/Script/Engine.NoSuchGameMode"));
	FString Error;
	EXPECT_FALSE(World->SetGameMode(FString(), Error));
	EXPECT_TRUE(Error.Contains(TEXT("GlobalDefaultGameMode=/Script/Engine.NoSuchGameMode"))) << *Error;
	EXPECT_EQ(World->GetAuthGameMode(), nullptr);

	EngineIni->SetString(*Section, TEXT("GlobalDefaultGameMode"), TEXT("/Script/Engine.GameModeBase"));
	Error.Reset();
	EXPECT_TRUE(World->SetGameMode(FString(), Error)) << *Error;
	ASSERT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AGameModeBase::StaticClass());

	EngineIni->SetString(*Section, TEXT("GlobalDefaultGameMode"), bHadValue ? Saved : FString());
}
} // namespace
