#pragma once

// The reflection tests' general subject: events without a native body, a native event, handlers
// for its delegate, and members its constructor leaves alone.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionTestObject.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnReflectionTestValue, int32, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnReflectionTestPair, const FVector&, Where, FName, What);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnReflectionTestPing);

UCLASS()
class UReflectionTestObject : public UObject
{
	GENERATED_BODY()

public:
	UReflectionTestObject();

	UPROPERTY(BlueprintAssignable)
	FOnReflectionTestValue OnValue;

	UPROPERTY(BlueprintAssignable)
	FOnReflectionTestPair OnPair;

	UPROPERTY(BlueprintAssignable)
	FOnReflectionTestPing OnPing;

	UPROPERTY(EditAnywhere)
	int32 Configured;

	// Left alone by the constructor: must read zero.
	UPROPERTY()
	int32 Untouched;
	UPROPERTY()
	float UntouchedFloat;
	UPROPERTY()
	UObject* UntouchedObject;
	int32 UntouchedNative;

	// What the handlers received, in order.
	TArray<int32> Received;
	// Configured as PostInitProperties saw it.
	int32 ConfiguredAtPostInit;

	UFUNCTION(BlueprintImplementableEvent)
	int32 ComputeScore(float Input);

	UFUNCTION(BlueprintImplementableEvent)
	bool IsReady() const;

	UFUNCTION(BlueprintImplementableEvent)
	FString Describe();

	UFUNCTION(BlueprintNativeEvent)
	int32 Doubled(int32 Input);

	UFUNCTION()
	void HandleValue(int32 Value);

	UFUNCTION()
	void HandleValueAgain(int32 Value);

	UFUNCTION()
	void HandleFloat(float Value);

	UFUNCTION()
	void HandlePair(const FVector& Where, FName What);

	UFUNCTION()
	void HandlePing();

	void HandleNotReflected(int32 Value);

	virtual void PostInitProperties() override;
};
