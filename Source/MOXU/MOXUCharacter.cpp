#include "MOXUCharacter.h"
#include <cstdlib>
#include "BaseAbilityComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Kismet/KismetMathLibrary.h"
#include "Kismet/KismetSystemLibrary.h"

namespace
{
// Squared length below which a direction is left as it is instead of being scaled to unit length.
constexpr float DirectionTolerance = 1.e-8f;

// A turn of the dropped ability's launch offset per unit of a 15-bit random integer: 360 / 32767.
constexpr float DropAngleDegreesPerUnit = 0.01098666f;

// Abilities are dropped along a random 15-bit angle, as the C runtime of the game's home platform draws
// it; other runtimes give wider values, so keep the upper 15 bits.
int32 RandomDropAngleUnits()
{
	static_assert(RAND_MAX >= 32767, "rand() must give at least 15 bits");
	return int32(unsigned(std::rand()) / ((unsigned(RAND_MAX) + 1u) / 32768u));
}
}

AMOXUCharacter::AMOXUCharacter()
    : Super(FObjectInitializer::Get()), LastFlightHit(1.f), MaxAbilitiesNum(4), PunchCooldownTimer(0.f),
      PunchCooldownTotalTime(0.3f)
{
	GetCapsuleComponent()->InitCapsuleSize(42.f, 96.f);

	BaseTurnRate = 45.f;
	BaseLookUpRate = 45.f;
	bUseControllerRotationPitch = false;
	bUseControllerRotationYaw = false;
	bUseControllerRotationRoll = false;

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->bOrientRotationToMovement = true;
	Movement->RotationRate = FRotator(0.f, 720.f, 0.f);
	Movement->JumpZVelocity = 600.f;
	Movement->AirControl = 0.5f;

	PunchArrow = CreateOptionalDefaultSubobject<UArrowComponent>(TEXT("PunchArrow"));
	if (PunchArrow)
	{
		PunchArrow->SetupAttachment(RootComponent);
	}

	MinRotationRate = 45.f;
	MaxRotationRate = 2000.f;
	bCanMove = true;
	PunchMovementSpeedModifier = 0.4f;
	MovementSpeedModifier = 1.f;
	AbilityMovementSpeedModifier = 1.f;
	CurrentPostFlightSpeedMod = 1.f;
	PostPunchMoveSpeedModifier = 0.25f;
	PostSuccessfulPunchMoveSpeedModifier = 0.6f;
	PostFlightSpeedModRecoverySpeed = 1.f;
	PostKnockMoveSpeedModifier = 0.f;
	PostKnockbackStunDuration = 0.3f;
	PunchLoadingTime = 0.f;
	PunchLoadingTimeMax = 1.5f;
	bIsPunchFullyLoaded = false;
	PunchMinDistance = 50.f;
	PunchMaxDistance = 1000.f;
	KnockBackDistance = 150.f;
	PunchFlightMaxSpeed = 2000.f;
	PunchFlightMinSpeed = 1000.f;
	KnockBackMinDist = 100.f;
	KnockBackMaxDist = 450.f;
	KnockBackMinSpeed = 1000.f;
	KnockBackMaxSpeed = 2000.f;
	bIsStunned = false;
	PunchArrowMinLength = 0.625f;
	PunchArrowMaxLength = 12.5f;
	PunchDistToArrowLengthMod = 80.f;
	bIsOnPunchCooldown = false;
	PunchLoadingProgress = 0.f;
	LastDeltaSeconds = 0.f;
	PunchArrowHideCountdown = 0;
	bKeepPunchArrowVisible = false;
	FlightGeneration = 0;
}

void AMOXUCharacter::BeginPlay()
{
	Super::BeginPlay();

	if (PunchArrow)
	{
		PunchArrow->SetHiddenInGame(true, true);
	}

	// The arrow's length stays proportional to the distance the punch will fly.
	PunchArrowMaxLength = PunchMaxDistance / PunchDistToArrowLengthMod;
	PunchArrowMinLength = PunchMinDistance / PunchDistToArrowLengthMod;

	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->OnComponentHit.AddUniqueDynamic(this, &AMOXUCharacter::OnPlayerHit);
	}

	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		SavedGravityScale = Movement->GravityScale;
	}
}

void AMOXUCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);

	LastDeltaSeconds = DeltaSeconds;
	MovementSpeedModifier = 1.f;

	UpdatePunchLoading();
	UpdateMovement();
	UpdateFlight();
	UpdatePunchArrow();
}

void AMOXUCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	check(PlayerInputComponent);

	PlayerInputComponent->BindAction("BaseAttack", IE_Pressed, this, &AMOXUCharacter::BaseAttackPressed);
	PlayerInputComponent->BindAction("BaseAttack", IE_Released, this, &AMOXUCharacter::BaseAttackReleased);

	PlayerInputComponent->BindAction("ActionSlot1", IE_Pressed, this, &AMOXUCharacter::PressAbility1);
	PlayerInputComponent->BindAction("ActionSlot2", IE_Pressed, this, &AMOXUCharacter::PressAbility2);
	PlayerInputComponent->BindAction("ActionSlot3", IE_Pressed, this, &AMOXUCharacter::PressAbility3);
	PlayerInputComponent->BindAction("ActionSlot4", IE_Pressed, this, &AMOXUCharacter::PressAbility4);

	PlayerInputComponent->BindAction("ActionSlot1", IE_Released, this, &AMOXUCharacter::ReleaseAbility1);
	PlayerInputComponent->BindAction("ActionSlot2", IE_Released, this, &AMOXUCharacter::ReleaseAbility2);
	PlayerInputComponent->BindAction("ActionSlot3", IE_Released, this, &AMOXUCharacter::ReleaseAbility3);
	PlayerInputComponent->BindAction("ActionSlot4", IE_Released, this, &AMOXUCharacter::ReleaseAbility4);

	PlayerInputComponent->BindAxis("MoveForward", this, &AMOXUCharacter::MoveForward);
	PlayerInputComponent->BindAxis("MoveRight", this, &AMOXUCharacter::MoveRight);
}

void AMOXUCharacter::OnPlayerHit(UPrimitiveComponent* /*HitComponent*/, AActor* /*OtherActor*/,
                                 UPrimitiveComponent* /*OtherComp*/, FVector /*NormalImpulse*/,
                                 const FHitResult& /*Hit*/)
{
}

// ---------------------------------------------------------------------------------------------------------------
// Input, movement and character state

void AMOXUCharacter::BaseAttackPressed()
{
	bIsHoldingPunchButton = true;
}

void AMOXUCharacter::BaseAttackReleased()
{
	bIsHoldingPunchButton = false;
}

void AMOXUCharacter::MoveForward(float Value)
{
	MovementInputVector.X = Value;
}

void AMOXUCharacter::MoveRight(float Value)
{
	MovementInputVector.Y = Value;
}

void AMOXUCharacter::TurnAtRate(float Rate)
{
	const UWorld* World = GetWorld();
	AddControllerYawInput(Rate * BaseTurnRate * (World ? World->GetDeltaSeconds() : 0.f));
}

void AMOXUCharacter::LookUpAtRate(float Rate)
{
	const UWorld* World = GetWorld();
	AddControllerPitchInput(Rate * BaseLookUpRate * (World ? World->GetDeltaSeconds() : 0.f));
}

void AMOXUCharacter::UpdateMovement()
{
	if (!bCanMove || bIsStunned)
	{
		return;
	}

	RecoverPostFlightSpeedMod();

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (!Movement)
	{
		return;
	}

	// World-space input: MoveForward drives X and MoveRight Y, whatever the camera does.
	const bool bHasInput = FMath::Abs(MovementInputVector.X) > 1.e-8f || FMath::Abs(MovementInputVector.Y) > 1.e-8f;
	if (bHasInput)
	{
		AddMovementInput(MovementInputVector,
		                 AbilityMovementSpeedModifier * MovementSpeedModifier * CurrentPostFlightSpeedMod, false);
		PunchDirection = MovementInputVector;
	}

	const bool bFalling = Movement->IsFalling();

	// Turn faster the further the character has to turn toward its input.
	const float DesiredYaw = UKismetMathLibrary::MakeRotFromX(MovementInputVector).Yaw;
	const USceneComponent* Root = GetRootComponent();
	const float ActorYaw = Root ? Root->GetComponentRotation().Yaw : 0.f;
	float TurnAngle = DesiredYaw - ActorYaw;
	if (TurnAngle > 180.f)
	{
		TurnAngle -= 360.f;
	}
	else if (TurnAngle < -180.f)
	{
		TurnAngle += 360.f;
	}
	const float TurnFraction = FMath::Clamp(FMath::Abs(TurnAngle) / 180.f, 0.f, 1.f);
	Movement->RotationRate = FRotator(0.f, MinRotationRate + (MaxRotationRate - MinRotationRate) * TurnFraction, 0.f);

	if (bFalling)
	{
		SetCharacterState(EMOXUCharacterState::VE_Falling);
	}
	else if (bHasInput)
	{
		SetCharacterState(EMOXUCharacterState::VE_Running);
	}
	else
	{
		SetCharacterState(EMOXUCharacterState::VE_Idle);
	}
}

void AMOXUCharacter::RecoverPostFlightSpeedMod()
{
	CurrentPostFlightSpeedMod = UKismetMathLibrary::FInterpTo_Constant(CurrentPostFlightSpeedMod, 1.f, LastDeltaSeconds,
	                                                                   PostFlightSpeedModRecoverySpeed);
}

void AMOXUCharacter::SetCharacterState(EMOXUCharacterState NewState)
{
	if (NewState == CharacterState)
	{
		return;
	}
	const EMOXUCharacterState OldState = CharacterState;
	CharacterState = NewState;
	OnCharacterStateChanged(OldState, NewState);
	if (OnCharacterStateChangedEvent.IsBound())
	{
		OnCharacterStateChangedEvent.Broadcast(OldState, NewState);
	}
}

bool AMOXUCharacter::IsPunching()
{
	return PunchingState == EPunchingState::VE_Punching;
}

void AMOXUCharacter::RotateToFaceOvertime(FRotator InTargetRotation, float DeltaSeconds)
{
	FaceRotation(InTargetRotation, DeltaSeconds);
}

bool AMOXUCharacter::HasCarriedAbilities() const
{
	return CarriedAbilities.Num() > 0;
}

void AMOXUCharacter::ResetMovementInput()
{
	MovementInputVector = FVector::ZeroVector;
	bIsHoldingPunchButton = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Punch loading, punch arrow and cooldown

void AMOXUCharacter::UpdatePunchLoading()
{
	UpdatePunchCooldown();

	switch (PunchingState)
	{
		case EPunchingState::VE_NotPunching:
			if (bIsHoldingPunchButton && !bIsOnPunchCooldown)
			{
				StartLoadingPunch();
			}
			break;
		case EPunchingState::VE_LoadingPunch:
			ContinueLoadingPunch();
			break;
		case EPunchingState::VE_Punching:
			// The flight runs in UpdateFlight.
			break;
	}
}

void AMOXUCharacter::UpdatePunchCooldown()
{
	if (!bIsOnPunchCooldown)
	{
		return;
	}
	PunchCooldownTimer -= LastDeltaSeconds;
	if (PunchCooldownTimer <= 0.f)
	{
		PunchCooldownTimer = PunchCooldownTotalTime;
		bIsOnPunchCooldown = false;
	}
}

void AMOXUCharacter::StartLoadingPunch()
{
	PunchingState = EPunchingState::VE_LoadingPunch;
	PunchLoadingTime = 0.f;
	bIsPunchFullyLoaded = false;
	// Every load starts empty: a release in the next frame throws the shortest punch, not the previous one.
	PunchLoadingProgress = 0.f;
	ShowPunchArrow();
	OnStartedLoadingPunch();
}

void AMOXUCharacter::ContinueLoadingPunch()
{
	if (!bIsHoldingPunchButton)
	{
		StopLoadingPunch();
		StartPunching();
		return;
	}

	if (!bIsPunchFullyLoaded)
	{
		PunchLoadingTime += LastDeltaSeconds;
		if (PunchLoadingTime >= PunchLoadingTimeMax)
		{
			PunchLoadingTime = PunchLoadingTimeMax;
			bIsPunchFullyLoaded = true;
		}
		PunchLoadingProgress = PunchLoadingTime / PunchLoadingTimeMax;
	}
	MovementSpeedModifier *= PunchMovementSpeedModifier;
}

void AMOXUCharacter::StopLoadingPunch()
{
	PunchingState = EPunchingState::VE_NotPunching;
	ReleasePunchArrow();
}

void AMOXUCharacter::ShowPunchArrow()
{
	UpdatePunchArrow();
	bKeepPunchArrowVisible = true;
	if (PunchArrow)
	{
		PunchArrow->SetHiddenInGame(false, true);
	}
}

void AMOXUCharacter::ReleasePunchArrow()
{
	bKeepPunchArrowVisible = false;
	// Keeps the arrow up for the frame of the release.
	PunchArrowHideCountdown = 1;
	if (PunchArrow)
	{
		PunchArrow->ArrowSize = 1.f;
		PunchArrow->MarkRenderStateDirty();
	}
}

void AMOXUCharacter::UpdatePunchArrow()
{
	if (!PunchArrow)
	{
		return;
	}
	PunchArrow->ArrowSize = PunchArrowMinLength +
	                        (PunchArrowMaxLength - PunchArrowMinLength) * FMath::Clamp(PunchLoadingProgress, 0.f, 1.f);
	PunchArrow->MarkRenderStateDirty();
	UpdatePunchArrowVisibility();
}

void AMOXUCharacter::UpdatePunchArrowVisibility()
{
	if (bKeepPunchArrowVisible)
	{
		return;
	}
	if (PunchArrowHideCountdown > 0)
	{
		--PunchArrowHideCountdown;
	}
	else if (PunchArrow)
	{
		PunchArrow->SetHiddenInGame(true, true);
	}
}

void AMOXUCharacter::StartPunching()
{
	if (PunchingState == EPunchingState::VE_Punching)
	{
		return;
	}
	PunchingState = EPunchingState::VE_Punching;
	bCanMove = false;
	ResetMovementInput();

	// The punch goes where the character faces, not where the input points.
	PunchDirection = GetActorForwardVector();
	const float Distance =
	    PunchMinDistance + (PunchMaxDistance - PunchMinDistance) * FMath::Clamp(PunchLoadingProgress, 0.f, 1.f);

	OnCurrentFlightEndedEvent.Clear();
	OnCurrentFlightEndedEvent.AddDynamic(this, &AMOXUCharacter::StopPunching);
	StartFlight(PunchDirection, Distance, PunchFlightMinSpeed, PunchFlightMaxSpeed, PunchMinDistance, PunchMaxDistance);

	OnStartedPunching();
}

void AMOXUCharacter::PunchInstantly(FVector punchDir, float Distance)
{
	punchDir.Normalize(DirectionTolerance);

	PunchingState = EPunchingState::VE_Punching;
	bCanMove = false;
	ResetMovementInput();
	PunchDirection = punchDir;

	OnCurrentFlightEndedEvent.Clear();
	OnCurrentFlightEndedEvent.AddDynamic(this, &AMOXUCharacter::StopPunching);
	StartFlight(PunchDirection, Distance, PunchFlightMinSpeed, PunchFlightMaxSpeed, PunchMinDistance, PunchMaxDistance);
}

void AMOXUCharacter::StopPunching()
{
	CurrentPostFlightSpeedMod = PostPunchMoveSpeedModifier;
	PunchingState = EPunchingState::VE_NotPunching;
	bCanMove = true;

	OnStoppedPunching();

	if (bFlightGotHit)
	{
		HandlePunchHit(LastFlightHit.GetComponent(), LastFlightHit, LastFlightHit.GetActor(), bIsPunchFullyLoaded,
		               FlightDistToTravel, PunchLoadingProgress, PunchDirection.GetSafeNormal());
		// Any blocking hit counts, a wall as well as a character.
		CurrentPostFlightSpeedMod = PostSuccessfulPunchMoveSpeedModifier;
	}

	StartPunchCooldown();
}

void AMOXUCharacter::StartPunchCooldown()
{
	PunchCooldownTimer = PunchCooldownTotalTime;
	bIsOnPunchCooldown = true;
}

// ---------------------------------------------------------------------------------------------------------------
// Flights

void AMOXUCharacter::StartFlight(FVector Direction, float Distance, float MinSpeed, float MaxSpeed,
                                 float MinSpeedDistance, float MaxSpeedDistance)
{
	FlightDirection = Direction;
	FlightDistToTravel = Distance;
	FlightMinSpeed = MinSpeed;
	FlightMaxSpeed = MaxSpeed;
	FlightMinSpeedDistance = MinSpeedDistance;
	FlightMaxSpeedDistance = MaxSpeedDistance;
	bIsFlying = true;
	++FlightGeneration;

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (!Movement)
	{
		return;
	}
	Movement->bOrientRotationToMovement = false;
	Movement->GravityScale = 0.f;
	// Lift off the floor so the flight's first sweep does not start on it.
	Movement->MoveUpdatedComponent(FVector(0.f, 0.f, 5.f), GetActorQuat(), false, nullptr,
	                               ETeleportType::TeleportPhysics);
	Movement->SetMovementMode(MOVE_Flying, 0);
}

void AMOXUCharacter::UpdateFlight()
{
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (!bIsFlying || !Movement)
	{
		return;
	}

	bFlightGotHit = false;
	const float DistanceLeft = FlightDistToTravel;
	if (DistanceLeft <= 0.f)
	{
		EndFlight();
		return;
	}

	FVector Direction = FlightDirection;
	Direction.Normalize(DirectionTolerance);

	// Full speed while far from the end, slowing down toward it.
	DistFlightTravelSpeedMod = UKismetMathLibrary::MapRangeClamped(
	    DistanceLeft, FlightMinSpeedDistance, FlightMaxSpeedDistance, FlightMinSpeed / FlightMaxSpeed, 1.f);
	const float Step = DistFlightTravelSpeedMod * FlightMaxSpeed * LastDeltaSeconds;
	const float Move = FMath::Min(Step, DistanceLeft);
	const bool bLastStep = Step >= DistanceLeft;

	FHitResult Hit(1.f);
	Movement->MoveUpdatedComponent(Direction * Move, GetActorQuat(), true, &Hit, ETeleportType::None);
	// The whole planned step counts, also when the sweep stopped short of it.
	FlightDistToTravel -= Move;

	if (Hit.bBlockingHit)
	{
		bFlightGotHit = true;
		LastFlightHit = Hit;
		EndFlight();
	}
	else if (bLastStep)
	{
		EndFlight();
	}
}

void AMOXUCharacter::EndFlight()
{
	bIsFlying = false;

	// The end handler may start a new flight on this character (a mutual punch knocks the puncher back from
	// inside StopPunching; content may punch again from OnStoppedPunching). That flight keeps its binding and
	// its flying mode: only a flight that really ended is wound down.
	const uint32 EndingFlight = FlightGeneration;
	if (OnCurrentFlightEndedEvent.IsBound())
	{
		OnCurrentFlightEndedEvent.Broadcast();
	}
	if (FlightGeneration != EndingFlight)
	{
		return;
	}

	OnCurrentFlightEndedEvent.Clear();
	if (UCharacterMovementComponent* Movement = GetCharacterMovement())
	{
		Movement->bOrientRotationToMovement = true;
		Movement->GravityScale = SavedGravityScale;
		Movement->SetMovementMode(MOVE_Walking, 0);
	}
}

void AMOXUCharacter::HandlePunchHit(UPrimitiveComponent* OtherComp, const FHitResult& Hit, AActor* OtherActor,
                                    bool FullyCharged, float DistanceLeft, float PunchLoadProgress, FVector PunchDir)
{
	if (OtherActor)
	{
		// Two punches meeting: this character takes the other's punch first, natively.
		AMOXUCharacter* OtherCharacter = Cast<AMOXUCharacter>(OtherActor);
		if (OtherCharacter && OtherCharacter->PunchingState == EPunchingState::VE_Punching)
		{
			GotPunched_Implementation(OtherCharacter, FHitResult(1.f), OtherCharacter->bIsPunchFullyLoaded, 0.f,
			                          OtherCharacter->PunchLoadingProgress, OtherCharacter->PunchDirection);
		}

		if (OtherActor->GetClass()->ImplementsInterface(UPunchable::StaticClass()))
		{
			IPunchable::Execute_GotPunched(OtherActor, this, Hit, FullyCharged, DistanceLeft, PunchLoadProgress,
			                               PunchDir.GetSafeNormal());
		}
	}

	OnPunchedSomething(OtherActor, OtherComp);
}

// ---------------------------------------------------------------------------------------------------------------
// Being punched, knock-back and stun

bool AMOXUCharacter::GotPunched_Implementation(AMOXUCharacter* CharacterPunching, const FHitResult& Hit,
                                               bool /*FullyCharged*/, float /*DistanceLeft*/, float PunchLoadProgress,
                                               FVector PunchDir)
{
	OnGotPunchedEvent.Broadcast(CharacterPunching, Hit, PunchLoadProgress, PunchDir);

	if (!bCanBeDamaged)
	{
		return false;
	}

	UKismetSystemLibrary::PrintString(this, TEXT("Ouch!"), true, false, FLinearColor(0.f, 0.66f, 1.f, 1.f), 2.f);

	// Not clamped: a load outside 0..1 extrapolates.
	const float Distance = KnockBackMinDist + (KnockBackMaxDist - KnockBackMinDist) * PunchLoadProgress;
	StartBeingKnockedBack(PunchDir, Distance, true);
	return true;
}

void AMOXUCharacter::StartBeingKnockedBack(FVector KnockBackDir, float InKnockBackDistance, bool ForceKnockback)
{
	if (!bCanBeDamaged || (!ForceKnockback && CharacterState == EMOXUCharacterState::VE_Knocked))
	{
		return;
	}

	bCanMove = false;
	Stun(1.f);
	KnockBackDir.Normalize(DirectionTolerance);
	StopLoadingPunch();
	SetCharacterState(EMOXUCharacterState::VE_Knocked);

	OnCurrentFlightEndedEvent.Clear();
	OnCurrentFlightEndedEvent.AddDynamic(this, &AMOXUCharacter::StopBeingKnockedBack);
	StartFlight(KnockBackDir, InKnockBackDistance, KnockBackMinSpeed, KnockBackMaxSpeed, KnockBackMinDist,
	            KnockBackMaxDist);

	OnKnockedBackEvent.Broadcast();

	if (HasCarriedAbilities())
	{
		DropLastAbility(GetRandomDropOffset());
	}
}

void AMOXUCharacter::StopBeingKnockedBack()
{
	SetCharacterState(EMOXUCharacterState::VE_Idle);
	CurrentPostFlightSpeedMod = PostKnockMoveSpeedModifier;
	bCanMove = true;
	Stun(PostKnockbackStunDuration);
}

void AMOXUCharacter::Stun(float Duration)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}

	bIsStunned = true;
	ResetMovementInput();
	PunchingState = EPunchingState::VE_NotPunching;

	// Replaces a pending stun timer: the stun now ends Duration from here, sooner or later than before.
	if (Duration > 0.f)
	{
		World->GetTimerManager().SetTimer(StunTimerHandle, this, &AMOXUCharacter::UnStun, Duration, false, -1.f);
	}

	OnStunned(Duration);
	OnStunnedEvent.Broadcast();
}

void AMOXUCharacter::UnStun()
{
	ClearStunTimer();
	bIsStunned = false;
	OnUnStunned();
	OnUnStunnedEvent.Broadcast();
}

void AMOXUCharacter::ClearStunTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(StunTimerHandle);
		StunTimerHandle.Invalidate();
	}
}

FVector AMOXUCharacter::GetRandomDropOffset() const
{
	const float AngleDeg = float(RandomDropAngleUnits()) * DropAngleDegreesPerUnit;
	// Not of unit length: the offset is 100 * sqrt(2) long.
	return FVector(1.f, 1.f, 0.f).RotateAngleAxis(AngleDeg, FVector(0.f, 0.f, 1.f)) * 100.f;
}

void AMOXUCharacter::DropLastAbility(const FVector& LaunchTarget)
{
	if (CarriedAbilities.Num() == 0)
	{
		return;
	}
	UBaseAbilityComponent* Ability = CarriedAbilities.Last();
	if (!Ability)
	{
		return;
	}

	// The component stays registered and keeps ticking; content hands out a new one through the pickable.
	TSubclassOf<UBaseAbilityComponent> AbilityClass = Ability->GetClass();
	SpawnPickableAbility(AbilityClass, LaunchTarget);
	OnAbilityDropedEvent.Broadcast(AbilityClass);
	CarriedAbilities.RemoveAt(CarriedAbilities.Num() - 1);
	CarriedAbilitiesMap.Remove(Ability->AbilitySlotNo);
}

// ---------------------------------------------------------------------------------------------------------------
// Ability slots

bool AMOXUCharacter::CanPickupAbility() const
{
	return CarriedAbilities.Num() < MaxAbilitiesNum;
}

void AMOXUCharacter::PickupAbility(TSubclassOf<UBaseAbilityComponent> Ability)
{
	if (!CanPickupAbility())
	{
		return;
	}
	UClass* AbilityClass = Ability.Get();
	if (!AbilityClass || !AbilityClass->IsChildOf(UBaseAbilityComponent::StaticClass()))
	{
		return;
	}

	UBaseAbilityComponent* NewAbility = NewObject<UBaseAbilityComponent>(this, AbilityClass);
	if (!NewAbility)
	{
		return;
	}
	NewAbility->RegisterComponent();
	CarriedAbilities.Add(NewAbility);
	OnAbilityPickedEvent.Broadcast(Ability);
	// Read after registration: a slot number set in the ability's own BeginPlay decides its key.
	CarriedAbilitiesMap.Add(NewAbility->AbilitySlotNo, NewAbility);
}

void AMOXUCharacter::PressAbilityInSlot(int32 SlotNo)
{
	UBaseAbilityComponent** Ability = CarriedAbilitiesMap.Find(SlotNo);
	if (Ability && *Ability)
	{
		(*Ability)->OnAbilityPressed(this);
	}
}

void AMOXUCharacter::ReleaseAbilityInSlot(int32 SlotNo)
{
	UBaseAbilityComponent** Ability = CarriedAbilitiesMap.Find(SlotNo);
	if (Ability && *Ability)
	{
		(*Ability)->OnAbilityReleased(this);
	}
}

void AMOXUCharacter::PressAbility1()
{
	PressAbilityInSlot(1);
}

void AMOXUCharacter::PressAbility2()
{
	PressAbilityInSlot(2);
}

void AMOXUCharacter::PressAbility3()
{
	PressAbilityInSlot(3);
}

void AMOXUCharacter::PressAbility4()
{
	PressAbilityInSlot(4);
}

void AMOXUCharacter::ReleaseAbility1()
{
	ReleaseAbilityInSlot(1);
}

void AMOXUCharacter::ReleaseAbility2()
{
	ReleaseAbilityInSlot(2);
}

void AMOXUCharacter::ReleaseAbility3()
{
	ReleaseAbilityInSlot(3);
}

void AMOXUCharacter::ReleaseAbility4()
{
	ReleaseAbilityInSlot(4);
}
