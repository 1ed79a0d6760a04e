#include "FrameworkTestComponent.h"

#include "GameFramework/Actor.h"

UFrameworkTestComponent::UFrameworkTestComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
}

void UFrameworkTestComponent::Write(const TCHAR* What) const
{
	if (Log)
	{
		const AActor* Owner = GetOwner();
		Log->Add((Owner ? Owner->GetName() + TEXT(".") : FString()) + GetName() + TEXT(".") + What);
	}
}

void UFrameworkTestComponent::OnRegister()
{
	Super::OnRegister();
	Write(TEXT("OnRegister"));
}

void UFrameworkTestComponent::OnUnregister()
{
	Write(TEXT("OnUnregister"));
	Super::OnUnregister();
}

void UFrameworkTestComponent::InitializeComponent()
{
	Super::InitializeComponent();
	Write(TEXT("InitializeComponent"));
}

void UFrameworkTestComponent::BeginPlay()
{
	Super::BeginPlay();
	Write(TEXT("BeginPlay"));
}

void UFrameworkTestComponent::EndPlay(EEndPlayReason EndPlayReason)
{
	Write(TEXT("EndPlay"));
	Super::EndPlay(EndPlayReason);
}

void UFrameworkTestComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                            FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++TickCount;
	LastDeltaTime = DeltaTime;
	Write(TEXT("TickComponent"));
}

void UFrameworkTestComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	++UpdateTransformCount;
	LastUpdateTransformFlags = UpdateTransformFlags;
}
