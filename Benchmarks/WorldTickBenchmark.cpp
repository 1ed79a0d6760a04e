// Cost of a world tick per ticking actor, against the bare update: a plain loop calling the same
// virtual Tick of the same actors, for 1k, 10k and 100k actors.
//
// Each iteration ticks the world once (timed) and runs the plain loop once (timed apart), so both
// see the same actors in the same state. "PerActor" is the world tick's time per actor in ns,
// "BarePerActor" the plain loop's, "Overhead" their ratio: what scheduling by tick groups,
// priorities and prerequisites costs over calling Tick directly.

#include <benchmark/benchmark.h>

#include <chrono>

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "FrameworkTestActor.h"
#include "UObject/UObjectGlobals.h"

namespace
{
constexpr float StepTime = 1.f / 60.f;

double SecondsSince(std::chrono::steady_clock::time_point Start)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

void BM_WorldTickPerActor(benchmark::State& State)
{
	static const bool bLoaded = []
	{
		ProcessNewlyLoadedUObjects();
		return true;
	}();
	(void)bLoaded;

	const int32 NumActors = int32(State.range(0));
	UWorld* World = UWorld::CreateWorld(nullptr, FName(TEXT("TickBenchmark")));
	World->BeginPlay();
	TArray<AActor*> Actors;
	Actors.Reserve(NumActors);
	for (int32 Index = 0; Index < NumActors; ++Index)
	{
		Actors.Add(World->SpawnActor<AFrameworkTestActor>());
	}
	// Warm up both paths.
	World->Tick(LEVELTICK_All, StepTime);
	for (AActor* Actor : Actors)
	{
		Actor->Tick(StepTime);
	}

	double WorldSeconds = 0.0;
	double BareSeconds = 0.0;
	for (auto _ : State)
	{
		const auto WorldStart = std::chrono::steady_clock::now();
		World->Tick(LEVELTICK_All, StepTime);
		const double WorldTime = SecondsSince(WorldStart);

		const auto BareStart = std::chrono::steady_clock::now();
		for (AActor* Actor : Actors)
		{
			Actor->Tick(StepTime);
		}
		const double BareTime = SecondsSince(BareStart);

		State.SetIterationTime(WorldTime);
		WorldSeconds += WorldTime;
		BareSeconds += BareTime;
	}
	const double Ticks = double(State.iterations()) * double(NumActors);
	State.SetItemsProcessed(int64_t(Ticks));
	State.counters["PerActor"] = benchmark::Counter(WorldSeconds / Ticks * 1e9);
	State.counters["BarePerActor"] = benchmark::Counter(BareSeconds / Ticks * 1e9);
	State.counters["Overhead"] = benchmark::Counter(BareSeconds > 0.0 ? WorldSeconds / BareSeconds : 0.0);
	World->DestroyWorld();
}
BENCHMARK(BM_WorldTickPerActor)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
