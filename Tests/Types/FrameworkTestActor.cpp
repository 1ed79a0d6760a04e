#include "FrameworkTestActor.h"

AFrameworkTestActor::AFrameworkTestActor()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AFrameworkTestActor::Write(const TCHAR* What) const
{
	if (Log)
	{
		Log->Add(GetName() + TEXT(".") + What);
	}
}

void AFrameworkTestActor::BeginPlay()
{
	Write(TEXT("BeginPlay"));
	Super::BeginPlay();
}

void AFrameworkTestActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++TickCount;
	LastDeltaSeconds = DeltaSeconds;
	Write(TEXT("Tick"));
	if (OnTick)
	{
		OnTick(*this);
	}
}

void AFrameworkTestActor::EndPlay(EEndPlayReason EndPlayReason)
{
	LastEndPlayReason = EndPlayReason;
	Write(TEXT("EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void AFrameworkTestActor::TimerA()
{
	++TimerACalls;
	Write(TEXT("TimerA"));
	if (OnTimerA)
	{
		OnTimerA(*this);
	}
}

void AFrameworkTestActor::TimerB()
{
	++TimerBCalls;
	Write(TEXT("TimerB"));
}

void AFrameworkTestActor::HandleDestroyed(AActor* DestroyedActor)
{
	DestroyedActors.Add(DestroyedActor ? DestroyedActor->GetName() : FString(TEXT("None")));
}
