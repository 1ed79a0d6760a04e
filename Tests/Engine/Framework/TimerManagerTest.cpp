// FTimerManager: delays, replacement, stale handles, dead objects, timers set by callbacks, and
// which timer manager a world uses.

#include "Engine/GameInstance.h"
#include "Fixture/WorldFixture.h"
#include "FrameworkTestActor.h"
#include "TimerManager.h"

namespace
{
class FTimerManagerTest : public FWorldFixture
{
protected:
	TArray<FString> Log;
	AFrameworkTestActor* Target = nullptr;

	void SetUp() override
	{
		FWorldFixture::SetUp();
		FActorSpawnParameters Parameters;
		Parameters.Name = TEXT("Target");
		Target = SpawnActor<AFrameworkTestActor>(FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
		Target->SetActorTickEnabled(false);
		Target->Log = &Log;
		// Timers below are set between frames and count from the first one.
		TickFrames(1, Step);
	}

	FTimerManager& Timers() { return World->GetTimerManager(); }

	static constexpr float Step = 0.25f;
};

TEST_F(FTimerManagerTest, DelayAndLoopingFollowRateAndFirstDelay)
{
	struct FCase
	{
		float Rate;
		bool bLoop;
		float FirstDelay;
		// Calls after each of six frames of 0.25 s.
		TArray<int32> Calls;
	};
	// Set between frames, a timer starts counting at the end of the next frame's timer tick.
	const FCase Cases[] = {
	    {0.5f, false, -1.f, {0, 0, 1, 1, 1, 1}},
	    {0.5f, true, -1.f, {0, 0, 1, 1, 2, 2}},
	    {0.5f, true, 0.f, {0, 1, 2, 2, 3, 3}},
	    {0.5f, true, 0.75f, {0, 0, 0, 1, 1, 2}},
	    // A negative first delay waits one rate, however negative.
	    {0.75f, false, -5.f, {0, 0, 0, 1, 1, 1}},
	};
	for (const FCase& Case : Cases)
	{
		FTimerHandle Handle;
		Target->TimerACalls = 0;
		Timers().SetTimer(Handle, Target, &AFrameworkTestActor::TimerA, Case.Rate, Case.bLoop, Case.FirstDelay);
		TArray<int32> Calls;
		for (int32 Frame = 0; Frame < 6; ++Frame)
		{
			TickFrames(1, Step);
			Calls.Add(Target->TimerACalls);
		}
		EXPECT_EQ(Calls, Case.Calls) << "rate " << Case.Rate << " loop " << Case.bLoop << " first " << Case.FirstDelay;
		Timers().ClearTimer(Handle);
	}
}

TEST_F(FTimerManagerTest, SettingAPendingHandleReplacesItsTimer)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Target, &AFrameworkTestActor::TimerA, 0.5f);
	const FTimerHandle First = Handle;
	Timers().SetTimer(Handle, Target, &AFrameworkTestActor::TimerB, 1.f);

	EXPECT_NE(Handle, First);
	EXPECT_FALSE(Timers().IsTimerActive(First));
	EXPECT_TRUE(Timers().IsTimerActive(Handle));
	TickFrames(8, Step);
	EXPECT_EQ(Target->TimerACalls, 0);
	EXPECT_EQ(Target->TimerBCalls, 1);
}

TEST_F(FTimerManagerTest, StaleHandlesStayStaleWhenTheirSlotIsReused)
{
	FTimerHandle Done;
	Timers().SetTimer(Done, Target, &AFrameworkTestActor::TimerA, 0.25f);
	TickFrames(2, Step);
	ASSERT_EQ(Target->TimerACalls, 1);
	EXPECT_TRUE(Done.IsValid());
	EXPECT_FALSE(Timers().TimerExists(Done));

	// The next timer takes the freed slot; the old handle still names nothing.
	FTimerHandle Next;
	Timers().SetTimer(Next, Target, &AFrameworkTestActor::TimerB, 0.5f);
	EXPECT_FALSE(Timers().TimerExists(Done));
	EXPECT_EQ(Timers().GetTimerRemaining(Done), -1.f);
	Timers().ClearTimer(Done);
	EXPECT_FALSE(Done.IsValid());
	EXPECT_TRUE(Timers().IsTimerActive(Next));
}

TEST_F(FTimerManagerTest, ClearingAndNonPositiveRates)
{
	FTimerHandle A;
	FTimerHandle B;
	FTimerHandle C;
	Timers().SetTimer(A, Target, &AFrameworkTestActor::TimerA, 0.25f);
	Timers().SetTimer(B, Target, &AFrameworkTestActor::TimerB, 0.25f);
	Timers().SetTimer(
	    C, [this]() { Log.Add(TEXT("Lambda")); }, 0.25f, false);

	Timers().ClearTimer(A);
	Timers().SetTimer(B, Target, &AFrameworkTestActor::TimerB, 0.f);
	Timers().ClearAllTimersForObject(Target);

	EXPECT_FALSE(A.IsValid());
	EXPECT_FALSE(B.IsValid());
	EXPECT_TRUE(Timers().IsTimerActive(C));
	TickFrames(4, Step);
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"Lambda"}));
}

TEST_F(FTimerManagerTest, TimersOfDestroyedObjectsAreDroppedUncalled)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Target, &AFrameworkTestActor::TimerA, 0.25f, true);
	TickFrames(2, Step);
	ASSERT_EQ(Target->TimerACalls, 1);

	Target->Destroy();
	EXPECT_FALSE(Timers().IsTimerActive(Handle));
	TickFrames(4, Step);
	EXPECT_EQ(Target->TimerACalls, 1);
	EXPECT_EQ(Timers().GetNumTimers(), 0);
}

TEST_F(FTimerManagerTest, DueTimersFireInExpiryOrderThenSetOrder)
{
	FTimerHandle Late;
	FTimerHandle Early;
	FTimerHandle Tie;
	Timers().SetTimer(
	    Late, [this]() { Log.Add(TEXT("Late")); }, 0.5f, false);
	Timers().SetTimer(
	    Early, [this]() { Log.Add(TEXT("Early")); }, 0.3f, false);
	Timers().SetTimer(
	    Tie, [this]() { Log.Add(TEXT("Tie")); }, 0.5f, false);
	TickFrames(1, Step);

	TickFrames(1, 1.f);
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"Early", "Late", "Tie"}));
}

TEST_F(FTimerManagerTest, AnOverdueLoopMakesUpForEveryRateInOneTick)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Target, &AFrameworkTestActor::TimerA, 0.1f, true);
	TickFrames(1, Step);
	TickFrames(1, 0.35f);
	EXPECT_EQ(Target->TimerACalls, 3);
	EXPECT_NEAR(Timers().GetTimerRemaining(Handle), 0.05f, 1e-4f);
}

TEST_F(FTimerManagerTest, TimersSetByCallbacksStartAfterTheTick)
{
	FTimerHandle Own;
	FTimerHandle Chained;
	FTimerHandle Victim;
	Timers().SetTimer(Victim, Target, &AFrameworkTestActor::TimerB, 0.5f);
	Target->OnTimerA = [&](AFrameworkTestActor& Self)
	{
		if (Self.TimerACalls == 1)
		{
			// Re-arms the running timer's own handle, sets a timer that would already be due, and
			// clears one due later in this very tick.
			Timers().SetTimer(Own, &Self, &AFrameworkTestActor::TimerA, 0.5f);
			Timers().SetTimer(
			    Chained, [this]() { Log.Add(TEXT("Chained")); }, 0.01f, false);
			Timers().ClearTimer(Victim);
		}
	};
	Timers().SetTimer(Own, Target, &AFrameworkTestActor::TimerA, 0.25f);
	TickFrames(1, Step);

	TickFrames(1, 0.5f);
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"Target.TimerA"}));
	EXPECT_TRUE(Timers().IsTimerActive(Own));
	EXPECT_FALSE(Timers().IsTimerPending(Chained));

	TickFrames(1, 0.5f);
	EXPECT_EQ(ToStrings(Log), (std::vector<std::string>{"Target.TimerA", "Chained", "Target.TimerA"}));
	EXPECT_EQ(Target->TimerBCalls, 0);
}

TEST_F(FTimerManagerTest, ATimerSetInAFrameCountsFromThatFrame)
{
	FTimerHandle Handle;
	Target->SetActorTickEnabled(true);
	Target->OnTick = [&](AFrameworkTestActor& Self)
	{
		if (Self.TickCount == 1)
		{
			Self.GetWorldTimerManager().SetTimer(Handle, &Self, &AFrameworkTestActor::TimerA, 0.5f);
			EXPECT_TRUE(Timers().IsTimerPending(Handle));
		}
	};
	TickFrames(1, Step);
	EXPECT_FALSE(Timers().IsTimerPending(Handle));
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), 0.5f);
	EXPECT_FLOAT_EQ(Timers().GetTimerElapsed(Handle), 0.f);
	TickFrames(1, Step);
	EXPECT_EQ(Target->TimerACalls, 0);
	TickFrames(1, Step);
	EXPECT_EQ(Target->TimerACalls, 1);
}

TEST_F(FTimerManagerTest, PausedTimersKeepTheirRemainingTime)
{
	FTimerHandle Handle;
	Timers().SetTimer(Handle, Target, &AFrameworkTestActor::TimerA, 1.f);
	TickFrames(3, Step);
	Timers().PauseTimer(Handle);
	EXPECT_FALSE(Timers().IsTimerActive(Handle));
	EXPECT_TRUE(Timers().IsTimerPaused(Handle));
	TickFrames(8, Step);
	EXPECT_EQ(Target->TimerACalls, 0);
	EXPECT_FLOAT_EQ(Timers().GetTimerRemaining(Handle), 0.5f);

	Timers().UnPauseTimer(Handle);
	TickFrames(2, Step);
	EXPECT_EQ(Target->TimerACalls, 0);
	TickFrames(1, Step);
	EXPECT_EQ(Target->TimerACalls, 1);
}

TEST_F(FTimerManagerTest, TheWorldUsesTheGameInstanceTimerManager)
{
	EXPECT_EQ(&World->GetTimerManager(), &GameInstance->GetTimerManager());
	EXPECT_EQ(&Target->GetWorldTimerManager(), &GameInstance->GetTimerManager());

	UWorld* Lone = UWorld::CreateWorld();
	EXPECT_NE(&Lone->GetTimerManager(), &GameInstance->GetTimerManager());
	Lone->BeginPlay();
	int32 Calls = 0;
	FTimerHandle Handle;
	Lone->GetTimerManager().SetTimer(
	    Handle, [&Calls]() { ++Calls; }, 0.25f, false);
	Lone->Tick(LEVELTICK_All, Step);
	Lone->Tick(LEVELTICK_All, Step);
	EXPECT_EQ(Calls, 1);
	Lone->DestroyWorld();
}
} // namespace
