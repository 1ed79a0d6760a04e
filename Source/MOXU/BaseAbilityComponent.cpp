#include "BaseAbilityComponent.h"
#include "MOXUCharacter.h"

UBaseAbilityComponent::UBaseAbilityComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	Cooldown = 0.5f;
	AbilitySlotNo = -1;
}

void UBaseAbilityComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UBaseAbilityComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                          FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	if (bIsOnCooldown)
	{
		float TimeLeft = CurrentCooldownTime - DeltaTime;
		// A Cooldown lowered during the countdown cuts it short; NaN ends it.
		TimeLeft = TimeLeft >= 0.f ? FMath::Min(TimeLeft, Cooldown) : 0.f;
		CurrentCooldownTime = TimeLeft;
		if (!(TimeLeft > 0.f))
		{
			bIsOnCooldown = false;
		}
	}

	if (AMOXUCharacter* Character = Cast<AMOXUCharacter>(GetOwner()))
	{
		OnAbilityUpdate(Character, DeltaTime);
	}
}

void UBaseAbilityComponent::OnAbilityPressed(AMOXUCharacter* Owner)
{
	if (bIsPressed || bIsOnCooldown)
	{
		return;
	}
	bIsPressed = true;
	OnAbilityPressedBP(Owner);
}

void UBaseAbilityComponent::OnAbilityReleased(AMOXUCharacter* Owner)
{
	if (!bIsPressed || bIsOnCooldown)
	{
		return;
	}
	bIsPressed = false;
	OnAbilityReleasedBP(Owner);
	// After the event: a Cooldown that content sets there applies to this very cooldown.
	StartCooldown();
}

void UBaseAbilityComponent::OnAbilityInterrupted()
{
	if (!bIsPressed || bIsOnCooldown)
	{
		return;
	}
	CurrentCooldownTime = Cooldown;
	bIsPressed = false;
	bIsOnCooldown = true;
	OnAbilityInterruptedBP();
}

void UBaseAbilityComponent::OnAbilityUpdate(AMOXUCharacter* Owner, float DeltaSeconds)
{
	OnAbilityUpdateBP(Owner, DeltaSeconds);
}

void UBaseAbilityComponent::OnAbilityPickup(AMOXUCharacter* Owner)
{
	OnAbilityPickupBP(Owner);
}

void UBaseAbilityComponent::OnAbilityDrop(AMOXUCharacter* Owner)
{
	OnAbilityDropBP(Owner);
}

void UBaseAbilityComponent::Interrupt()
{
	OnAbilityInterrupted();
}

void UBaseAbilityComponent::StartCooldown()
{
	CurrentCooldownTime = Cooldown;
	bIsOnCooldown = true;
}
