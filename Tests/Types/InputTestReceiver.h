#pragma once

// A receiver of input bindings that records what it was told, in order.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputTestReceiver.generated.h"

UCLASS()
class UInputTestReceiver : public UObject
{
	GENERATED_BODY()
public:
	TArray<FString> Actions;
	TArray<float> ForwardValues;
	TArray<float> RightValues;

	void FirePressed() { Actions.Add(TEXT("Fire pressed")); }
	void FireReleased() { Actions.Add(TEXT("Fire released")); }
	void JumpPressed() { Actions.Add(TEXT("Jump pressed")); }
	void JumpReleased() { Actions.Add(TEXT("Jump released")); }
	void MoveForward(float Value) { ForwardValues.Add(Value); }
	void MoveRight(float Value) { RightValues.Add(Value); }
};
