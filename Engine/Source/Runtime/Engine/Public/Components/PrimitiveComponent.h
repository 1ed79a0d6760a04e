#pragma once

// A scene component that takes part in collision: it has collision settings (a profile, an object
// type, a response per channel), a body in the world's FPhysScene while registered (when it has a
// shape), swept moves that stop at the first blocking hit, hit events, and overlap events with the
// components it starts and stops overlapping.
//
//   Box->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
//   Box->OnComponentBeginOverlap.AddDynamic(this, &AMyTrigger::OnEnter);
//   Capsule->OnComponentHit.AddDynamic(this, &AMyPawn::OnHit);
//
// A pair of components overlaps when both generate overlap events and the weaker of their responses
// to each other's object type is Overlap; it blocks when that response is Block.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CollisionShape.h"
#include "Engine/EngineTypes.h"
#include "PhysicsEngine/BodyInstance.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class FPhysScene;
class UPrimitiveComponent;
struct FCollisionQueryFilter;

// clang-format off
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);
// clang-format on

// One current overlap of a component: the other component, as a hit result.
struct ENGINE_API FOverlapInfo
{
	bool bFromSweep = false;
	FHitResult OverlapInfo;

	FOverlapInfo() = default;
	explicit FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex = INDEX_NONE);

	int32 GetBodyIndex() const { return OverlapInfo.Item; }
	UPrimitiveComponent* GetComponent() const { return OverlapInfo.GetComponent(); }
};

UCLASS()
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Overlap events need this on both components of the pair.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bGenerateOverlapEvents;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FBodyInstance BodyInstance;

	// Each blocking hit of a move, on the moving component and on the one it hit.
	UPROPERTY(BlueprintAssignable)
	FComponentHitSignature OnComponentHit;

	UPROPERTY(BlueprintAssignable)
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable)
	FComponentEndOverlapSignature OnComponentEndOverlap;

	// Collision settings. Each change re-evaluates this component's overlaps when it is registered.

	// Applies a named profile; an unknown name logs a warning and changes nothing.
	UFUNCTION(BlueprintCallable)
	void SetCollisionProfileName(FName InCollisionProfileName);

	UFUNCTION(BlueprintPure)
	FName GetCollisionProfileName() const;

	UFUNCTION(BlueprintCallable)
	void SetCollisionEnabled(ECollisionEnabled NewType);

	UFUNCTION(BlueprintPure)
	ECollisionEnabled GetCollisionEnabled() const;

	UFUNCTION(BlueprintCallable)
	void SetCollisionObjectType(ECollisionChannel Channel);

	UFUNCTION(BlueprintPure)
	ECollisionChannel GetCollisionObjectType() const;

	UFUNCTION(BlueprintCallable)
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);

	UFUNCTION(BlueprintCallable)
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);

	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);

	// The response queries see: Ignore everywhere while collision queries are disabled.
	UFUNCTION(BlueprintPure)
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;

	const FCollisionResponseContainer& GetCollisionResponseToChannels() const;

	UFUNCTION(BlueprintCallable)
	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);

	UFUNCTION(BlueprintPure)
	bool GetGenerateOverlapEvents() const;

	bool IsCollisionEnabled() const;
	bool IsQueryCollisionEnabled() const;

	// Overlaps

	UFUNCTION(BlueprintPure)
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;

	UFUNCTION(BlueprintPure)
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors) const;

	UFUNCTION(BlueprintPure)
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;

	UFUNCTION(BlueprintPure)
	bool IsOverlappingActor(const AActor* Other) const;

	const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }

	// Finds what this component overlaps now and fires begin and end overlap events, on both
	// sides, for the pairs that changed.
	void UpdateOverlaps();

	// Ends every overlap of this component.
	void ClearComponentOverlaps(bool bDoNotifies = true, bool bSkipNotifySelf = false);

	// Shape and body

	// The shape of this component's body at its world scale; a line (no body) for a primitive
	// without geometry.
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.f) const;

	// Whether this component has a body in its world's collision scene.
	bool HasValidPhysicsBody() const;

	// How the two respond to each other: the weaker of A's response to B's object type and B's
	// response to A's.
	static ECollisionResponse GetPairResponse(const UPrimitiveComponent* A, const UPrimitiveComponent* B);

	FPhysScene* GetPhysicsScene() const;

	// How this component's own moves see other bodies: its object type as the channel, its
	// responses, and nothing of its own actor.
	FCollisionQueryFilter GetMoveQueryFilter() const;

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
	virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
	                               EMoveComponentFlags MoveFlags, ETeleportType Teleport) override;

	// The body follows a change of shape (size); overlaps are re-evaluated when asked.
	void UpdateCollisionShape(bool bUpdateOverlaps = true);

	// A collision setting changed: re-evaluate overlaps.
	void OnCollisionSettingsChanged();

private:
	void BeginComponentOverlap(UPrimitiveComponent* Other, bool bDoNotifies);
	void EndComponentOverlap(UPrimitiveComponent* Other, bool bDoNotifies, bool bSkipNotifySelf);
	int32 FindOverlapIndex(const UPrimitiveComponent* Other) const;
	// Whether this component, as it stands, should overlap Other.
	bool ShouldOverlap(const UPrimitiveComponent* Other) const;
	// Applies a profile that content named but that was not applied yet.
	void ApplyPendingProfile();

	TArray<FOverlapInfo> OverlappingComponents;
	// Counts UpdateOverlaps runs, so that one interrupted by a nested run (from a handler) stops.
	uint32 OverlapUpdateSerial = 0;
};
