#pragma once

// The content-class tests' native parent, a fighter in miniature: properties under each edit and
// Blueprint rule, a component behind a Visible reference, events of both kinds, functions public,
// protected and hidden from content, delegates that content may bind, broadcast, or neither, and a
// natively implemented interface.

#include "CoreMinimal.h"
#include "ContentClassTestHittable.h"
#include "GameFramework/Actor.h"
#include "ContentClassTestFighter.generated.h"

class UArrowComponent;

UENUM()
enum class EContentClassTestStance : uint8
{
	VE_Idle,
	VE_Guard,
	VE_Lunge,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnContentClassTestStunned, float, Duration);

UCLASS(config = Game)
class AContentClassTestFighter : public AActor, public IContentClassTestHittable
{
	GENERATED_BODY()

public:
	AContentClassTestFighter();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UArrowComponent* PunchArrow;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PunchMaxDistance;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
	int32 MaxAbilities;

	UPROPERTY(EditInstanceOnly)
	FName SpawnTag;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float Health;

	UPROPERTY(EditAnywhere)
	EContentClassTestStance Stance;

	UPROPERTY(EditAnywhere)
	FVector GuardOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FName> Moves;

	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> ProjectileClass;

	UPROPERTY(BlueprintReadWrite)
	AActor* Rival;

	UPROPERTY()
	int32 Secret;

	UPROPERTY(BlueprintAssignable, BlueprintCallable)
	FOnContentClassTestStunned OnStunnedEvent;

	UPROPERTY(BlueprintAssignable)
	FOnContentClassTestStunned OnRecoveredEvent;

	UPROPERTY()
	FOnContentClassTestStunned OnInternalEvent;

	// What the native bodies saw.
	int32 NativeScoreCalls;
	float LastNativeHitStrength;

	UFUNCTION(BlueprintImplementableEvent)
	void OnStunned(float Duration);

	UFUNCTION(BlueprintImplementableEvent)
	float RateThreat(AActor* Other, const FVector& Where) const;

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 ScorePunch(float Distance);

	UFUNCTION(BlueprintCallable)
	void Stun(float Duration);

	UFUNCTION(BlueprintPure)
	float GetHealthFraction() const;

	UFUNCTION()
	void NotForContent();

	virtual bool TakeHit_Implementation(AActor* Attacker, float Strength, const FVector& Direction) override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Stamina;

	UFUNCTION(BlueprintCallable)
	void Recover();
};
