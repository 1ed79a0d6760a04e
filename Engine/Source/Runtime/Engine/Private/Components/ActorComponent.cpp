#include "Components/ActorComponent.h"

#include "Engine/LifecycleEvents.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogActorComponent, Log, All);

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (!Target || !Target->IsRegistered() || Target->IsPendingKill())
	{
		return;
	}
	const AActor* Owner = Target->GetOwner();
	const float TimeDilation = Owner ? Owner->CustomTimeDilation : 1.f;
	Target->TickComponent(DeltaTime * TimeDilation, TickType, this);
}

FString FActorComponentTickFunction::DiagnosticMessage()
{
	return Target ? Target->GetFullName() + TEXT("[TickComponent]") : FString(TEXT("<no component>[TickComponent]"));
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	OwnerPrivate = GetTypedOuter<AActor>();
	bAutoRegister = true;
	PrimaryComponentTick.Target = this;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	if (OwnerPrivate)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	if (WorldPrivate)
	{
		return WorldPrivate;
	}
	// Not registered yet: the owner knows.
	return OwnerPrivate && !OwnerPrivate->HasAnyFlags(RF_ClassDefaultObject) ? OwnerPrivate->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	UWorld* OwnerWorld = OwnerPrivate ? OwnerPrivate->GetWorld() : nullptr;
	if (!OwnerWorld)
	{
		UE_LOG(LogActorComponent, Warning, TEXT("RegisterComponent: %s has no owner in a world; not registered."),
		       *GetPathName());
		return;
	}
	RegisterComponentWithWorld(OwnerWorld);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (IsRegistered() || !InWorld || IsPendingKill())
	{
		return;
	}
	AActor* Owner = OwnerPrivate;
	if (Owner && Owner->IsPendingKillPending())
	{
		return;
	}
	if (!bHasBeenCreated)
	{
		OnComponentCreated();
	}
	WorldPrivate = InWorld;
	ExecuteRegisterEvents();

	// In a running world the component catches up with its owner: initialisation, tick, play.
	if (!Owner)
	{
		if (!bHasBeenInitialized && bWantsInitializeComponent)
		{
			InitializeComponent();
		}
		RegisterAllComponentTickFunctions(true);
		return;
	}
	if (!bHasBeenInitialized && bWantsInitializeComponent && Owner->IsActorInitialized())
	{
		InitializeComponent();
	}
	if (Owner->HasActorBegunPlay() || Owner->IsActorBeginningPlay())
	{
		RegisterAllComponentTickFunctions(true);
		if (!bHasBegunPlay)
		{
			BeginPlay();
		}
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	RegisterAllComponentTickFunctions(false);
	ExecuteUnregisterEvents();
	WorldPrivate = nullptr;
}

void UActorComponent::DestroyComponent(bool /*bPromoteChildren*/)
{
	if (IsPendingKill())
	{
		return;
	}
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	if (AActor* Owner = OwnerPrivate)
	{
		Owner->RemoveOwnedComponent(this);
	}
	OnComponentDestroyed(false);
	MarkPendingKill();
}

void UActorComponent::ExecuteRegisterEvents()
{
	if (!bRegistered)
	{
		OnRegister();
		checkf(bRegistered, TEXT("%s failed to route OnRegister: call Super::OnRegister() first."), *GetFullName());
	}
}

void UActorComponent::ExecuteUnregisterEvents()
{
	if (bRegistered)
	{
		OnUnregister();
		checkf(!bRegistered, TEXT("%s failed to route OnUnregister: call Super::OnUnregister()."), *GetFullName());
	}
}

void UActorComponent::OnRegister()
{
	checkf(!IsPendingKill(), TEXT("OnRegister: %s is pending kill"), *GetFullName());
	bRegistered = true;
	UpdateComponentToWorld();
	if (bAutoActivate && (!OwnerPrivate || OwnerPrivate->IsActorInitialized()))
	{
		Activate(true);
	}
}

void UActorComponent::OnUnregister()
{
	bRegistered = false;
}

void UActorComponent::InitializeComponent()
{
	check(bRegistered);
	check(!bHasBeenInitialized);
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	check(bHasBeenInitialized);
	bHasBeenInitialized = false;
}

void UActorComponent::BeginPlay()
{
	check(bRegistered);
	check(!bHasBegunPlay);
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveBeginPlay();
	}
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(EEndPlayReason EndPlayReason)
{
	check(bHasBegunPlay);
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveEndPlay(EndPlayReason);
	}
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*)
{
	if (ShouldFireLifecycleEvents(this))
	{
		ReceiveTick(DeltaTime);
	}
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	if (PrimaryComponentTick.bCanEverTick && !IsTemplate())
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
		return;
	}
	ULevel* Level = GetComponentLevel();
	if (!PrimaryComponentTick.bCanEverTick || IsTemplate() || !Level)
	{
		return;
	}
	PrimaryComponentTick.Target = this;
	PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bStartWithTickEnabled ||
	                                           PrimaryComponentTick.IsTickFunctionEnabled());
	PrimaryComponentTick.ImplicitPrerequisite = OwnerPrivate ? &OwnerPrivate->PrimaryActorTick : nullptr;
	PrimaryComponentTick.RegisterTickFunction(Level);
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	RegisterComponentTickFunctions(bRegister);
}

void UActorComponent::Activate(bool bReset)
{
	if (bReset || !bIsActive)
	{
		SetComponentTickEnabled(true);
		bIsActive = true;
	}
}

void UActorComponent::Deactivate()
{
	if (bIsActive)
	{
		SetComponentTickEnabled(false);
		bIsActive = false;
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::MarkRenderStateDirty()
{
	if (bRegistered)
	{
		++RenderStateDirtyCount;
	}
}

void UActorComponent::OnComponentCreated()
{
	bHasBeenCreated = true;
}

void UActorComponent::OnComponentDestroyed(bool)
{
	bHasBeenCreated = false;
}

ULevel* UActorComponent::GetComponentLevel() const
{
	if (ULevel* Level = OwnerPrivate ? OwnerPrivate->GetLevel() : nullptr)
	{
		return Level;
	}
	return WorldPrivate ? WorldPrivate->PersistentLevel : nullptr;
}
