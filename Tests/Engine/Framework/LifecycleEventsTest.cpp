// The Blueprint events of the actor life cycle, which content classes implement, and the fixture's
// recorder of events, broadcasts and messages.

#include "Engine/Engine.h"
#include "Fixture/WorldFixture.h"
#include "FrameworkTestActor.h"
#include "UObject/ContentClassBuilder.h"

namespace
{
class FLifecycleEventsTest : public FWorldFixture
{
protected:
	TArray<FString> Calls;

	// A content subclass of the test actor that writes each life-cycle event to Calls.
	UClass* MakeRecordingClass()
	{
		FContentClassBuilder Builder(MakeContentClassName(TEXT("BP_LifeCycle")), AFrameworkTestActor::StaticClass());
		Builder.ImplementEvent(TEXT("ReceiveBeginPlay"),
		                       [this](UObject*, FContentParms&) { Calls.Add(TEXT("BeginPlay")); });
		Builder.ImplementEvent(TEXT("ReceiveTick"),
		                       [this](UObject*, FContentParms& Parms) {
			                       Calls.Add(FString::Printf(TEXT("Tick %g"), Parms.Get<float>(TEXT("DeltaSeconds"))));
		                       });
		Builder.ImplementEvent(TEXT("ReceiveEndPlay"),
		                       [this](UObject*, FContentParms&) { Calls.Add(TEXT("EndPlay")); });
		Builder.ImplementEvent(TEXT("ReceiveDestroyed"),
		                       [this](UObject*, FContentParms&) { Calls.Add(TEXT("Destroyed")); });
		FString Error;
		UClass* Class = Builder.Register(Error);
		EXPECT_NE(Class, nullptr) << *Error;
		return Class;
	}
};

TEST_F(FLifecycleEventsTest, ContentClassesReceiveTheLifeCycleEvents)
{
	UClass* Class = MakeRecordingClass();
	ASSERT_NE(Class, nullptr);
	AFrameworkTestActor* Actor = SpawnActor<AFrameworkTestActor>(Class);
	AFrameworkTestActor* Native = SpawnActor<AFrameworkTestActor>();
	TickFrames(1, 0.5f);
	Actor->Destroy();
	Native->Destroy();

	EXPECT_EQ(ToStrings(Calls), (std::vector<std::string>{"BeginPlay", "Tick 0.5", "EndPlay", "Destroyed"}));
	EXPECT_EQ(ToStrings(Recorder.GetNames(Actor)),
	          (std::vector<std::string>{"ReceiveBeginPlay", "ReceiveTick", "ReceiveEndPlay", "ReceiveDestroyed"}));
	const FRecordedEvent* EndPlay = Recorder.FindFirst(TEXT("ReceiveEndPlay"), Actor);
	ASSERT_NE(EndPlay, nullptr);
	EXPECT_EQ(EndPlay->Parameters["EndPlayReason"], "Destroyed");
	// A native class has no content to run: its events are not fired at all.
	EXPECT_TRUE(Recorder.GetNames(Native).IsEmpty());
}

TEST_F(FLifecycleEventsTest, TheRecorderKeepsBroadcastsAndMessagesInOrder)
{
	FActorSpawnParameters Parameters;
	Parameters.Name = TEXT("Doomed");
	AFrameworkTestActor* Doomed =
	    SpawnActor<AFrameworkTestActor>(FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
	AFrameworkTestActor* Listener = SpawnActor<AFrameworkTestActor>();
	Doomed->OnDestroyed.AddDynamic(Listener, &AFrameworkTestActor::HandleDestroyed);

	GEngine->AddOnScreenDebugMessage(INDEX_NONE, 1.f, FColor::White, TEXT("Before"));
	{
		// A second recorder sees what happens while it records; the fixture's keeps recording.
		FEventRecorder Inner;
		Inner.Start();
		Doomed->Destroy();
		EXPECT_EQ(ToStrings(Inner.GetNames()), (std::vector<std::string>{"OnDestroyed"}));
	}
	GEngine->AddOnScreenDebugMessage(INDEX_NONE, 1.f, FColor::White, TEXT("After"));

	EXPECT_EQ(ToStrings(Recorder.GetNames()), (std::vector<std::string>{"Before", "OnDestroyed", "After"}));
	const FRecordedEvent* Broadcast = Recorder.FindFirst(TEXT("OnDestroyed"), Doomed);
	ASSERT_NE(Broadcast, nullptr);
	EXPECT_EQ(Broadcast->Kind, FRecordedEvent::EKind::DelegateBroadcast);
	EXPECT_NE(Broadcast->Parameters["DestroyedActor"].dump().find("Doomed"), std::string::npos)
	    << Broadcast->Parameters.dump();
	EXPECT_EQ(Listener->DestroyedActors, TArray<FString>{TEXT("Doomed")});
	EXPECT_EQ(Recorder.FindFirst(TEXT("After"))->Kind, FRecordedEvent::EKind::ScreenMessage);
}
} // namespace
