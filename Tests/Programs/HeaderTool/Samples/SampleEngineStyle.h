#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "SampleTypes.h"
#include "SampleEngineStyle.generated.h"

class UPrimitiveComponent;

/**
 * A component written the way engine headers are: many class words, editor-only blocks,
 * inline bodies and members the header tool must step over.
 */
UCLASS(config = Game, notplaceable, BlueprintType, Blueprintable, Transient, abstract, DefaultToInstanced,
	ClassGroup = (Custom), meta = (BlueprintSpawnableComponent), hidecategories = (Object, LOD),
	showcategories = (Mobility))
class MOXU_API USampleComponent : public UActorComponent
{
	GENERATED_UCLASS_BODY()

	struct FNestedState
	{
		int32 Count = 0;
		float Weights[4] = {0.f, 0.f, 0.f, 0.f};
	};

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sample|Tuning", meta = (ClampMin = "0.0"))
	float Rate = 1.f;

	UPROPERTY(VisibleAnywhere, Instanced)
	class UPrimitiveComponent* Shape;

	UPROPERTY(EditAnywhere)
	TMap<int32, UActorComponent*> Slots;

	UPROPERTY(EditAnywhere)
	TSubclassOf<class UActorComponent> SpawnClass;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, VisibleAnywhere)
	FOnSampleHitEvent OnHit;

	UPROPERTY(EditDefaultsOnly, Config)
	FName ProfileName;

#if WITH_EDITOR
	virtual void PostEditChangeProperty(struct FPropertyChangedEvent& Event) override;
#endif

	UFUNCTION(BlueprintCallable, Category = "Sample")
	virtual void SetRate(float NewRate);

	UFUNCTION(BlueprintPure, Category = "Sample")
	FORCEINLINE float GetRate() const { return Rate; }

	UFUNCTION()
	void HandleHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		FVector NormalImpulse, const FSampleHit& Hit);

	UFUNCTION(BlueprintCallable)
	void GatherSlots(TArray<int32>& OutSlots, UPARAM(ref) TArray<FName>& Names, UPARAM(DisplayName = "Filter") int32 Mask = -1) const;

	virtual void TickComponent(float DeltaTime, enum ELevelTick TickType,
		FActorComponentTickFunction* ThisTickFunction) override;

protected:
	UFUNCTION(BlueprintNativeEvent)
	void OnRateChanged(float OldRate);
	virtual void OnRateChanged_Implementation(float OldRate);

	UFUNCTION(BlueprintImplementableEvent, Category = "Sample")
	UActorComponent* PickSlot(int32 Index, const FString& Reason);

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, meta = (AllowPrivateAccess = "true"))
	ESampleMode Mode;

	FNestedState State;
	void Recount() { State.Count = 0; }
};

UCLASS()
class MOXU_API USampleLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Utilities|String",
		meta = (WorldContext = "WorldContextObject", CallableWithoutWorldContext, Keywords = "log print",
			DisplayName = "Print Sample"))
	static void PrintSample(const UObject* WorldContextObject, const FString& InString = FString(TEXT("Hello")),
		bool bPrintToScreen = true, FLinearColor TextColor = FLinearColor(0.0, 0.66, 1.0), float Duration = 2.f);

	UFUNCTION(BlueprintPure)
	static UClass* PickClass(TSubclassOf<UActorComponent> Preferred, UClass* Fallback);
};
