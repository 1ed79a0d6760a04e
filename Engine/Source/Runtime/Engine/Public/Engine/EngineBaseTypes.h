#pragma once

// Tick functions and the enums that ticking and input share.
//
// An object that ticks owns an FTickFunction (AActor::PrimaryActorTick,
// UActorComponent::PrimaryComponentTick). Set what it is allowed to do in the constructor:
//
//   PrimaryActorTick.bCanEverTick = true;        // without this the function is never registered
//   PrimaryActorTick.bStartWithTickEnabled = false;
//   PrimaryActorTick.TickGroup = TG_PostPhysics;
//   PrimaryActorTick.bHighPriority = true;       // first among the functions of its group
//
// The engine registers it with the owner's level when play begins; from then on
// SetTickFunctionEnable switches it on and off. Each frame the world runs the groups in order;
// inside a group the high-priority functions go first, then the others, each set in the order it
// was registered. A function runs after its prerequisites of the same group (AddPrerequisite), and
// a component's tick runs right after its owner's actor tick.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class FTickTaskLevel;
class FTickTaskManager;
class UActorComponent;
class ULevel;
class UObject;

enum ETickingGroup : uint8
{
	// Start of the frame: what physics produced last frame.
	TG_PrePhysics = 0,
	TG_StartPhysics = 1,
	// Beside the simulation: data of either frame.
	TG_DuringPhysics = 2,
	TG_EndPhysics = 3,
	// The simulation of this frame is complete.
	TG_PostPhysics = 4,
	// After the camera update; the world's timers have run.
	TG_PostUpdateWork = 5,
	TG_MAX = 6
};

enum ELevelTick
{
	// Only time moves on.
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3
};

enum EInputEvent : uint8
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5
};

struct FTickFunction;

// A tick function that must have run (in the same tick group) before the one that lists it. It is
// followed only while the object that owns it lives.
struct ENGINE_API FTickPrerequisite
{
	TWeakObjectPtr<UObject> PrerequisiteObject;
	FTickFunction* PrerequisiteTickFunction = nullptr;

	FTickPrerequisite() = default;
	FTickPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
	    : PrerequisiteObject(TargetObject), PrerequisiteTickFunction(&TargetTickFunction)
	{
	}

	FTickFunction* Get() const { return PrerequisiteObject.IsValid(true) ? PrerequisiteTickFunction : nullptr; }

	bool operator==(const FTickPrerequisite& Other) const
	{
		return PrerequisiteObject == Other.PrerequisiteObject &&
		       PrerequisiteTickFunction == Other.PrerequisiteTickFunction;
	}
};

struct ENGINE_API FTickFunction
{
public:
	// The group this function runs in.
	ETickingGroup TickGroup = TG_PrePhysics;
	// Runs in frames ticked with LEVELTICK_PauseTick as well.
	bool bTickEvenWhenPaused = false;
	// Without it the function is never registered.
	bool bCanEverTick = false;
	// The state registration leaves it in.
	bool bStartWithTickEnabled = true;
	bool bAllowTickOnDedicatedServer = true;
	// Runs before the normal-priority functions of its group.
	bool bHighPriority = false;

	FTickFunction() = default;
	virtual ~FTickFunction();
	FTickFunction(const FTickFunction&) = delete;
	FTickFunction& operator=(const FTickFunction&) = delete;

	// Adds this function to the level's list, after those registered before it. Registering twice
	// does nothing.
	void RegisterTickFunction(ULevel* Level);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return TickTaskLevel != nullptr; }

	// Registration enables the function when bStartWithTickEnabled is set or it was enabled before.
	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const { return bEnabled; }

	// This runtime has no prerequisite chains to raise with it: it sets bHighPriority.
	void SetPriorityIncludingPrerequisites(bool bInHighPriority);

	void AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	void RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	const TArray<FTickPrerequisite>& GetPrerequisites() const { return Prerequisites; }

	// DeltaTime is the world's delta of the frame (scaled by the world's time dilation).
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;
	// Names what ticks, for messages.
	virtual FString DiagnosticMessage() = 0;

private:
	friend class FTickTaskLevel;
	friend class FTickTaskManager;
	friend class UActorComponent;

	bool bEnabled = false;
	FTickTaskLevel* TickTaskLevel = nullptr;
	// Slot in the level's list, which keeps registration order.
	int32 RegistrationIndex = INDEX_NONE;
	// The frame this function last ran in (frames count from 1).
	uint64 TickedFrame = 0;
	TArray<FTickPrerequisite> Prerequisites;
	// A function to run first when it ticks in the same group: the owner's actor tick, for a
	// component. Not followed when that function lists this one as its own prerequisite.
	FTickFunction* ImplicitPrerequisite = nullptr;
	// The registered functions whose ImplicitPrerequisite this is (an actor's components), in
	// registration order: they run right after it.
	TArray<FTickFunction*> ImplicitDependents;
	// Functions of this frame that wait for this one to run.
	TArray<FTickFunction*> WaitingDependents;
};

struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;

	// Ticks the actor with DeltaTime scaled by its CustomTimeDilation.
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	virtual FString DiagnosticMessage() override;
};

struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;

	// Ticks the component with DeltaTime scaled by its owner's CustomTimeDilation.
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
	virtual FString DiagnosticMessage() override;
};
