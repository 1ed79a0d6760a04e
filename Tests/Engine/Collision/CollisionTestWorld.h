#pragma once

// The shared world fixture with what the collision and movement tests add: shapes spawned as the
// roots of actors that record their events.

#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "CollisionTestActor.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/Core/MathTestHelpers.h"
#include "Fixture/WorldFixture.h"

class FCollisionWorldTest : public FWorldFixture
{
protected:
	// An actor whose root is a new shape of class T at Location, set up by Configure before it
	// registers; the actor records the shape's events.
	template <class T, class FConfigure>
	T* SpawnShape(const TCHAR* Name, const FVector& Location, FConfigure&& Configure)
	{
		FActorSpawnParameters Params;
		Params.Name = FName(Name);
		ACollisionTestActor* Actor = SpawnActor<ACollisionTestActor>(Location, FRotator::ZeroRotator, Params);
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

	static ACollisionTestActor* EventsOf(const UPrimitiveComponent* Component)
	{
		return Cast<ACollisionTestActor>(Component->GetOwner());
	}
};
