#pragma once

// An actor for collision tests: it records, in order, the hit and overlap events its primitives and
// the actor itself receive.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "CollisionTestActor.generated.h"

class UPrimitiveComponent;

UCLASS()
class ACollisionTestActor : public AActor
{
	GENERATED_BODY()

public:
	// "BeginOverlap <other actor>", "EndOverlap <other actor>", "Hit <other actor>",
	// "ActorBeginOverlap <other actor>", "ActorEndOverlap <other actor>", "ActorHit <other actor>".
	TArray<FString> Events;
	TArray<FHitResult> Hits;
	// Destroys this actor from inside its first begin-overlap handler.
	bool bDestroyOnBeginOverlap = false;

	// Records the component events of Component (one of this actor's).
	void ListenTo(UPrimitiveComponent* Component);

	int32 CountEvents(const FString& Event) const;

	UFUNCTION()
	void HandleBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor,
	                        UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
	                        const FHitResult& SweepResult);

	UFUNCTION()
	void HandleEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	                      int32 OtherBodyIndex);

	UFUNCTION()
	void HandleHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	               FVector NormalImpulse, const FHitResult& Hit);

	virtual void NotifyActorBeginOverlap(AActor* OtherActor) override;
	virtual void NotifyActorEndOverlap(AActor* OtherActor) override;
	virtual void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	                       FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
	                       const FHitResult& Hit) override;
};
