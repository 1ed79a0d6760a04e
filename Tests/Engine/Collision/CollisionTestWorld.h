#pragma once

// A fixed-step world for the collision and movement tests: spawn shapes and characters, step, check.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "CollisionTestActor.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

namespace CollisionTests
{
inline void EnsureEngineLoaded()
{
	static const bool bLoaded = [] {
		ProcessNewlyLoadedUObjects();
		return true;
	}();
	(void)bLoaded;
}

// Vectors equal to within Tolerance on every axis.
inline testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, float Tolerance)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return testing::AssertionSuccess();
	}
	return testing::AssertionFailure() << "(" << Actual.X << ", " << Actual.Y << ", " << Actual.Z << ") is not within "
									   << Tolerance << " of (" << Expected.X << ", " << Expected.Y << ", "
									   << Expected.Z << ")";
}

class FCollisionWorldTest : public testing::Test
{
protected:
	static constexpr float FrameTime = 1.f / 60.f;

	UWorld* World = nullptr;

	void SetUp() override
	{
		EnsureEngineLoaded();
		World = UWorld::CreateWorld(nullptr, FName(TEXT("CollisionTestWorld")));
		World->BeginPlay();
	}

	void TearDown() override
	{
		World->DestroyWorld();
		World = nullptr;
	}

	// An actor whose root is a new shape of class T at Location, set up by Configure before it
	// registers; the actor records the shape's events.
	template <class T, class FConfigure>
	T* SpawnShape(const TCHAR* Name, const FVector& Location, FConfigure&& Configure)
	{
		FActorSpawnParameters Params;
		Params.Name = FName(Name);
		ACollisionTestActor* Actor = World->SpawnActor<ACollisionTestActor>(Location, FRotator::ZeroRotator, Params);
		T* Shape = NewObject<T>(Actor, FName(TEXT("Shape")));
		Configure(*Shape);
		Shape->SetRelativeLocation(Location);
		Actor->SetRootComponent(Shape);
		Actor->ListenTo(Shape);
		Shape->RegisterComponent();
		return Shape;
	}

	template <class T>
	T* SpawnShape(const TCHAR* Name, const FVector& Location)
	{
		return SpawnShape<T>(Name, Location, [](T&) {});
	}

	static ACollisionTestActor* Recorder(const UPrimitiveComponent* Component)
	{
		return Cast<ACollisionTestActor>(Component->GetOwner());
	}

	void Step(int32 Frames = 1, float DeltaSeconds = FrameTime)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	}
};
} // namespace CollisionTests
