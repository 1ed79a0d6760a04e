// Scene components: relative and world transforms, attachment, mobility and visibility, and the
// actor transform calls built on them.

#include "Components/ArrowComponent.h"
#include "Fixture/WorldFixture.h"
#include "FrameworkTestActor.h"
#include "FrameworkTestComponent.h"

namespace
{
class FSceneComponentTest : public FWorldFixture
{
protected:
	AFrameworkTestActor* Actor = nullptr;
	UFrameworkTestComponent* Root = nullptr;
	UFrameworkTestComponent* Child = nullptr;

	void SetUp() override
	{
		FWorldFixture::SetUp();
		Actor = SpawnActor<AFrameworkTestActor>();
		Root = MakeComponent(TEXT("Root"));
		Actor->SetRootComponent(Root);
		Root->RegisterComponent();
		Child = MakeComponent(TEXT("Child"), Root);
	}

	// A component of Actor, attached to Parent (set up before it registers).
	UFrameworkTestComponent* MakeComponent(const TCHAR* Name, USceneComponent* Parent = nullptr)
	{
		UFrameworkTestComponent* Component = NewObject<UFrameworkTestComponent>(Actor, Name);
		if (Parent)
		{
			Component->SetupAttachment(Parent);
			Component->RegisterComponent();
		}
		return Component;
	}
};

TEST_F(FSceneComponentTest, SetupAttachmentAttachesOnRegistration)
{
	UFrameworkTestComponent* Pending = NewObject<UFrameworkTestComponent>(Actor, TEXT("Pending"));
	Pending->SetupAttachment(Child);
	EXPECT_EQ(Pending->GetAttachParent(), Child);
	EXPECT_FALSE(Child->GetAttachChildren().Contains(Pending));

	Pending->RegisterComponent();
	EXPECT_TRUE(Child->GetAttachChildren().Contains(Pending));
	EXPECT_TRUE(Pending->IsAttachedTo(Root));
	TArray<USceneComponent*> Descendants;
	Root->GetChildrenComponents(true, Descendants);
	EXPECT_EQ(Descendants, (TArray<USceneComponent*>{Child, Pending}));
}

TEST_F(FSceneComponentTest, ChildrenFollowTheirParentsWorldTransform)
{
	Child->SetRelativeLocation(FVector(100.f, 0.f, 0.f));
	const int32 ChildUpdates = Child->UpdateTransformCount;

	Root->SetRelativeTransform(FTransform(FRotator(0.f, 90.f, 0.f), FVector(10.f, 20.f, 30.f), FVector(2.f)));

	EXPECT_VECTOR_NEAR(Child->RelativeLocation, FVector(100.f, 0.f, 0.f), 1e-4f);
	EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(10.f, 220.f, 30.f), 1e-3f);
	EXPECT_ROTATOR_NEAR(Child->GetComponentRotation(), FRotator(0.f, 90.f, 0.f), 1e-3f);
	EXPECT_VECTOR_NEAR(Child->GetComponentScale(), FVector(2.f), 1e-5f);
	EXPECT_VECTOR_NEAR(Child->GetForwardVector(), FVector(0.f, 1.f, 0.f), 1e-5f);
	EXPECT_GT(Child->UpdateTransformCount, ChildUpdates);
	EXPECT_TRUE(EnumHasAnyFlags(Child->LastUpdateTransformFlags, EUpdateTransformFlags::PropagateFromParent));
}

TEST_F(FSceneComponentTest, WorldSettersGoThroughTheParent)
{
	Root->SetRelativeTransform(FTransform(FRotator(0.f, 90.f, 0.f), FVector(100.f, 0.f, 0.f), FVector(2.f)));

	Child->SetWorldLocation(FVector(100.f, 50.f, 0.f));
	EXPECT_VECTOR_NEAR(Child->RelativeLocation, FVector(25.f, 0.f, 0.f), 1e-3f);
	EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(100.f, 50.f, 0.f), 1e-3f);

	Child->SetWorldRotation(FRotator(0.f, 0.f, 0.f));
	EXPECT_ROTATOR_NEAR(Child->RelativeRotation, FRotator(0.f, -90.f, 0.f), 1e-3f);

	Child->AddWorldOffset(FVector(0.f, 0.f, 10.f));
	EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(100.f, 50.f, 10.f), 1e-3f);
	EXPECT_VECTOR_NEAR(Child->RelativeLocation, FVector(25.f, 0.f, 5.f), 1e-3f);
}

TEST_F(FSceneComponentTest, RelativeTransformReadsBackAsSet)
{
	const FTransform Transform(FRotator(10.f, 180.f, -20.f), FVector(1.f, 2.f, 3.f), FVector(1.f, 2.f, 3.f));
	Root->SetRelativeTransform(Transform);
	EXPECT_TRANSFORM_NEAR(Root->GetRelativeTransform(), Transform, 1e-4f);
	EXPECT_TRANSFORM_NEAR(Root->GetComponentTransform(), Transform, 1e-4f);

	// The rotator as given, not an equivalent one.
	Root->SetRelativeRotation(FRotator(0.f, 180.f, 0.f));
	EXPECT_EQ(Root->RelativeRotation, FRotator(0.f, 180.f, 0.f));
}

TEST_F(FSceneComponentTest, AttachmentRulesKeepRelativeOrWorldOrSnap)
{
	Root->SetRelativeLocation(FVector(100.f, 0.f, 0.f));
	struct FCase
	{
		EAttachmentRule Rule;
		FVector ExpectedRelative;
		FVector ExpectedWorld;
	};
	const FCase Cases[] = {
	    {EAttachmentRule::KeepRelative, FVector(0.f, 50.f, 0.f), FVector(100.f, 50.f, 0.f)},
	    {EAttachmentRule::KeepWorld, FVector(-100.f, 50.f, 0.f), FVector(0.f, 50.f, 0.f)},
	    {EAttachmentRule::SnapToTarget, FVector::ZeroVector, FVector(100.f, 0.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		const FString Name = FString::Printf(TEXT("Loose%d"), int32(Case.Rule));
		UFrameworkTestComponent* Loose = MakeComponent(*Name);
		Loose->RegisterComponent();
		Loose->SetWorldLocation(FVector(0.f, 50.f, 0.f));

		ASSERT_TRUE(Loose->AttachToComponent(Root, FAttachmentTransformRules(Case.Rule, false)));
		EXPECT_VECTOR_NEAR(Loose->RelativeLocation, Case.ExpectedRelative, 1e-3f) << int32(Case.Rule);
		EXPECT_VECTOR_NEAR(Loose->GetComponentLocation(), Case.ExpectedWorld, 1e-3f) << int32(Case.Rule);
		Loose->DestroyComponent();
	}
}

TEST_F(FSceneComponentTest, DetachingKeepsTheWorldTransform)
{
	Root->SetRelativeLocation(FVector(100.f, 0.f, 0.f));
	Child->SetRelativeLocation(FVector(0.f, 10.f, 0.f));
	Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);

	EXPECT_EQ(Child->GetAttachParent(), nullptr);
	EXPECT_FALSE(Root->GetAttachChildren().Contains(Child));
	EXPECT_VECTOR_NEAR(Child->RelativeLocation, FVector(100.f, 10.f, 0.f), 1e-4f);
	Root->SetRelativeLocation(FVector::ZeroVector);
	EXPECT_VECTOR_NEAR(Child->GetComponentLocation(), FVector(100.f, 10.f, 0.f), 1e-4f);
}

TEST_F(FSceneComponentTest, AttachmentCyclesAreRefused)
{
	EXPECT_FALSE(Root->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(Root->AttachToComponent(Root, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_EQ(Root->GetAttachParent(), nullptr);
}

TEST_F(FSceneComponentTest, StaticComponentsDoNotMoveInPlay)
{
	Root->SetMobility(EComponentMobility::Static);
	FHitResult Hit(0.5f);
	EXPECT_FALSE(Root->MoveComponent(FVector(10.f, 0.f, 0.f), FQuat::Identity, false, &Hit));
	EXPECT_FLOAT_EQ(Hit.Time, 1.f);
	Actor->SetActorLocation(FVector(10.f, 0.f, 0.f));
	EXPECT_VECTOR_NEAR(Actor->GetActorLocation(), FVector::ZeroVector, 1e-6f);

	Root->SetMobility(EComponentMobility::Movable);
	EXPECT_TRUE(Actor->SetActorLocation(FVector(10.f, 0.f, 0.f)));
	EXPECT_VECTOR_NEAR(Actor->GetActorLocation(), FVector(10.f, 0.f, 0.f), 1e-6f);
}

TEST_F(FSceneComponentTest, HiddenInGamePropagatesAndMarksTheRenderState)
{
	UArrowComponent* Arrow = NewObject<UArrowComponent>(Actor, TEXT("Arrow"));
	Arrow->SetupAttachment(Child);
	Arrow->RegisterComponent();
	EXPECT_TRUE(Arrow->bHiddenInGame);
	EXPECT_FLOAT_EQ(Arrow->ArrowSize, 1.f);
	Arrow->SetHiddenInGame(false);
	const int32 Marks = Arrow->GetRenderStateDirtyCount();

	Root->SetHiddenInGame(true, true);
	EXPECT_TRUE(Child->bHiddenInGame);
	EXPECT_TRUE(Arrow->bHiddenInGame);
	EXPECT_FALSE(Arrow->IsVisible());
	EXPECT_EQ(Arrow->GetRenderStateDirtyCount(), Marks + 1);

	Root->SetHiddenInGame(false);
	EXPECT_FALSE(Root->bHiddenInGame);
	EXPECT_TRUE(Child->bHiddenInGame);
}

TEST_F(FSceneComponentTest, ActorTransformFollowsItsRoot)
{
	Actor->SetActorLocationAndRotation(FVector(1.f, 2.f, 3.f), FRotator(0.f, 90.f, 0.f));
	EXPECT_VECTOR_NEAR(Actor->GetActorLocation(), FVector(1.f, 2.f, 3.f), 1e-5f);
	EXPECT_VECTOR_NEAR(Actor->GetActorForwardVector(), FVector(0.f, 1.f, 0.f), 1e-5f);
	EXPECT_VECTOR_NEAR(Actor->GetActorRightVector(), FVector(-1.f, 0.f, 0.f), 1e-5f);
	Actor->AddActorWorldOffset(FVector(10.f, 0.f, 0.f));
	EXPECT_VECTOR_NEAR(Root->GetComponentLocation(), FVector(11.f, 2.f, 3.f), 1e-5f);

	AFrameworkTestActor* Bare = SpawnActor<AFrameworkTestActor>();
	EXPECT_EQ(Bare->GetActorForwardVector(), FVector(1.f, 0.f, 0.f));
	FHitResult Hit(0.5f);
	EXPECT_FALSE(Bare->SetActorLocation(FVector(5.f, 0.f, 0.f), false, &Hit));
	EXPECT_FLOAT_EQ(Hit.Time, 1.f);
}

TEST_F(FSceneComponentTest, SpawningKeepsTheTemplateRootOffset)
{
	AFrameworkTestActor* Spawned = SpawnActorDeferred<AFrameworkTestActor>();
	UFrameworkTestComponent* SpawnedRoot = NewObject<UFrameworkTestComponent>(Spawned, TEXT("Root"));
	SpawnedRoot->RelativeLocation = FVector(0.f, 0.f, 50.f);
	Spawned->SetRootComponent(SpawnedRoot);
	SpawnedRoot->RegisterComponent();
	Spawned->FinishSpawning(FTransform(FVector(100.f, 0.f, 0.f)));

	// Registered after the spawn placed the (then missing) root: the root keeps its own offset,
	// moved by the difference between spawn and finish.
	EXPECT_VECTOR_NEAR(Spawned->GetActorLocation(), FVector(100.f, 0.f, 50.f), 1e-4f);
}
} // namespace
