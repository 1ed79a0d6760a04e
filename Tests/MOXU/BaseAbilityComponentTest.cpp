#include "MOXUTestSupport.h"

#include "CollisionTestActor.h"

namespace
{
class BaseAbilityComponentTest : public FMOXUTest
{
protected:
	AMOXUCharacter* Hero = nullptr;
	UBaseAbilityComponent* Ability = nullptr;

	void SetUp() override
	{
		FMOXUTest::SetUp();
		SpawnFloor();
		Hero = SpawnFighter(TEXT("Hero"), FVector(0.f, 0.f, FighterZ));
		ASSERT_NE(Hero, nullptr);
		Hero->PickupAbility(UBaseAbilityComponent::StaticClass());
		ASSERT_EQ(Hero->CarriedAbilities.Num(), 1);
		Ability = Hero->CarriedAbilities[0];
		Recorder.Clear();
	}

	float TimeLeft() const { return Field<float>(Ability, TEXT("CurrentCooldownTime")); }
	bool IsIdle() const { return !Ability->bIsPressed && !Ability->bIsOnCooldown; }
	int32 Count(const TCHAR* Event) const { return Recorder.Count(Event, Ability); }
};

TEST_F(BaseAbilityComponentTest, ConstructsIdleAndTicking)
{
	const UBaseAbilityComponent* Defaults = GetDefault<UBaseAbilityComponent>();
	EXPECT_FALSE(Defaults->bIsPressed);
	EXPECT_FALSE(Defaults->bIsOnCooldown);
	EXPECT_EQ(Defaults->Cooldown, 0.5f);
	EXPECT_EQ(Defaults->AbilitySlotNo, -1);
	EXPECT_TRUE(Defaults->PrimaryComponentTick.bCanEverTick);
	EXPECT_TRUE(IsIdle());
	EXPECT_EQ(Ability->GetOwner(), Hero);
	EXPECT_TRUE(Ability->IsRegistered());
	EXPECT_TRUE(Ability->HasBegunPlay());
}

TEST_F(BaseAbilityComponentTest, RunsThePressReleaseAndCooldownCycle)
{
	Ability->OnAbilityPressed(Hero);
	EXPECT_TRUE(Ability->bIsPressed);
	Ability->OnAbilityPressed(Hero);
	EXPECT_EQ(Count(TEXT("OnAbilityPressedBP")), 1);
	const FRecordedEvent* Pressed = Recorder.FindFirst(TEXT("OnAbilityPressedBP"), Ability);
	EXPECT_EQ(Pressed->Parameters["Owner"], NameOf(Hero));

	Ability->OnAbilityReleased(Hero);
	EXPECT_FALSE(Ability->bIsPressed);
	EXPECT_TRUE(Ability->bIsOnCooldown);
	EXPECT_EQ(TimeLeft(), 0.5f);
	EXPECT_EQ(Count(TEXT("OnAbilityReleasedBP")), 1);

	// Ignored on cooldown, and not remembered for later.
	Ability->OnAbilityPressed(Hero);
	Ability->OnAbilityReleased(Hero);
	Ability->Interrupt();
	EXPECT_EQ(Count(TEXT("OnAbilityPressedBP")), 1);
	EXPECT_EQ(Count(TEXT("OnAbilityReleasedBP")), 1);
	EXPECT_EQ(Count(TEXT("OnAbilityInterruptedBP")), 0);

	TickFrames(5, StepSeconds);
	EXPECT_TRUE(Ability->bIsOnCooldown);
	EXPECT_NEAR(TimeLeft(), 0.25f, 1e-5f);
	TickFrames(6, StepSeconds);
	EXPECT_TRUE(IsIdle());
	EXPECT_EQ(TimeLeft(), 0.f);
	EXPECT_FALSE(Ability->bIsPressed);
}

TEST_F(BaseAbilityComponentTest, ReleaseAndInterruptNeedAPress)
{
	Ability->OnAbilityReleased(Hero);
	Ability->Interrupt();
	EXPECT_TRUE(IsIdle());
	EXPECT_EQ(Count(TEXT("OnAbilityReleasedBP")), 0);
	EXPECT_EQ(Count(TEXT("OnAbilityInterruptedBP")), 0);
}

TEST_F(BaseAbilityComponentTest, AnInterruptionCutsThePressShort)
{
	Ability->OnAbilityPressed(Hero);
	Ability->Cooldown = 0.2f;
	Call(Ability, TEXT("Interrupt"));
	EXPECT_FALSE(Ability->bIsPressed);
	EXPECT_TRUE(Ability->bIsOnCooldown);
	EXPECT_EQ(TimeLeft(), 0.2f);
	EXPECT_EQ(Count(TEXT("OnAbilityInterruptedBP")), 1);
	EXPECT_EQ(Count(TEXT("OnAbilityReleasedBP")), 0);
}

struct FCooldownCase
{
	const char* Name;
	float Cooldown;
	float CooldownDuringCountdown; // NAN: left alone
	int32 FramesOnCooldown;        // ticks of StepSeconds that end it
};

class BaseAbilityCooldownTest : public BaseAbilityComponentTest, public testing::WithParamInterface<FCooldownCase>
{
};

TEST_P(BaseAbilityCooldownTest, TicksConsumeTheCooldown)
{
	const FCooldownCase& Case = GetParam();
	Ability->Cooldown = Case.Cooldown;
	Ability->OnAbilityPressed(Hero);
	Ability->OnAbilityReleased(Hero);
	ASSERT_TRUE(Ability->bIsOnCooldown);
	TickFrames(1, StepSeconds);
	if (!FMath::IsNaN(Case.CooldownDuringCountdown))
	{
		Ability->Cooldown = Case.CooldownDuringCountdown;
	}
	int32 Frames = 1;
	while (Ability->bIsOnCooldown && Frames < 100)
	{
		TickFrames(1, StepSeconds);
		++Frames;
	}
	EXPECT_EQ(Frames, Case.FramesOnCooldown);
	EXPECT_LE(TimeLeft(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, BaseAbilityCooldownTest,
                         testing::Values(FCooldownCase{"Default", 0.5f, NAN, 10}, FCooldownCase{"Zero", 0.f, NAN, 1},
                                         FCooldownCase{"Negative", -1.f, NAN, 1},
                                         // 0.45 left after the first tick; the second cuts it to 0.1, two more end it.
                                         FCooldownCase{"LoweredCutsItShort", 0.5f, 0.1f, 4},
                                         FCooldownCase{"RaisedDoesNotLengthenIt", 0.5f, 5.f, 10}),
                         [](const testing::TestParamInfo<FCooldownCase>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(BaseAbilityComponentTest, UpdatesEveryFrameWithTheFramesDelta)
{
	TickFrames(2, StepSeconds);
	Ability->OnAbilityPressed(Hero);
	TickFrames(1, StepSeconds);
	Ability->OnAbilityReleased(Hero);
	TickFrames(1, StepSeconds);

	const TArray<const FRecordedEvent*> Updates = Recorder.FindAll(TEXT("OnAbilityUpdateBP"), Ability);
	ASSERT_EQ(Updates.Num(), 4);
	for (const FRecordedEvent* Update : Updates)
	{
		EXPECT_FLOAT_EQ(Update->Parameters["DeltaSeconds"].get<float>(), StepSeconds);
		EXPECT_EQ(Update->Parameters["Owner"], NameOf(Hero));
	}
}

TEST_F(BaseAbilityComponentTest, OnAnotherActorItOnlyCountsDown)
{
	ACollisionTestActor* Other = SpawnActor<ACollisionTestActor>();
	UBaseAbilityComponent* Loose = NewObject<UBaseAbilityComponent>(Other);
	Loose->RegisterComponent();
	Loose->OnAbilityPressed(nullptr);
	Loose->OnAbilityReleased(nullptr);
	TickFrames(11, StepSeconds);
	EXPECT_FALSE(Loose->bIsOnCooldown);
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityUpdateBP"), Loose), 0);
}

TEST_F(BaseAbilityComponentTest, WithoutItsTickItStaysOnCooldown)
{
	Ability->SetComponentTickEnabled(false);
	Ability->OnAbilityPressed(Hero);
	Ability->OnAbilityReleased(Hero);
	TickFrames(30, StepSeconds);
	EXPECT_TRUE(Ability->bIsOnCooldown);
	EXPECT_EQ(TimeLeft(), 0.5f);
}

TEST_F(BaseAbilityComponentTest, PickupAndDropOnlyTellContent)
{
	UBaseAbilityComponent::BaseAbilityComponent_eventOnAbilityPickup_Parms Parms{Hero};
	Call(Ability, TEXT("OnAbilityPickup"), Parms);
	Call(Ability, TEXT("OnAbilityDrop"), Parms);
	EXPECT_EQ(Count(TEXT("OnAbilityPickupBP")), 1);
	EXPECT_EQ(Count(TEXT("OnAbilityDropBP")), 1);
	EXPECT_TRUE(IsIdle());
}
}
