#include "MOXUTestSupport.h"

#include <cstdlib>

#include "Interface/Punchable.h"
#include "UObject/BlueprintAccess.h"
#include "UObject/ContentParms.h"

namespace
{
class MOXUCharacterKnockbackTest : public FMOXUTest
{
protected:
	AMOXUCharacter* Hero = nullptr;
	AMOXUCharacter* Victim = nullptr;

	void SetUp() override
	{
		FMOXUTest::SetUp();
		SpawnFloor();
		Hero = SpawnFighter(TEXT("Hero"), FVector(0.f, 0.f, FighterZ));
		Victim = SpawnFighter(TEXT("Victim"), FVector(400.f, 0.f, FighterZ), FRotator(0.f, 180.f, 0.f));
		ASSERT_NE(Hero, nullptr);
		ASSERT_NE(Victim, nullptr);
		PlayAs(Hero);
		TickFrames(2, StepSeconds);
		Recorder.Clear();
	}

	// Victim takes a punch of Hero's through the interface, as a punch flight hands it on.
	bool PunchVictim(float LoadProgress, const FVector& Direction = FVector(1.f, 0.f, 0.f))
	{
		return IPunchable::Execute_GotPunched(Victim, Hero, FHitResult(1.f), false, 0.f, LoadProgress, Direction);
	}

	bool TickUntilLanded(AMOXUCharacter* Character, int32 MaxFrames = 200)
	{
		for (int32 Frame = 0; Frame < MaxFrames && IsFlying(Character); ++Frame)
		{
			TickFrames(1, StepSeconds);
		}
		return !IsFlying(Character);
	}

	// The random draw of the next knock-back that drops an ability: rand's upper 15 bits.
	static int32 NextDropUnits(unsigned Seed)
	{
		std::srand(Seed);
		return int32(unsigned(std::rand()) / ((unsigned(RAND_MAX) + 1u) / 32768u));
	}

	static unsigned SeedDrawing(int32 Units)
	{
		for (unsigned Seed = 1; Seed < 10000000u; ++Seed)
		{
			if (NextDropUnits(Seed) == Units)
			{
				return Seed;
			}
		}
		ADD_FAILURE() << "no seed draws " << Units;
		return 1;
	}
};

TEST_F(MOXUCharacterKnockbackTest, APunchReachingTheCharacterKnocksItBack)
{
	const FVector Start = Victim->GetActorLocation();
	LoadAndThrowPunch(40);
	ASSERT_TRUE(TickUntilLanded(Hero));

	EXPECT_EQ(Recorder.Count(TEXT("OnGotPunchedEvent"), Victim), 1);
	EXPECT_EQ(Recorder.Count(TEXT("Ouch!")), 1);
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Knocked);
	EXPECT_TRUE(IsStunned(Victim));
	ASSERT_TRUE(TickUntilLanded(Victim));
	// Full load: the longest knock-back, along the punch.
	EXPECT_NEAR(Victim->GetActorLocation().X - Start.X, 450.f, 2.f);
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Idle);
	EXPECT_TRUE(IsStunned(Victim));
	EXPECT_TRUE(CanMove(Victim));
	EXPECT_EQ(Field<float>(Victim, TEXT("CurrentPostFlightSpeedMod")), 0.f);
	EXPECT_EQ(Victim->GetCharacterMovement()->MovementMode, MOVE_Walking);

	// The short stun after the flight ends the stun.
	TickFrames(7, StepSeconds);
	EXPECT_FALSE(IsStunned(Victim));
	EXPECT_EQ(Recorder.Count(TEXT("OnUnStunned"), Victim), 1);
}

TEST_F(MOXUCharacterKnockbackTest, ACharacterThatCannotBeDamagedOnlyTellsContent)
{
	Victim->bCanBeDamaged = false;
	EXPECT_FALSE(PunchVictim(1.f));
	// The interface event itself, then the native body's broadcast.
	EXPECT_EQ(Recorder.GetNames(Victim), (TArray<FString>{TEXT("GotPunched"), TEXT("OnGotPunchedEvent")}))
	    << Describe();
	EXPECT_FALSE(IsFlying(Victim));
	EXPECT_FALSE(IsStunned(Victim));
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Idle);

	KnockBack(Victim, FVector(1.f, 0.f, 0.f), 300.f, true);
	EXPECT_FALSE(IsFlying(Victim));
	EXPECT_FALSE(IsStunned(Victim));
}

struct FKnockBackCase
{
	const char* Name;
	float LoadProgress;
	FVector PunchDir;
	float ExpectedDistance;
	FVector ExpectedDirection;
};

class MOXUCharacterKnockBackDistanceTest : public MOXUCharacterKnockbackTest,
                                           public testing::WithParamInterface<FKnockBackCase>
{
};

TEST_P(MOXUCharacterKnockBackDistanceTest, TheLoadOfThePunchChoosesTheDistance)
{
	const FKnockBackCase& Case = GetParam();
	EXPECT_TRUE(PunchVictim(Case.LoadProgress, Case.PunchDir));
	EXPECT_NEAR(FlightDistToTravel(Victim), Case.ExpectedDistance, 1e-3f);
	EXPECT_VECTOR_NEAR(Field<FVector>(Victim, TEXT("FlightDirection")), Case.ExpectedDirection, 1e-6f);
	EXPECT_EQ(Field<float>(Victim, TEXT("FlightMinSpeed")), 1000.f);
	EXPECT_EQ(Field<float>(Victim, TEXT("FlightMaxSpeed")), 2000.f);
	EXPECT_EQ(Field<float>(Victim, TEXT("FlightMinSpeedDistance")), 100.f);
	EXPECT_EQ(Field<float>(Victim, TEXT("FlightMaxSpeedDistance")), 450.f);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, MOXUCharacterKnockBackDistanceTest,
    testing::Values(FKnockBackCase{"NoLoad", 0.f, FVector(1.f, 0.f, 0.f), 100.f, FVector(1.f, 0.f, 0.f)},
                    FKnockBackCase{"HalfLoad", 0.5f, FVector(0.f, 2.f, 0.f), 275.f, FVector(0.f, 1.f, 0.f)},
                    FKnockBackCase{"FullLoad", 1.f, FVector(-3.f, 4.f, 0.f), 450.f, FVector(-0.6f, 0.8f, 0.f)},
                    FKnockBackCase{"BeyondFullExtrapolates", 2.f, FVector(1.f, 0.f, 0.f), 800.f,
                                   FVector(1.f, 0.f, 0.f)},
                    FKnockBackCase{"ZeroDirectionStaysZero", 1.f, FVector::ZeroVector, 450.f, FVector::ZeroVector}),
    [](const testing::TestParamInfo<FKnockBackCase>& Info) { return std::string(Info.param.Name); });

TEST_F(MOXUCharacterKnockbackTest, AKnockedCharacterIsKnockedAgainOnlyWhenForced)
{
	PunchVictim(0.f);
	TickFrames(1, StepSeconds);
	Recorder.Clear();

	KnockBack(Victim, FVector(0.f, 1.f, 0.f), 300.f, false);
	EXPECT_TRUE(Recorder.GetNames(Victim).IsEmpty());
	EXPECT_EQ(Field<FVector>(Victim, TEXT("FlightDirection")), FVector(1.f, 0.f, 0.f));

	// A punch forces it: the flight restarts from here, the state stays.
	PunchVictim(1.f, FVector(0.f, 1.f, 0.f));
	EXPECT_NEAR(FlightDistToTravel(Victim), 450.f, 1e-3f);
	EXPECT_EQ(Field<FVector>(Victim, TEXT("FlightDirection")), FVector(0.f, 1.f, 0.f));
	EXPECT_EQ(Recorder.Count(TEXT("OnCharacterStateChanged"), Victim), 0);
	EXPECT_EQ(Recorder.Count(TEXT("OnKnockedBackEvent"), Victim), 1);
	const FRecordedEvent* Stunned = Recorder.FindFirst(TEXT("OnStunned"), Victim);
	ASSERT_NE(Stunned, nullptr);
	EXPECT_EQ(Stunned->Parameters["Duration"].get<float>(), 1.f);
}

TEST_F(MOXUCharacterKnockbackTest, TheKnockBackEndsIdleAndStunnedForAMoment)
{
	PunchVictim(0.f);
	ASSERT_TRUE(TickUntilLanded(Victim));
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Idle);
	EXPECT_TRUE(CanMove(Victim));
	EXPECT_TRUE(IsStunned(Victim));
	const TArray<const FRecordedEvent*> Stuns = Recorder.FindAll(TEXT("OnStunned"), Victim);
	ASSERT_EQ(Stuns.Num(), 2);
	EXPECT_FLOAT_EQ(Stuns[1]->Parameters["Duration"].get<float>(), 0.3f);

	// The 1 s stun of the start was replaced: the stun ends 0.3 s after the flight.
	TickFrames(5, StepSeconds);
	EXPECT_TRUE(IsStunned(Victim));
	TickFrames(2, StepSeconds);
	EXPECT_FALSE(IsStunned(Victim));
	EXPECT_EQ(Recorder.Count(TEXT("OnUnStunned"), Victim), 1);
	EXPECT_EQ(Recorder.Count(TEXT("OnUnStunnedEvent"), Victim), 1);
}

TEST_F(MOXUCharacterKnockbackTest, ANewStunReplacesThePendingTimer)
{
	Stun(Victim, 5.f);
	Stun(Victim, 0.5f);
	TickFrames(9, StepSeconds);
	EXPECT_TRUE(IsStunned(Victim));
	TickFrames(2, StepSeconds);
	EXPECT_FALSE(IsStunned(Victim));
	EXPECT_EQ(Recorder.Count(TEXT("OnStunned"), Victim), 2);
	EXPECT_EQ(Recorder.Count(TEXT("OnStunnedEvent"), Victim), 2);
	EXPECT_EQ(Recorder.Count(TEXT("OnUnStunned"), Victim), 1);
	EXPECT_FALSE(Victim->StunTimerHandle.IsValid());
	// Nothing is left pending.
	TickFrames(100, StepSeconds);
	EXPECT_EQ(Recorder.Count(TEXT("OnUnStunned"), Victim), 1);
}

TEST_F(MOXUCharacterKnockbackTest, AStunWithoutDurationSetsNoTimer)
{
	Stun(Victim, 0.f);
	TickFrames(60, StepSeconds);
	EXPECT_TRUE(IsStunned(Victim));
	EXPECT_EQ(Recorder.Count(TEXT("OnStunned"), Victim), 1);

	// A pending timer still ends a later stun of no duration at its own time.
	Stun(Victim, 0.5f);
	Stun(Victim, -1.f);
	TickFrames(11, StepSeconds);
	EXPECT_FALSE(IsStunned(Victim));
}

TEST_F(MOXUCharacterKnockbackTest, UnStunAlwaysTellsContent)
{
	Call(Victim, TEXT("UnStun"));
	EXPECT_EQ(Recorder.GetNames(Victim), (TArray<FString>{TEXT("OnUnStunned"), TEXT("OnUnStunnedEvent")}));
}

TEST_F(MOXUCharacterKnockbackTest, APunchCancelsTheVictimsLoad)
{
	PlayAs(Victim);
	PressKey(EKeys::SpaceBar);
	TickFrames(5, StepSeconds);
	ASSERT_EQ(PunchingState(Victim), EPunchingState::VE_LoadingPunch);

	PunchVictim(0.f, FVector(-1.f, 0.f, 0.f));
	EXPECT_EQ(PunchingState(Victim), EPunchingState::VE_NotPunching);
	EXPECT_FALSE(Field<bool>(Victim, TEXT("bIsHoldingPunchButton")));
	EXPECT_FALSE(Victim->bKeepPunchArrowVisible);
	EXPECT_EQ(Victim->PunchArrow->ArrowSize, 1.f);
	TickFrames(2, StepSeconds);
	EXPECT_TRUE(Victim->PunchArrow->bHiddenInGame);

	// The button still down from before throws nothing.
	ReleaseKey(EKeys::SpaceBar);
	TickFrames(40, StepSeconds);
	EXPECT_EQ(Recorder.Count(TEXT("OnStartedPunching"), Victim), 0);
	EXPECT_EQ(PunchingState(Victim), EPunchingState::VE_NotPunching);
}

TEST_F(MOXUCharacterKnockbackTest, AKnockBackTakesOverTheVictimsOwnPunch)
{
	PunchInstantly(Victim, FVector(-1.f, 0.f, 0.f), 200.f);
	PunchVictim(0.f);
	ASSERT_TRUE(TickUntilLanded(Victim));
	EXPECT_EQ(Recorder.Count(TEXT("OnStoppedPunching"), Victim), 0);
	EXPECT_FALSE(Victim->bIsOnPunchCooldown);
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Idle);
	EXPECT_EQ(Recorder.FindAll(TEXT("OnStunned"), Victim).Num(), 2);
}

TEST_F(MOXUCharacterKnockbackTest, APunchThrownDuringTheKnockBackReplacesIt)
{
	PlayAs(Victim);
	PunchVictim(1.f);
	PressKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	ReleaseKey(EKeys::SpaceBar);
	TickFrames(1, StepSeconds);
	ASSERT_EQ(Recorder.Count(TEXT("OnStartedPunching"), Victim), 1);
	ASSERT_TRUE(TickUntilLanded(Victim));

	// No end of the knock-back ran: still knocked until the first stun has run out.
	EXPECT_EQ(Recorder.Count(TEXT("OnStoppedPunching"), Victim), 1);
	EXPECT_EQ(Recorder.FindAll(TEXT("OnStunned"), Victim).Num(), 1);
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Knocked);
	TickFrames(20, StepSeconds);
	EXPECT_FALSE(IsStunned(Victim));
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Idle);
}

TEST_F(MOXUCharacterKnockbackTest, TheNewestAbilityIsDroppedWithARandomOffset)
{
	Victim->PickupAbility(UBaseAbilityComponent::StaticClass());
	Victim->PickupAbility(UBaseAbilityComponent::StaticClass());
	ASSERT_EQ(Victim->CarriedAbilities.Num(), 2);
	UBaseAbilityComponent* Oldest = Victim->CarriedAbilities[0];
	UBaseAbilityComponent* Newest = Victim->CarriedAbilities[1];

	std::srand(SeedDrawing(0));
	PunchVictim(0.f);

	ASSERT_EQ(Victim->CarriedAbilities.Num(), 1);
	EXPECT_EQ(Victim->CarriedAbilities[0], Oldest);
	// Both were keyed -1; the newest held the key, so the slot is gone with it.
	EXPECT_EQ(Victim->CarriedAbilitiesMap.Num(), 0);
	EXPECT_TRUE(Newest->IsRegistered());
	const FRecordedEvent* Spawn = Recorder.FindFirst(TEXT("SpawnPickableAbility"), Victim);
	ASSERT_NE(Spawn, nullptr);
	EXPECT_EQ(Spawn->Parameters["Class"], "BaseAbilityComponent");
	const nlohmann::ordered_json& Target = Spawn->Parameters["LaunchTarget"];
	EXPECT_NEAR(Target["X"].get<float>(), 100.f, 1e-3f);
	EXPECT_NEAR(Target["Y"].get<float>(), 100.f, 1e-3f);
	EXPECT_NEAR(Target["Z"].get<float>(), 0.f, 1e-6f);
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityDropedEvent"), Victim), 1);

	// The dropped component keeps ticking; nothing reaches it from a slot.
	const int32 Updates = Recorder.Count(TEXT("OnAbilityUpdateBP"), Newest);
	TickFrames(3, StepSeconds);
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityUpdateBP"), Newest), Updates + 3);
}

TEST_F(MOXUCharacterKnockbackTest, TheDropOffsetTurnsWithTheDraw)
{
	const unsigned Seed = 12345u;
	const int32 Units = NextDropUnits(Seed);
	std::srand(Seed);
	const FVector Offset = Victim->GetRandomDropOffset();

	EXPECT_NEAR(Offset.Size(), 100.f * FMath::Sqrt(2.f), 1e-3f);
	EXPECT_EQ(Offset.Z, 0.f);
	const float ExpectedAngle = FMath::DegreesToRadians(45.f + float(Units) * 0.01098666f);
	EXPECT_NEAR(Offset.X, 141.42136f * FMath::Cos(ExpectedAngle), 1e-2f);
	EXPECT_NEAR(Offset.Y, 141.42136f * FMath::Sin(ExpectedAngle), 1e-2f);

	// A full turn comes back to the start.
	std::srand(SeedDrawing(32767));
	EXPECT_VECTOR_NEAR(Victim->GetRandomDropOffset(), FVector(100.f, 100.f, 0.f), 0.05f);
}

TEST_F(MOXUCharacterKnockbackTest, AKnockBackWithoutAbilitiesDrawsNothing)
{
	std::srand(777u);
	const int First = std::rand();
	std::srand(777u);
	PunchVictim(0.f);
	EXPECT_EQ(std::rand(), First);
	EXPECT_EQ(Recorder.Count(TEXT("SpawnPickableAbility")), 0);
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityDropedEvent")), 0);
}

TEST_F(MOXUCharacterKnockbackTest, TwoPunchesMeetingKnockBothBack)
{
	PunchInstantly(Hero, FVector(1.f, 0.f, 0.f), 1000.f);
	PunchInstantly(Victim, FVector(-1.f, 0.f, 0.f), 1000.f);
	for (int32 Frame = 0; Frame < 20 && Recorder.Count(TEXT("OnPunchedSomething")) == 0; ++Frame)
	{
		TickFrames(1, StepSeconds);
	}
	ASSERT_EQ(Recorder.Count(TEXT("OnPunchedSomething")), 1);
	const FRecordedEvent* Punched = Recorder.FindFirst(TEXT("OnPunchedSomething"));
	AMOXUCharacter* First = Cast<AMOXUCharacter>(Punched->Object.Get());
	ASSERT_NE(First, nullptr);
	AMOXUCharacter* Second = First == Hero ? Victim : Hero;

	// The one whose flight ended first takes the other's punch with an empty hit, then hands its own on.
	const FRecordedEvent* FirstPunched = Recorder.FindFirst(TEXT("OnGotPunchedEvent"), First);
	const FRecordedEvent* SecondPunched = Recorder.FindFirst(TEXT("OnGotPunchedEvent"), Second);
	ASSERT_NE(FirstPunched, nullptr);
	ASSERT_NE(SecondPunched, nullptr);
	EXPECT_LT(Recorder.GetEvents().IndexOfByPredicate([&](const FRecordedEvent& E) { return &E == FirstPunched; }),
	          Recorder.GetEvents().IndexOfByPredicate([&](const FRecordedEvent& E) { return &E == SecondPunched; }));
	EXPECT_EQ(FirstPunched->Parameters["Hit"]["bBlockingHit"], false);
	EXPECT_EQ(SecondPunched->Parameters["Hit"]["bBlockingHit"], true);
	EXPECT_EQ(FirstPunched->Parameters["PunchDir"]["X"].get<float>(), Second->PunchDirection.X);

	// The knock-back that started inside the first one's own punch end keeps flying and ends.
	EXPECT_EQ(First->GetCharacterMovement()->MovementMode, MOVE_Flying);
	EXPECT_TRUE(First->OnCurrentFlightEndedEvent.IsBound());
	EXPECT_EQ(CharacterState(First), EMOXUCharacterState::VE_Knocked);
	EXPECT_EQ(CharacterState(Second), EMOXUCharacterState::VE_Knocked);

	ASSERT_TRUE(TickUntilLanded(First));
	ASSERT_TRUE(TickUntilLanded(Second));
	TickFrames(10, StepSeconds);
	for (AMOXUCharacter* Character : {First, Second})
	{
		EXPECT_EQ(CharacterState(Character), EMOXUCharacterState::VE_Idle) << *Character->GetName();
		EXPECT_TRUE(CanMove(Character)) << *Character->GetName();
		EXPECT_FALSE(IsStunned(Character)) << *Character->GetName();
		EXPECT_EQ(PunchingState(Character), EPunchingState::VE_NotPunching) << *Character->GetName();
		EXPECT_EQ(Character->GetCharacterMovement()->MovementMode, MOVE_Walking) << *Character->GetName();
		EXPECT_EQ(Character->GetCharacterMovement()->GravityScale, 1.f) << *Character->GetName();
		EXPECT_FALSE(Character->OnCurrentFlightEndedEvent.IsBound()) << *Character->GetName();
		const TArray<const FRecordedEvent*> Stuns = Recorder.FindAll(TEXT("OnStunned"), Character);
		ASSERT_EQ(Stuns.Num(), 2) << *Character->GetName();
		EXPECT_FLOAT_EQ(Stuns[1]->Parameters["Duration"].get<float>(), 0.3f);
	}
	EXPECT_EQ(Recorder.Count(TEXT("OnStoppedPunching"), First), 1);
	EXPECT_EQ(Recorder.Count(TEXT("OnStoppedPunching"), Second), 0);
}

TEST_F(MOXUCharacterKnockbackTest, ContentSeesTheKnockBackInOrder)
{
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_Watched"), AMOXUCharacter::StaticClass());
	EXPECT_TRUE(Builder.AddFunction(TEXT("HandleStateChanged"), FOnCharacterStateChanged::StaticSignature(),
	                                [](UObject*, FContentParms&) {}))
	    << *Builder.GetLastError();
	UClass* WatchedClass = Register(Builder);
	ASSERT_NE(WatchedClass, nullptr);
	AMOXUCharacter* Watched =
	    SpawnFighter(TEXT("Watched"), FVector(400.f, 300.f, FighterZ), FRotator::ZeroRotator, WatchedClass);
	ASSERT_NE(Watched, nullptr);
	FString Error;
	ASSERT_TRUE(FBlueprintAccess::BindDelegate(Watched, TEXT("OnCharacterStateChangedEvent"), Watched,
	                                           TEXT("HandleStateChanged"), &Error))
	    << *Error;
	Watched->PickupAbility(UBaseAbilityComponent::StaticClass());
	TickFrames(2, StepSeconds);
	Recorder.Clear();

	IPunchable::Execute_GotPunched(Watched, Hero, FHitResult(1.f), false, 0.f, 0.f, FVector(1.f, 0.f, 0.f));
	// The bound handler runs inside the broadcast, before the flight starts.
	EXPECT_EQ(NamesOf(Watched),
	          (TArray<FString>{TEXT("GotPunched"), TEXT("OnGotPunchedEvent"), TEXT("Ouch!"), TEXT("OnStunned"),
	                           TEXT("OnStunnedEvent"), TEXT("OnCharacterStateChanged"),
	                           TEXT("OnCharacterStateChangedEvent"), TEXT("HandleStateChanged"),
	                           TEXT("OnKnockedBackEvent"), TEXT("SpawnPickableAbility"), TEXT("OnAbilityDropedEvent")}))
	    << Describe();
	const FRecordedEvent* Changed = Recorder.FindFirst(TEXT("OnCharacterStateChangedEvent"), Watched);
	ASSERT_NE(Changed, nullptr);
	EXPECT_EQ(Changed->Parameters["NewState"], "VE_Knocked");

	Recorder.Clear();
	ASSERT_TRUE(TickUntilLanded(Watched));
	EXPECT_EQ(NamesOf(Watched), (TArray<FString>{TEXT("OnCurrentFlightEndedEvent"), TEXT("OnCharacterStateChanged"),
	                                             TEXT("OnCharacterStateChangedEvent"), TEXT("HandleStateChanged"),
	                                             TEXT("OnStunned"), TEXT("OnStunnedEvent")}))
	    << Describe();

	Recorder.Clear();
	TickFrames(10, StepSeconds);
	EXPECT_EQ(NamesOf(Watched), (TArray<FString>{TEXT("OnUnStunned"), TEXT("OnUnStunnedEvent")})) << Describe();
}
}
