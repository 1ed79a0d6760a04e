// What reflection costs over plain C++ calls doing the same work.
//
// Events: firing an event through ProcessEvent (looked up by name in the object's class on every
// call, as generated code does) when no one implements it, when its native body runs, and when a
// content class implements it, each against a direct virtual call.
// Delegates: a broadcast to 1, 8 and 64 bindings against a plain loop of direct calls to the same
// objects.

#include <benchmark/benchmark.h>

#include "BenchmarkPinger.h"
#include "CoreMinimal.h"
#include "UObject/ContentClassBuilder.h"
#include "UObject/UObjectGlobals.h"

namespace
{
UClass* ContentPingerClass()
{
	static UClass* const Class = []
	{
		ProcessNewlyLoadedUObjects();
		FContentClassBuilder Builder(TEXT("BP_BenchmarkPinger"), UBenchmarkPinger::StaticClass());
		Builder.ImplementEvent(TEXT("OnPinged"), [](UObject* Self, FContentParms& Parms)
		                       { static_cast<UBenchmarkPinger*>(Self)->Total += Parms.Get<int32>(TEXT("Value")); });
		FString Error;
		UClass* Registered = Builder.Register(Error);
		check(Registered);
		return Registered;
	}();
	return Class;
}

UBenchmarkPinger* MakePinger(UClass* Class)
{
	return NewObject<UBenchmarkPinger>(GetTransientPackageAsObject(), Class);
}

void BM_DirectVirtualCall(benchmark::State& State)
{
	UBenchmarkPinger* Pinger = MakePinger(ContentPingerClass());
	for (auto _ : State)
	{
		Pinger->DirectPing(1);
		benchmark::DoNotOptimize(Pinger->Total);
	}
}
BENCHMARK(BM_DirectVirtualCall);

void BM_UnimplementedEvent(benchmark::State& State)
{
	ContentPingerClass();
	UBenchmarkPinger* Pinger = MakePinger(UBenchmarkPinger::StaticClass());
	for (auto _ : State)
	{
		Pinger->OnPinged(1);
		benchmark::DoNotOptimize(Pinger->Total);
	}
}
BENCHMARK(BM_UnimplementedEvent);

void BM_NativeEvent(benchmark::State& State)
{
	ContentPingerClass();
	UBenchmarkPinger* Pinger = MakePinger(UBenchmarkPinger::StaticClass());
	for (auto _ : State)
	{
		Pinger->OnNativePing(1);
		benchmark::DoNotOptimize(Pinger->Total);
	}
}
BENCHMARK(BM_NativeEvent);

void BM_ContentImplementedEvent(benchmark::State& State)
{
	UBenchmarkPinger* Pinger = MakePinger(ContentPingerClass());
	for (auto _ : State)
	{
		Pinger->OnPinged(1);
		benchmark::DoNotOptimize(Pinger->Total);
	}
	check(Pinger->Total > 0);
}
BENCHMARK(BM_ContentImplementedEvent);

TArray<UBenchmarkPinger*> MakeListeners(int32 Num)
{
	TArray<UBenchmarkPinger*> Listeners;
	for (int32 Index = 0; Index < Num; ++Index)
	{
		Listeners.Add(MakePinger(UBenchmarkPinger::StaticClass()));
	}
	return Listeners;
}

void BM_DelegateBroadcast(benchmark::State& State)
{
	ContentPingerClass();
	UBenchmarkPinger* Source = MakePinger(UBenchmarkPinger::StaticClass());
	const TArray<UBenchmarkPinger*> Listeners = MakeListeners(int32(State.range(0)));
	for (UBenchmarkPinger* Listener : Listeners)
	{
		Source->OnPingEvent.AddDynamic(Listener, &UBenchmarkPinger::HandlePing);
	}
	for (auto _ : State)
	{
		Source->OnPingEvent.Broadcast(1);
		benchmark::DoNotOptimize(Listeners[0]->Total);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_DelegateBroadcast)->Arg(1)->Arg(8)->Arg(64);

void BM_DirectCallLoop(benchmark::State& State)
{
	ContentPingerClass();
	const TArray<UBenchmarkPinger*> Listeners = MakeListeners(int32(State.range(0)));
	for (auto _ : State)
	{
		for (UBenchmarkPinger* Listener : Listeners)
		{
			Listener->DirectPing(1);
		}
		benchmark::DoNotOptimize(Listeners[0]->Total);
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_DirectCallLoop)->Arg(1)->Arg(8)->Arg(64);
}

BENCHMARK_MAIN();
