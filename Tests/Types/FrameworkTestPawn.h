#pragma once

// A pawn for the framework tests: binds "TestAction" (pressed and released) and "TestAxis" when a
// local player possesses it, and writes the handlers' calls and its ticks to a log.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "FrameworkTestPawn.generated.h"

UCLASS()
class AFrameworkTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AFrameworkTestPawn();

	TArray<FString>* Log = nullptr;
	int32 SetupCount = 0;
	UInputComponent* LastSetupComponent = nullptr;
	float LastAxisValue = 0.f;
	int32 AxisCalls = 0;

	void ActionPressed();
	void ActionReleased();
	void Axis(float Value);

	virtual void Tick(float DeltaSeconds) override;

	// Exposed for the tests.
	void CallSetupPlayerInputComponent(UInputComponent* Component) { SetupPlayerInputComponent(Component); }

protected:
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

private:
	void Write(const TCHAR* What) const;
};
