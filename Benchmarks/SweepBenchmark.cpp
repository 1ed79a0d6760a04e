// Cost of one swept move of a capsule among N others, for N = 10, 100 and 1000.
//
// The capsules wander in a walled arena whose floor area grows with N, so that each capsule has as
// many neighbours at every N: the cost per move then shows how the broadphase scales (the dynamic
// tree should keep it close to flat), not how crowded the arena is. Each move is a sweep, the
// body's update and the overlap update that follows every move. "PerMove" is the time of one move.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

namespace
{
constexpr float CapsuleRadius = 34.f;
constexpr float CapsuleHalfHeight = 88.f;
// Room per capsule: one in every cell of this size.
constexpr float CellSize = 250.f;
constexpr float StepTime = 1.f / 60.f;
constexpr float Speed = 600.f;

struct FArena
{
	UWorld* World = nullptr;
	TArray<UCapsuleComponent*> Capsules;
	TArray<FVector> Velocities;

	explicit FArena(int32 NumCapsules)
	{
		World = UWorld::CreateWorld(nullptr, FName(TEXT("SweepArena")));
		World->BeginPlay();

		const int32 Side = FMath::Max(1, int32(FMath::CeilToInt(FMath::Sqrt(float(NumCapsules)))));
		const float HalfSize = Side * CellSize * 0.5f;
		AddBlock(FVector(0.f, 0.f, -50.f), FVector(HalfSize + 100.f, HalfSize + 100.f, 50.f));
		AddBlock(FVector(HalfSize + 50.f, 0.f, 150.f), FVector(50.f, HalfSize, 150.f));
		AddBlock(FVector(-HalfSize - 50.f, 0.f, 150.f), FVector(50.f, HalfSize, 150.f));
		AddBlock(FVector(0.f, HalfSize + 50.f, 150.f), FVector(HalfSize, 50.f, 150.f));
		AddBlock(FVector(0.f, -HalfSize - 50.f, 150.f), FVector(HalfSize, 50.f, 150.f));

		std::srand(1234);
		for (int32 Index = 0; Index < NumCapsules; ++Index)
		{
			const float X = -HalfSize + (float(Index % Side) + 0.5f) * CellSize;
			const float Y = -HalfSize + (float(Index / Side) + 0.5f) * CellSize;
			UCapsuleComponent* Capsule =
			    AddComponent<UCapsuleComponent>(FVector(X, Y, CapsuleHalfHeight + 2.f),
			                                    [](UCapsuleComponent& Shape)
			                                    {
				                                    Shape.InitCapsuleSize(CapsuleRadius, CapsuleHalfHeight);
				                                    Shape.SetCollisionProfileName(UCollisionProfile::Pawn_ProfileName);
			                                    });
			Capsules.Add(Capsule);
			const float Angle = float(std::rand()) / float(RAND_MAX) * 2.f * PI;
			Velocities.Add(FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.f) * Speed);
		}
	}

	~FArena() { World->DestroyWorld(); }

	template <class T, class FConfigure>
	T* AddComponent(const FVector& Location, FConfigure&& Configure)
	{
		AActor* Actor = World->SpawnActor<AActor>(Location, FRotator::ZeroRotator);
		T* Shape = NewObject<T>(Actor);
		Configure(*Shape);
		Shape->SetRelativeLocation(Location);
		Actor->SetRootComponent(Shape);
		Shape->RegisterComponent();
		return Shape;
	}

	void AddBlock(const FVector& Center, const FVector& Extent)
	{
		AddComponent<UBoxComponent>(Center,
		                            [&Extent](UBoxComponent& Box)
		                            {
			                            Box.InitBoxExtent(Extent);
			                            Box.SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		                            });
	}

	// One swept move of every capsule; a capsule that hits something bounces off it.
	void MoveAll()
	{
		for (int32 Index = 0; Index < Capsules.Num(); ++Index)
		{
			FHitResult Hit;
			Capsules[Index]->MoveComponent(Velocities[Index] * StepTime, FQuat::Identity, true, &Hit);
			if (Hit.bBlockingHit)
			{
				const FVector Normal = FVector(Hit.Normal.X, Hit.Normal.Y, 0.f).GetSafeNormal();
				const FVector Velocity = Velocities[Index];
				Velocities[Index] =
				    Normal.IsZero() ? -Velocity : Velocity - Normal * (2.f * FVector::DotProduct(Velocity, Normal));
			}
		}
	}
};

void BM_SweptCapsuleMoves(benchmark::State& State)
{
	static const bool bLoaded = []
	{
		ProcessNewlyLoadedUObjects();
		return true;
	}();
	(void)bLoaded;

	const int32 NumCapsules = int32(State.range(0));
	FArena Arena(NumCapsules);
	// Settle into a steady mix of free moves and bounces before timing.
	for (int32 Round = 0; Round < 10; ++Round)
	{
		Arena.MoveAll();
	}
	for (auto _ : State)
	{
		Arena.MoveAll();
	}
	const double Moves = double(State.iterations()) * double(NumCapsules);
	State.SetItemsProcessed(int64_t(Moves));
	State.counters["PerMove"] = benchmark::Counter(Moves, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SweptCapsuleMoves)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
