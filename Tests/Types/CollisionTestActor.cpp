#include "CollisionTestActor.h"

#include "Components/PrimitiveComponent.h"

namespace
{
FString NameOf(const AActor* Actor)
{
	return Actor ? Actor->GetName() : FString(TEXT("None"));
}
} // namespace

void ACollisionTestActor::ListenTo(UPrimitiveComponent* Component)
{
	Component->OnComponentBeginOverlap.AddDynamic(this, &ACollisionTestActor::HandleBeginOverlap);
	Component->OnComponentEndOverlap.AddDynamic(this, &ACollisionTestActor::HandleEndOverlap);
	Component->OnComponentHit.AddDynamic(this, &ACollisionTestActor::HandleHit);
}

int32 ACollisionTestActor::CountEvents(const FString& Event) const
{
	int32 Count = 0;
	for (const FString& Recorded : Events)
	{
		Count += Recorded == Event ? 1 : 0;
	}
	return Count;
}

void ACollisionTestActor::HandleBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
                                             UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/,
                                             bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	Events.Add(TEXT("BeginOverlap ") + NameOf(OtherActor));
	if (bDestroyOnBeginOverlap)
	{
		bDestroyOnBeginOverlap = false;
		Destroy();
	}
}

void ACollisionTestActor::HandleEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor,
                                           UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
	Events.Add(TEXT("EndOverlap ") + NameOf(OtherActor));
}

void ACollisionTestActor::HandleHit(UPrimitiveComponent* /*HitComponent*/, AActor* OtherActor,
                                    UPrimitiveComponent* /*OtherComp*/, FVector /*NormalImpulse*/,
                                    const FHitResult& Hit)
{
	Events.Add(TEXT("Hit ") + NameOf(OtherActor));
	Hits.Add(Hit);
}

void ACollisionTestActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
	Super::NotifyActorBeginOverlap(OtherActor);
	Events.Add(TEXT("ActorBeginOverlap ") + NameOf(OtherActor));
}

void ACollisionTestActor::NotifyActorEndOverlap(AActor* OtherActor)
{
	Super::NotifyActorEndOverlap(OtherActor);
	Events.Add(TEXT("ActorEndOverlap ") + NameOf(OtherActor));
}

void ACollisionTestActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
                                    bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
                                    const FHitResult& Hit)
{
	Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
	Events.Add(TEXT("ActorHit ") + NameOf(Other));
}
