#pragma once

// A headless run: loads the map, plays the frames the command line asks for at a fixed step, and
// reports what happens (console account, -trace= file). The engine loop must have passed Init.

#include "CoreMinimal.h"

class FEngineLoop;

class LAUNCH_API FHeadlessRunner
{
public:
	// Pawns' positions are printed at this interval of game time, and at the end.
	static constexpr float PawnReportInterval = 1.f;

	explicit FHeadlessRunner(FEngineLoop& InEngineLoop) : EngineLoop(InEngineLoop) {}

	// The process exit code.
	int32 Run();

private:
	FEngineLoop& EngineLoop;
};
