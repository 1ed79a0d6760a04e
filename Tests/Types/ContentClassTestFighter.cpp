#include "ContentClassTestFighter.h"

#include "Components/ArrowComponent.h"

AContentClassTestFighter::AContentClassTestFighter()
{
	PunchArrow = CreateDefaultSubobject<UArrowComponent>(TEXT("Arrow"));
	RootComponent = PunchArrow;
	PunchMaxDistance = 1000.f;
	MaxAbilities = 2;
	Health = 100.f;
	Stamina = 50.f;
	GuardOffset = FVector(1.f, 2.f, 3.f);
	Moves.Add(TEXT("Jab"));
}

int32 AContentClassTestFighter::ScorePunch_Implementation(float Distance)
{
	++NativeScoreCalls;
	return int32(Distance / 100.f);
}

void AContentClassTestFighter::Stun(float Duration)
{
	OnStunned(Duration);
	OnStunnedEvent.Broadcast(Duration);
}

float AContentClassTestFighter::GetHealthFraction() const
{
	return Health / 100.f;
}

void AContentClassTestFighter::NotForContent() {}

bool AContentClassTestFighter::TakeHit_Implementation(AActor* Attacker, float Strength, const FVector& Direction)
{
	(void)Attacker;
	(void)Direction;
	LastNativeHitStrength = Strength;
	Health -= Strength;
	return Strength > 0.f;
}

void AContentClassTestFighter::Recover()
{
	OnRecoveredEvent.Broadcast(0.f);
}
