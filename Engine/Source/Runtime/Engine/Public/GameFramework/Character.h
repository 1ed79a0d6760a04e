#pragma once

// A pawn that walks: a capsule as its root (the "Pawn" collision profile, overlap events on), a
// UCharacterMovementComponent that moves the capsule, and a mesh attached to the capsule.
//
// A subclass changes the components through the object initializer, as with any default subobject:
//   AMyCharacter::AMyCharacter(const FObjectInitializer& ObjectInitializer)
//   	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMyMovement>(ACharacter::CharacterMovementComponentName))

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

UCLASS(config = Game, BlueprintType)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FName CapsuleComponentName;
	static FName CharacterMovementComponentName;
	static FName MeshComponentName;

	// Set by Jump, consumed by the movement component's next update.
	UPROPERTY(BlueprintReadOnly)
	bool bPressedJump;

	UFUNCTION(BlueprintCallable)
	virtual void Jump();

	UFUNCTION(BlueprintCallable)
	virtual void StopJumping();

	UFUNCTION(BlueprintPure)
	UCapsuleComponent* GetCapsuleComponent() const;

	UFUNCTION(BlueprintPure)
	UCharacterMovementComponent* GetCharacterMovement() const;

	UFUNCTION(BlueprintPure)
	USkeletalMeshComponent* GetMesh() const;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCapsuleComponent* CapsuleComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCharacterMovementComponent* CharacterMovement;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USkeletalMeshComponent* Mesh;
};
