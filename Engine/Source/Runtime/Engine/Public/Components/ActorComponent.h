#pragma once

// A piece of behaviour an actor owns. Components made in the actor's constructor
// (CreateDefaultSubobject) or at run time (NewObject with the actor as outer) belong to it; the
// world registers them with the actor, or RegisterComponent does it later.
//
//   UMyAbility* Ability = NewObject<UMyAbility>(Character);
//   Ability->RegisterComponent();   // in a running world: InitializeComponent, BeginPlay, tick
//
// Life cycle: OnRegister (joins the world) -> InitializeComponent (when bWantsInitializeComponent,
// once the owner is initialised) -> BeginPlay (with the owner's) -> TickComponent each frame while
// the tick is enabled -> EndPlay -> UninitializeComponent -> OnUnregister.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class ULevel;
class UWorld;

UCLASS(DefaultToInstanced, BlueprintType, Abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Registered with the owner's level when play begins (or when the component registers in a
	// running world).
	FActorComponentTickFunction PrimaryComponentTick;

	// Activate on registration.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bAutoActivate;

	// Registered with its owner's other components; otherwise only by RegisterComponent.
	UPROPERTY()
	bool bAutoRegister;

	// InitializeComponent runs only for components that ask for it.
	bool bWantsInitializeComponent;

	AActor* GetOwner() const { return OwnerPrivate; }
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}
	virtual UWorld* GetWorld() const override;

	bool IsRegistered() const { return bRegistered; }
	bool HasBeenInitialized() const { return bHasBeenInitialized; }
	bool HasBegunPlay() const { return bHasBegunPlay; }

	// Joins the owner's world; see the top of this file.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	// Ends play, unregisters, leaves the owner and marks the component pending kill. Later calls do
	// nothing.
	virtual void DestroyComponent(bool bPromoteChildren = false);

	virtual void InitializeComponent();
	virtual void UninitializeComponent();
	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason EndPlayReason);

	// DeltaTime is the world's delta times the owner's CustomTimeDilation.
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const;
	// Registers (or unregisters) PrimaryComponentTick when it can ever tick.
	virtual void RegisterComponentTickFunctions(bool bRegister);
	void RegisterAllComponentTickFunctions(bool bRegister);

	void Activate(bool bReset = false);
	void Deactivate();
	void SetActive(bool bNewActive, bool bReset = false);
	bool IsActive() const { return bIsActive; }

	// Asks for the render state to be rebuilt (counted, as nothing draws here).
	void MarkRenderStateDirty();
	// How often the render state was marked dirty while registered.
	int32 GetRenderStateDirtyCount() const { return RenderStateDirtyCount; }

	// A scene component computes its world transform; others have none.
	virtual void UpdateComponentToWorld(EUpdateTransformFlags /*UpdateTransformFlags*/ = EUpdateTransformFlags::None,
	                                    ETeleportType /*Teleport*/ = ETeleportType::None)
	{
	}

	virtual void OnComponentCreated();
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

	virtual void PostInitProperties() override;

protected:
	// Joins the world: a subclass calls the base first.
	virtual void OnRegister();
	virtual void OnUnregister();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveEndPlay(EEndPlayReason EndPlayReason);

	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveTick(float DeltaSeconds);

private:
	friend class AActor;

	void ExecuteRegisterEvents();
	void ExecuteUnregisterEvents();
	ULevel* GetComponentLevel() const;

	AActor* OwnerPrivate;
	UWorld* WorldPrivate;
	bool bRegistered;
	bool bHasBeenCreated;
	bool bHasBeenInitialized;
	bool bHasBegunPlay;
	bool bIsActive;
	int32 RenderStateDirtyCount;
};
