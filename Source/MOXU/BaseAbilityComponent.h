#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "BaseAbilityComponent.generated.h"

class AMOXUCharacter;

// Base of the abilities a character carries in its action slots. The native side runs the input cycle
// (idle, pressed, on cooldown) and the cooldown countdown; content subclasses say what the ability does
// by implementing the BP events, each fired by the native step of the same name.
UCLASS(ClassGroup = (Custom), Blueprintable, meta = (BlueprintSpawnableComponent))
class MOXU_API UBaseAbilityComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBaseAbilityComponent();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Ability")
	bool bIsPressed;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Ability")
	bool bIsOnCooldown;

	// Seconds of cooldown after a release or an interruption; also caps the time left.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ability")
	float Cooldown;

	// Action slot (1 to 4) whose press and release reach this ability; -1 reaches none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ability")
	int32 AbilitySlotNo;

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Ability")
	float CurrentCooldownTime;

public:
	UFUNCTION()
	virtual void OnAbilityPressed(AMOXUCharacter* Owner);

	UFUNCTION()
	virtual void OnAbilityReleased(AMOXUCharacter* Owner);

	UFUNCTION()
	virtual void OnAbilityInterrupted();

	UFUNCTION()
	virtual void OnAbilityUpdate(AMOXUCharacter* Owner, float DeltaSeconds);

	UFUNCTION()
	virtual void OnAbilityPickup(AMOXUCharacter* Owner);

	UFUNCTION()
	virtual void OnAbilityDrop(AMOXUCharacter* Owner);

	// Cuts a press short; goes through the virtual so that a native override runs.
	UFUNCTION(BlueprintCallable, Category = "Ability")
	void Interrupt();

	void StartCooldown();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType,
	                           FActorComponentTickFunction* ThisTickFunction) override;

protected:
	virtual void BeginPlay() override;

	UFUNCTION(BlueprintImplementableEvent, Category = "Ability")
	void OnAbilityPressedBP(AMOXUCharacter* Owner);

	UFUNCTION(BlueprintImplementableEvent, Category = "Ability")
	void OnAbilityReleasedBP(AMOXUCharacter* Owner);

	UFUNCTION(BlueprintImplementableEvent, Category = "Ability")
	void OnAbilityInterruptedBP();

	UFUNCTION(BlueprintImplementableEvent, Category = "Ability")
	void OnAbilityUpdateBP(AMOXUCharacter* Owner, float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent, Category = "Ability")
	void OnAbilityPickupBP(AMOXUCharacter* Owner);

	UFUNCTION(BlueprintImplementableEvent, Category = "Ability")
	void OnAbilityDropBP(AMOXUCharacter* Owner);
};
