#pragma once

// What the reflection benchmarks fire: one event of each kind, the same work as a plain virtual,
// and a delegate whose bindings do that work too.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BenchmarkPinger.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBenchmarkPing, int32, Value);

UCLASS()
class UBenchmarkPinger : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FOnBenchmarkPing OnPingEvent;

	// Content implements it in the benchmark's content class; natively nothing runs.
	UFUNCTION(BlueprintImplementableEvent)
	void OnPinged(int32 Value);

	UFUNCTION(BlueprintNativeEvent)
	void OnNativePing(int32 Value);

	UFUNCTION()
	void HandlePing(int32 Value);

	virtual void DirectPing(int32 Value);

	int32 Total = 0;
};
