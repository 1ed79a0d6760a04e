#pragma once

// An actor for the framework tests: it writes what happens to it ("Name.BeginPlay", "Name.Tick",
// "Name.EndPlay", "Name.TimerA", ...) to a log the test owns, in order.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "FrameworkTestActor.generated.h"

UCLASS()
class AFrameworkTestActor : public AActor
{
	GENERATED_BODY()

public:
	AFrameworkTestActor();

	TArray<FString>* Log = nullptr;
	int32 TickCount = 0;
	float LastDeltaSeconds = 0.f;
	EEndPlayReason LastEndPlayReason = EEndPlayReason::Quit;
	// Runs at the end of Tick.
	TFunction<void(AFrameworkTestActor&)> OnTick;

	int32 TimerACalls = 0;
	int32 TimerBCalls = 0;
	// Runs at the end of TimerA.
	TFunction<void(AFrameworkTestActor&)> OnTimerA;

	void TimerA();
	void TimerB();

	// A handler for OnDestroyed of other actors.
	TArray<FString> DestroyedActors;
	UFUNCTION()
	void HandleDestroyed(AActor* DestroyedActor);

	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(EEndPlayReason EndPlayReason) override;

protected:
	virtual void BeginPlay() override;

private:
	void Write(const TCHAR* What) const;
};
