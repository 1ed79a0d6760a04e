#pragma once

// A scene component for the framework tests: it writes its life cycle and ticks to its owner's log
// ("Owner.Component.TickComponent", ...) and counts transform updates.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "FrameworkTestComponent.generated.h"

UCLASS()
class UFrameworkTestComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UFrameworkTestComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TArray<FString>* Log = nullptr;
	int32 TickCount = 0;
	float LastDeltaTime = 0.f;
	int32 UpdateTransformCount = 0;
	EUpdateTransformFlags LastUpdateTransformFlags = EUpdateTransformFlags::None;

	virtual void InitializeComponent() override;
	virtual void BeginPlay() override;
	virtual void EndPlay(EEndPlayReason EndPlayReason) override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType,
	                           FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

private:
	void Write(const TCHAR* What) const;
};
