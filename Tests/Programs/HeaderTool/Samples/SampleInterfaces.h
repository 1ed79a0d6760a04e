#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "SampleTypes.h"
#include "SampleInterfaces.generated.h"

class ASampleTarget;

// Native event with a result: implementers provide Strike_Implementation.
UINTERFACE(MinimalAPI, Blueprintable)
class UStrikeable : public UInterface
{
	GENERATED_BODY()
};

class MOXU_API IStrikeable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Combat")
	bool Strike(ASampleTarget* Striker, const FSampleHit& Hit, float Strength);
};

// Content-only events.
UINTERFACE(Blueprintable)
class UAlertable : public UInterface
{
	GENERATED_UINTERFACE_BODY()
};

class IAlertable
{
	GENERATED_IINTERFACE_BODY()

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable)
	void Alert(const FSampleHit& Where, bool bLoud);

	UFUNCTION(BlueprintImplementableEvent)
	int32 CountAlerts() const;
};

UCLASS()
class MOXU_API ASampleTarget : public AActor, public IStrikeable
{
	GENERATED_BODY()

public:
	virtual bool Strike_Implementation(ASampleTarget* Striker, const FSampleHit& Hit, float Strength) override;
};
