#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "SampleTypes.generated.h"

class UActorComponent;

UCLASS()
class UOtherThing : public UObject
{
	GENERATED_BODY()
};

UENUM(BlueprintType)
enum class ESampleMode : uint8
{
	VE_Idle UMETA(DisplayName = "Idle"),
	VE_Busy = 3,
	VE_Done, // follows the previous value
	VE_Hex = 0x10 UMETA(Hidden),
};

UENUM()
enum ESampleLegacy : uint8
{
	SL_First,
	SL_Second,
};

USTRUCT(BlueprintType)
struct MOXU_API FSampleHit
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly)
	float Time;

	UPROPERTY()
	FVector Location;

	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	bool IsValidBlockingHit() const { return Time < 1.f; }
};

USTRUCT()
struct FSampleHitWithMode : public FSampleHit
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY(EditAnywhere)
	ESampleMode Mode;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSampleNothing);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSampleClass, TSubclassOf<UActorComponent>, ComponentClass);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSampleMode, ESampleMode, OldMode, ESampleMode, NewMode);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnSampleThree, AActor*, Actor, float, Value, bool, bFlag);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FOnSampleFour, AActor*, A, int32, B, FName, C, FString, D);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FOnSampleHitEvent, UActorComponent*, HitComponent, AActor*, OtherActor,
	UActorComponent*, OtherComp, FVector, NormalImpulse, const FSampleHit &, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FOnSampleOverlap, UActorComponent*, OverlappedComponent, AActor*,
	OtherActor, UActorComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FSampleHit&, SweepResult);
