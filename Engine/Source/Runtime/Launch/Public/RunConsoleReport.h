#pragma once

// The readable account of a headless run on standard output, one line per thing worth following:
//
//   [   1.250] message "Punch!"
//   [   1.250] event MOXUCharacter_0.OnStartedPunching(PunchDir=(X=1,Y=0,Z=0))
//   [   1.250] broadcast MOXUCharacter_0.OnCharacterStateChangedEvent(NewState=VE_Punching)
//   [   2.000] pawn DefaultPawn_0 at (X=0,Y=0,Z=92) facing (P=0,Y=90,R=0)
//
// The per-frame tick event is left out (the trace has it).

#include "CoreMinimal.h"
#include "RunRecord.h"

class UWorld;

class LAUNCH_API FRunConsoleReport
{
public:
	void Print(const FRunRecord& Record) const;
	// Every pawn of the world with its location and rotation.
	void PrintPawns(const UWorld* World) const;

	// Values in the account's compact form: structs as (Name=Value,...), floats without trailing zeros.
	static FString FormatValue(const nlohmann::ordered_json& Value);
};
