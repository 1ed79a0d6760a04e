#pragma once
#include "GameFramework/Actor.h"
#include "Sample.generated.h"

class UOtherThing;
UENUM(BlueprintType)
enum class ESampleState : uint8 { VE_Off, VE_On };

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSampleChanged, ESampleState, OldState, float, Amount);

UCLASS()
class MOXU_API ASample : public AActor, public IEngineNotified
{
	GENERATED_BODY()
public:
	UPROPERTY(BlueprintAssignable) FOnSampleChanged OnSampleChangedEvent;
	UPROPERTY(EditAnywhere, BlueprintReadOnly) TArray<UOtherThing*> Things;
	UFUNCTION(BlueprintCallable) bool Toggle(float Amount);
	UFUNCTION(BlueprintImplementableEvent) void OnToggled(ESampleState NewState);
	UFUNCTION(BlueprintNativeEvent) int32 Score(const FVector& Where) const;
protected:
	UPROPERTY(EditDefaultsOnly) float Speed;
};
