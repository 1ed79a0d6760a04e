#pragma once

// A movement component that moves a pawn: it reads the movement input the pawn gathered
// (APawn::AddMovementInput) once per update.

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;

UCLASS(abstract)
class ENGINE_API UPawnMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

	// Adds to the pawn's pending movement input (world space, any length).
	UFUNCTION(BlueprintCallable)
	virtual void AddInputVector(FVector WorldVector, bool bForce = false);

	UFUNCTION(BlueprintPure)
	FVector GetPendingInputVector() const;

	// Returns the pending input and clears it.
	UFUNCTION(BlueprintCallable)
	virtual FVector ConsumeInputVector();

	UFUNCTION(BlueprintPure)
	APawn* GetPawnOwner() const;

protected:
	// The pawn that owns the updated component.
	UPROPERTY(Transient)
	APawn* PawnOwner;
};
