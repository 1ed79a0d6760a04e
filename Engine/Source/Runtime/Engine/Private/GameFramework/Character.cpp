#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"

FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;

	CapsuleComponent = ObjectInitializer.CreateDefaultSubobject<UCapsuleComponent>(this, CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.f, 88.f);
	CapsuleComponent->SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
	CapsuleComponent->bGenerateOverlapEvents = true;
	RootComponent = CapsuleComponent;

	CharacterMovement =
	    ObjectInitializer.CreateDefaultSubobject<UCharacterMovementComponent>(this, CharacterMovementComponentName);
	if (CharacterMovement)
	{
		CharacterMovement->UpdatedComponent = CapsuleComponent;
	}

	Mesh = ObjectInitializer.CreateOptionalDefaultSubobject<USkeletalMeshComponent>(this, MeshComponentName);
	if (Mesh)
	{
		Mesh->SetupAttachment(CapsuleComponent);
		Mesh->SetCollisionProfileName(FName(TEXT("CharacterMesh")));
		Mesh->bGenerateOverlapEvents = false;
	}
}

void ACharacter::Jump()
{
	bPressedJump = true;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
}

UCapsuleComponent* ACharacter::GetCapsuleComponent() const
{
	return CapsuleComponent;
}

UCharacterMovementComponent* ACharacter::GetCharacterMovement() const
{
	return CharacterMovement;
}

USkeletalMeshComponent* ACharacter::GetMesh() const
{
	return Mesh;
}
