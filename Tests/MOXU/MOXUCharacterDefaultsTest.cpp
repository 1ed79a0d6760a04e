#include "MOXUTestSupport.h"

namespace
{
class MOXUCharacterDefaultsTest : public FMOXUTest
{
protected:
	AMOXUCharacter* DefaultObject() const { return GetMutableDefault<AMOXUCharacter>(); }
};

struct FFloatDefault
{
	const TCHAR* Name;
	float Value;
};

// Every float tunable with the value a fresh character starts with.
const FFloatDefault FloatDefaults[] = {
    {TEXT("BaseTurnRate"), 45.f},
    {TEXT("BaseLookUpRate"), 45.f},
    {TEXT("PunchLoadingProgress"), 0.f},
    {TEXT("MinRotationRate"), 45.f},
    {TEXT("MaxRotationRate"), 2000.f},
    {TEXT("PunchMovementSpeedModifier"), 0.4f},
    {TEXT("MovementSpeedModifier"), 1.f},
    {TEXT("AbilityMovementSpeedModifier"), 1.f},
    {TEXT("CurrentPostFlightSpeedMod"), 1.f},
    {TEXT("PostPunchMoveSpeedModifier"), 0.25f},
    {TEXT("PostSuccessfulPunchMoveSpeedModifier"), 0.6f},
    {TEXT("PostFlightSpeedModRecoverySpeed"), 1.f},
    {TEXT("PostKnockMoveSpeedModifier"), 0.f},
    {TEXT("PostKnockbackStunDuration"), 0.3f},
    {TEXT("PunchLoadingTime"), 0.f},
    {TEXT("PunchLoadingTimeMax"), 1.5f},
    {TEXT("PunchMinDistance"), 50.f},
    {TEXT("PunchMaxDistance"), 1000.f},
    {TEXT("KnockBackDistance"), 150.f},
    {TEXT("PunchFlightMaxSpeed"), 2000.f},
    {TEXT("PunchFlightMinSpeed"), 1000.f},
    {TEXT("FlightDistToTravel"), 0.f},
    {TEXT("FlightMaxSpeed"), 0.f},
    {TEXT("FlightMinSpeed"), 0.f},
    {TEXT("FlightMaxSpeedDistance"), 0.f},
    {TEXT("FlightMinSpeedDistance"), 0.f},
    {TEXT("DistFlightTravelSpeedMod"), 0.f},
    {TEXT("KnockBackMinDist"), 100.f},
    {TEXT("KnockBackMaxDist"), 450.f},
    {TEXT("KnockBackMinSpeed"), 1000.f},
    {TEXT("KnockBackMaxSpeed"), 2000.f},
    {TEXT("PunchArrowMinLength"), 0.625f},
    {TEXT("PunchArrowMaxLength"), 12.5f},
    {TEXT("PunchDistToArrowLengthMod"), 80.f},
    {TEXT("PunchCooldownTimer"), 0.f},
    {TEXT("PunchCooldownTotalTime"), 0.3f},
};

struct FBoolDefault
{
	const TCHAR* Name;
	bool Value;
};

const FBoolDefault BoolDefaults[] = {
    {TEXT("bIsHoldingPunchButton"), false}, {TEXT("bIsFlying"), false},     {TEXT("bCanMove"), true},
    {TEXT("bIsPunchFullyLoaded"), false},   {TEXT("bFlightGotHit"), false}, {TEXT("bIsStunned"), false},
    {TEXT("bIsOnPunchCooldown"), false},
};

// Both the class default object and a spawned character hold the same values.
void ExpectFreshCharacter(AMOXUCharacter* Character)
{
	for (const FFloatDefault& Default : FloatDefaults)
	{
		EXPECT_FLOAT_EQ(Field<float>(Character, Default.Name), Default.Value) << Default.Name;
	}
	for (const FBoolDefault& Default : BoolDefaults)
	{
		EXPECT_EQ(Field<bool>(Character, Default.Name), Default.Value) << Default.Name;
	}
	EXPECT_EQ(Field<int32>(Character, TEXT("MaxAbilitiesNum")), 4);
	EXPECT_EQ(Field<EMOXUCharacterState>(Character, TEXT("CharacterState")), EMOXUCharacterState::VE_Idle);
	EXPECT_EQ(Field<EPunchingState>(Character, TEXT("PunchingState")), EPunchingState::VE_NotPunching);
	EXPECT_EQ(Character->PunchDirection, FVector::ZeroVector);
	EXPECT_EQ(Field<FVector>(Character, TEXT("MovementInputVector")), FVector::ZeroVector);
	EXPECT_EQ(Field<FRotator>(Character, TEXT("TargetRotation")), FRotator::ZeroRotator);
	EXPECT_EQ(Field<AActor*>(Character, TEXT("LastPunchedActor")), nullptr);
	EXPECT_EQ(Field<UPrimitiveComponent*>(Character, TEXT("LastPunchedComponent")), nullptr);
	const FHitResult& LastHit = Field<FHitResult>(Character, TEXT("LastFlightHit"));
	EXPECT_EQ(LastHit.Time, 1.f);
	EXPECT_FALSE(LastHit.bBlockingHit);
	EXPECT_EQ(LastHit.GetActor(), nullptr);

	EXPECT_TRUE(Character->CarriedAbilities.IsEmpty());
	EXPECT_EQ(Character->CarriedAbilitiesMap.Num(), 0);
	EXPECT_FALSE(Character->StunTimerHandle.IsValid());
	EXPECT_FALSE(Character->OnCharacterStateChangedEvent.IsBound());
	EXPECT_FALSE(Character->OnAbilityPickedEvent.IsBound());
	EXPECT_FALSE(Character->OnAbilityDropedEvent.IsBound());
	EXPECT_FALSE(Character->OnStunnedEvent.IsBound());
	EXPECT_FALSE(Character->OnUnStunnedEvent.IsBound());
	EXPECT_FALSE(Character->OnGotPunchedEvent.IsBound());
	EXPECT_FALSE(Character->OnKnockedBackEvent.IsBound());
	EXPECT_FALSE(Character->OnCurrentFlightEndedEvent.IsBound());

	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 42.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 96.f);
	EXPECT_FALSE(Character->bUseControllerRotationPitch);
	EXPECT_FALSE(Character->bUseControllerRotationYaw);
	EXPECT_FALSE(Character->bUseControllerRotationRoll);

	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_NE(Movement, nullptr);
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 720.f, 0.f));
	EXPECT_EQ(Movement->JumpZVelocity, 600.f);
	EXPECT_EQ(Movement->AirControl, 0.5f);

	ASSERT_NE(Character->PunchArrow, nullptr);
	EXPECT_EQ(Character->PunchArrow->GetFName(), FName(TEXT("PunchArrow")));
	EXPECT_EQ(Character->PunchArrow->GetAttachParent(), Capsule);
}
}

TEST_F(MOXUCharacterDefaultsTest, TheDefaultObjectHoldsTheDefaults)
{
	ExpectFreshCharacter(DefaultObject());
}

TEST_F(MOXUCharacterDefaultsTest, ASpawnedCharacterStartsFromTheDefaults)
{
	AMOXUCharacter* Character = SpawnFighter(TEXT("Fresh"), FVector(0.f, 0.f, 500.f));
	ASSERT_NE(Character, nullptr);
	// BeginPlay recomputes the arrow lengths; with the default distances they stay what they were.
	ExpectFreshCharacter(Character);
	EXPECT_TRUE(Character->PunchArrow->bHiddenInGame);
	EXPECT_EQ(Character->SavedGravityScale, 1.f);
	EXPECT_TRUE(Character->GetCapsuleComponent()->OnComponentHit.IsBound());
}

namespace
{
struct FArrowCase
{
	const char* Name;
	float PunchMinDistance;
	float PunchMaxDistance;
	float DistancePerArrowUnit;
	float ExpectedMinLength;
	float ExpectedMaxLength;
};

class MOXUCharacterArrowLengthTest : public MOXUCharacterDefaultsTest, public testing::WithParamInterface<FArrowCase>
{
};

TEST_P(MOXUCharacterArrowLengthTest, BeginPlayFitsTheArrowToTheContentsDistances)
{
	const FArrowCase& Case = GetParam();
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_Fighter"), AMOXUCharacter::StaticClass());
	EXPECT_TRUE(Builder.SetDefault(TEXT("PunchMinDistance"), Case.PunchMinDistance)) << *Builder.GetLastError();
	EXPECT_TRUE(Builder.SetDefault(TEXT("PunchMaxDistance"), Case.PunchMaxDistance)) << *Builder.GetLastError();
	EXPECT_TRUE(Builder.SetDefault(TEXT("PunchDistToArrowLengthMod"), Case.DistancePerArrowUnit))
	    << *Builder.GetLastError();
	UClass* FighterClass = Register(Builder);
	ASSERT_NE(FighterClass, nullptr);

	AMOXUCharacter* Fighter =
	    SpawnFighter(TEXT("Fighter"), FVector(0.f, 0.f, 500.f), FRotator::ZeroRotator, FighterClass);
	ASSERT_NE(Fighter, nullptr);
	EXPECT_FLOAT_EQ(Field<float>(Fighter, TEXT("PunchArrowMinLength")), Case.ExpectedMinLength);
	EXPECT_FLOAT_EQ(Field<float>(Fighter, TEXT("PunchArrowMaxLength")), Case.ExpectedMaxLength);
}

INSTANTIATE_TEST_SUITE_P(Distances, MOXUCharacterArrowLengthTest,
                         testing::Values(FArrowCase{"Defaults", 50.f, 1000.f, 80.f, 0.625f, 12.5f},
                                         FArrowCase{"LongerPunch", 50.f, 1600.f, 80.f, 0.625f, 20.f},
                                         FArrowCase{"ShorterArrowUnit", 100.f, 1000.f, 40.f, 2.5f, 25.f}),
                         [](const testing::TestParamInfo<FArrowCase>& Info) { return std::string(Info.param.Name); });

TEST_F(MOXUCharacterDefaultsTest, ContentEditsDefaultsOnlyWhereTheDeclarationAllows)
{
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_Edited"), AMOXUCharacter::StaticClass());
	EXPECT_TRUE(Builder.SetDefault(TEXT("PunchCooldownTotalTime"), 0.8f)) << *Builder.GetLastError();
	EXPECT_TRUE(Builder.SetDefault(TEXT("KnockBackMaxDist"), 600.f)) << *Builder.GetLastError();
	EXPECT_TRUE(Builder.SetComponentDefault(TEXT("PunchArrow"), TEXT("ArrowSize"), 3.f)) << *Builder.GetLastError();
	// Instances only, read only, not visible: refused in class defaults.
	EXPECT_FALSE(Builder.SetDefault(TEXT("MaxAbilitiesNum"), 2));
	EXPECT_FALSE(Builder.SetDefault(TEXT("BaseTurnRate"), 90.f));
	EXPECT_FALSE(Builder.SetDefault(TEXT("KnockBackDistance"), 10.f));
	EXPECT_FALSE(Builder.SetDefault(TEXT("bCanMove"), false));
	FString Error;
	EXPECT_EQ(Builder.Register(Error), nullptr);
}

TEST_F(MOXUCharacterDefaultsTest, TheGravityScaleInPlayIsSavedAndRestoredAfterAFlight)
{
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_Heavy"), AMOXUCharacter::StaticClass());
	EXPECT_TRUE(Builder.SetComponentDefault(TEXT("CharacterMovement"), TEXT("GravityScale"), 2.5f))
	    << *Builder.GetLastError();
	UClass* HeavyClass = Register(Builder);
	ASSERT_NE(HeavyClass, nullptr);
	SpawnFloor();
	AMOXUCharacter* Heavy = SpawnFighter(TEXT("Heavy"), FVector(0.f, 0.f, FighterZ), FRotator::ZeroRotator, HeavyClass);
	ASSERT_NE(Heavy, nullptr);
	EXPECT_EQ(Heavy->SavedGravityScale, 2.5f);
	EXPECT_EQ(Field<int32>(Heavy, TEXT("MaxAbilitiesNum")), 4);

	PunchInstantly(Heavy, FVector(1.f, 0.f, 0.f), 100.f);
	EXPECT_EQ(Heavy->GetCharacterMovement()->GravityScale, 0.f);
	TickFrames(5, StepSeconds);
	EXPECT_EQ(Heavy->GetCharacterMovement()->GravityScale, 2.5f);
}
}
