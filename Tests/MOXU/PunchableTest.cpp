#include "MOXUTestSupport.h"

#include "CollisionTestActor.h"
#include "Interface/Punchable.h"
#include "Interface/Reacts2PlayerAttack.h"
#include "UObject/ContentParms.h"

#include <optional>

namespace
{
// What a content GotPunched received.
struct FReceivedPunch
{
	int32 Calls = 0;
	AMOXUCharacter* CharacterPunching = nullptr;
	FHitResult Hit;
	bool FullyCharged = false;
	float DistanceLeft = 0.f;
	float PunchLoadProgress = 0.f;
	FVector PunchDir = FVector::ZeroVector;

	void Take(FContentParms& Parms)
	{
		++Calls;
		CharacterPunching = Parms.Get<AMOXUCharacter*>(TEXT("CharacterPunching"));
		Hit = Parms.Get<FHitResult>(TEXT("Hit"));
		FullyCharged = Parms.Get<bool>(TEXT("FullyCharged"));
		DistanceLeft = Parms.Get<float>(TEXT("DistanceLeft"));
		PunchLoadProgress = Parms.Get<float>(TEXT("PunchLoadProgress"));
		PunchDir = Parms.Get<FVector>(TEXT("PunchDir"));
	}
};

class PunchableTest : public FMOXUTest
{
protected:
	AMOXUCharacter* Hero = nullptr;
	FReceivedPunch Received;

	void SetUp() override
	{
		FMOXUTest::SetUp();
		SpawnFloor();
		Hero = SpawnFighter(TEXT("Hero"), FVector(0.f, 0.f, FighterZ));
		ASSERT_NE(Hero, nullptr);
	}

	// A content class of Parent that implements the punch interface in content; its GotPunched
	// records what it gets and answers Answer (nothing when unset).
	UClass* MakePunchableClass(const TCHAR* Name, UClass* Parent, std::optional<bool> Answer)
	{
		FContentClassBuilder Builder = MakeBuilder(Name, Parent);
		EXPECT_TRUE(Builder.ImplementInterface(UPunchable::StaticClass())) << *Builder.GetLastError();
		EXPECT_TRUE(Builder.ImplementEvent(TEXT("GotPunched"),
		                                   [this, Answer](UObject*, FContentParms& Parms)
		                                   {
			                                   Received.Take(Parms);
			                                   if (Answer.has_value())
			                                   {
				                                   Parms.SetReturn(*Answer);
			                                   }
		                                   }))
		    << *Builder.GetLastError();
		return Register(Builder);
	}

	bool Punch(UObject* Target, const FHitResult& Hit = FHitResult(1.f))
	{
		return IPunchable::Execute_GotPunched(Target, Hero, Hit, true, 120.f, 0.5f, FVector(0.f, 1.f, 0.f));
	}
};

// A native class that carries an interface's native part without being a UObject.
struct FLooseReactor : public IReacts2PlayerAttack
{
};

TEST_F(PunchableTest, TheCharacterAnswersWithItsNativeBody)
{
	AMOXUCharacter* Victim = SpawnFighter(TEXT("Victim"), FVector(500.f, 0.f, FighterZ));
	EXPECT_TRUE(Victim->GetClass()->ImplementsInterface(UPunchable::StaticClass()));
	EXPECT_TRUE(Punch(Victim));
	EXPECT_EQ(CharacterState(Victim), EMOXUCharacterState::VE_Knocked);

	AMOXUCharacter* Untouchable = SpawnFighter(TEXT("Untouchable"), FVector(-500.f, 0.f, FighterZ));
	Untouchable->bCanBeDamaged = false;
	EXPECT_FALSE(Punch(Untouchable));
}

TEST_F(PunchableTest, AContentImplementationGetsEveryArgumentAndAnswers)
{
	UClass* BagClass = MakePunchableClass(TEXT("BP_Bag"), ACollisionTestActor::StaticClass(), true);
	ASSERT_NE(BagClass, nullptr);
	AActor* Bag = SpawnActor<AActor>(BagClass, FVector(800.f, 0.f, 100.f));
	ASSERT_NE(Bag, nullptr);
	EXPECT_TRUE(Bag->GetClass()->ImplementsInterface(UPunchable::StaticClass()));

	FHitResult Hit(0.25f);
	Hit.bBlockingHit = true;
	Hit.Location = FVector(1.f, 2.f, 3.f);
	EXPECT_TRUE(Punch(Bag, Hit));

	EXPECT_EQ(Received.Calls, 1);
	EXPECT_EQ(Received.CharacterPunching, Hero);
	EXPECT_EQ(Received.Hit.Time, 0.25f);
	EXPECT_TRUE(Received.Hit.bBlockingHit);
	EXPECT_EQ(Received.Hit.Location, FVector(1.f, 2.f, 3.f));
	EXPECT_TRUE(Received.FullyCharged);
	EXPECT_EQ(Received.DistanceLeft, 120.f);
	EXPECT_EQ(Received.PunchLoadProgress, 0.5f);
	EXPECT_EQ(Received.PunchDir, FVector(0.f, 1.f, 0.f));
}

TEST_F(PunchableTest, AContentImplementationThatSetsNoResultAnswersFalse)
{
	UClass* BagClass = MakePunchableClass(TEXT("BP_SilentBag"), ACollisionTestActor::StaticClass(), {});
	ASSERT_NE(BagClass, nullptr);
	AActor* Bag = SpawnActor<AActor>(BagClass, FVector(800.f, 0.f, 100.f));
	EXPECT_FALSE(Punch(Bag));
	EXPECT_EQ(Received.Calls, 1);
}

TEST_F(PunchableTest, AContentChangeOfTheHitStaysInItsRecord)
{
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_HitChanger"), ACollisionTestActor::StaticClass());
	Builder.ImplementInterface(UPunchable::StaticClass());
	Builder.ImplementEvent(TEXT("GotPunched"),
	                       [](UObject*, FContentParms& Parms)
	                       {
		                       FHitResult Hit = Parms.Get<FHitResult>(TEXT("Hit"));
		                       Hit.Time = 0.75f;
		                       Parms.Set(TEXT("Hit"), Hit);
		                       Parms.Set(TEXT("DistanceLeft"), 5.f);
	                       });
	UClass* ChangerClass = Register(Builder);
	ASSERT_NE(ChangerClass, nullptr);
	AActor* Changer = SpawnActor<AActor>(ChangerClass, FVector(800.f, 0.f, 100.f));

	const FHitResult Hit(0.5f);
	Punch(Changer, Hit);
	EXPECT_EQ(Hit.Time, 0.5f);
}

TEST_F(PunchableTest, AContentSubclassOfTheCharacterOverridesTheNativeBody)
{
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_Dodger"), AMOXUCharacter::StaticClass());
	EXPECT_TRUE(Builder.OverrideNativeEvent(TEXT("GotPunched"),
	                                        [this](UObject*, FContentParms& Parms)
	                                        {
		                                        Received.Take(Parms);
		                                        Parms.SetReturn(Parms.Get<float>(TEXT("DistanceLeft")) > 100.f);
	                                        }))
	    << *Builder.GetLastError();
	UClass* DodgerClass = Register(Builder);
	ASSERT_NE(DodgerClass, nullptr);
	AMOXUCharacter* Dodger =
	    SpawnFighter(TEXT("Dodger"), FVector(500.f, 0.f, FighterZ), FRotator::ZeroRotator, DodgerClass);

	EXPECT_TRUE(Punch(Dodger));
	EXPECT_EQ(Received.Calls, 1);
	EXPECT_EQ(Received.DistanceLeft, 120.f);
	// The native body did not run: no broadcast, no knock-back.
	EXPECT_EQ(Recorder.Count(TEXT("OnGotPunchedEvent"), Dodger), 0);
	EXPECT_EQ(CharacterState(Dodger), EMOXUCharacterState::VE_Idle);
	EXPECT_FALSE(IsFlying(Dodger));
}

TEST_F(PunchableTest, AnOverrideMayRunTheNativeBody)
{
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_Brawler"), AMOXUCharacter::StaticClass());
	Builder.OverrideNativeEvent(TEXT("GotPunched"), [](UObject*, FContentParms& Parms) { Parms.CallParent(); });
	UClass* BrawlerClass = Register(Builder);
	ASSERT_NE(BrawlerClass, nullptr);
	AMOXUCharacter* Brawler =
	    SpawnFighter(TEXT("Brawler"), FVector(500.f, 0.f, FighterZ), FRotator::ZeroRotator, BrawlerClass);

	EXPECT_TRUE(Punch(Brawler));
	EXPECT_EQ(Recorder.Count(TEXT("OnGotPunchedEvent"), Brawler), 1);
	EXPECT_EQ(CharacterState(Brawler), EMOXUCharacterState::VE_Knocked);
}

TEST_F(PunchableTest, APunchFlightHandsItsHitToAPunchableActor)
{
	UClass* BagClass = MakePunchableClass(TEXT("BP_HangingBag"), ACollisionTestActor::StaticClass(), true);
	ASSERT_NE(BagClass, nullptr);
	AActor* Bag = SpawnBlockActor(BagClass, TEXT("Bag"), FVector(400.f, 0.f, 100.f), FVector(50.f, 50.f, 100.f));
	ASSERT_NE(Bag, nullptr);
	PlayAs(Hero);
	TickFrames(2, StepSeconds);

	LoadAndThrowPunch(40);
	for (int32 Frame = 0; Frame < 40 && IsFlying(Hero); ++Frame)
	{
		TickFrames(1, StepSeconds);
	}

	ASSERT_EQ(Received.Calls, 1);
	EXPECT_EQ(Received.CharacterPunching, Hero);
	EXPECT_TRUE(Received.Hit.bBlockingHit);
	EXPECT_EQ(Received.Hit.GetActor(), Bag);
	EXPECT_TRUE(Received.FullyCharged);
	EXPECT_EQ(Received.PunchLoadProgress, 1.f);
	EXPECT_EQ(Received.DistanceLeft, FlightDistToTravel(Hero));
	EXPECT_GT(Received.DistanceLeft, 0.f);
	EXPECT_VECTOR_NEAR(Received.PunchDir, FVector(1.f, 0.f, 0.f), 1e-6f);

	// The punch stops, the bag is punched, then content hears what the punch hit.
	const TArray<FString> Names = Recorder.GetNames();
	const int32 Stopped = Names.IndexOfByKey(TEXT("OnStoppedPunching"));
	const int32 Punched = Names.IndexOfByKey(TEXT("GotPunched"));
	const int32 Something = Names.IndexOfByKey(TEXT("OnPunchedSomething"));
	EXPECT_LT(Stopped, Punched);
	EXPECT_LT(Punched, Something);
	const FRecordedEvent* What = Recorder.FindFirst(TEXT("OnPunchedSomething"), Hero);
	ASSERT_NE(What, nullptr);
	EXPECT_EQ(What->Parameters["PunchedActor"], NameOf(Bag));
	EXPECT_EQ(What->Parameters["OtherComp"], NameOf(Bag->GetRootComponent()));
	EXPECT_EQ(Field<float>(Hero, TEXT("CurrentPostFlightSpeedMod")), 0.6f);
}

TEST_F(PunchableTest, React2AttackRunsOnlyWhereContentImplementsIt)
{
	FContentClassBuilder Silent = MakeBuilder(TEXT("BP_Deaf"), ACollisionTestActor::StaticClass());
	Silent.ImplementInterface(UReacts2PlayerAttack::StaticClass());
	UClass* DeafClass = Register(Silent);
	ASSERT_NE(DeafClass, nullptr);
	AActor* Deaf = SpawnActor<AActor>(DeafClass);
	IReacts2PlayerAttack::Execute_React2Attack(Deaf, FHitResult(1.f), true);

	bool bCharged = false;
	FContentClassBuilder Listening = MakeBuilder(TEXT("BP_Listener"), ACollisionTestActor::StaticClass());
	Listening.ImplementInterface(UReacts2PlayerAttack::StaticClass());
	EXPECT_TRUE(Listening.ImplementEvent(TEXT("React2Attack"), [&bCharged](UObject*, FContentParms& Parms)
	                                     { bCharged = Parms.Get<bool>(TEXT("bWasHitFullyCharged")); }))
	    << *Listening.GetLastError();
	UClass* ListenerClass = Register(Listening);
	ASSERT_NE(ListenerClass, nullptr);
	AActor* Listener = SpawnActor<AActor>(ListenerClass);
	IReacts2PlayerAttack::Execute_React2Attack(Listener, FHitResult(1.f), true);
	EXPECT_TRUE(bCharged);
}

using PunchableDeathTest = PunchableTest;

TEST_F(PunchableDeathTest, DirectEventCallsAndBadTargetsAreFatal)
{
	IPunchable* Native = Hero;
	EXPECT_DEATH(Native->GotPunched(Hero, FHitResult(1.f), false, 0.f, 0.f, FVector::ZeroVector),
	             "Do not directly call Event functions in Interfaces. Call Execute_GotPunched instead.");
	FLooseReactor Reactor;
	EXPECT_DEATH(Reactor.React2Attack(FHitResult(1.f), false),
	             "Do not directly call Event functions in Interfaces. Call Execute_React2Attack instead.");
	EXPECT_DEATH(Reactor._getUObject(), "Missing required implementation.");

	EXPECT_DEATH(IPunchable::Execute_GotPunched(nullptr, Hero, FHitResult(1.f), false, 0.f, 0.f, FVector::ZeroVector),
	             "O != NULL");
	AActor* Plain = SpawnActor<ACollisionTestActor>();
	EXPECT_DEATH(IPunchable::Execute_GotPunched(Plain, Hero, FHitResult(1.f), false, 0.f, 0.f, FVector::ZeroVector),
	             "ImplementsInterface\\(UPunchable::StaticClass\\(\\)\\)");
	EXPECT_DEATH(IReacts2PlayerAttack::Execute_React2Attack(Plain, FHitResult(1.f), false),
	             "ImplementsInterface\\(UReacts2PlayerAttack::StaticClass\\(\\)\\)");
}
}
