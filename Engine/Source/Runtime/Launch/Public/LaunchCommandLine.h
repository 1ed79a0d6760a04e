#pragma once

// The executable's command line, parsed strictly: every argument is one of the options below, and
// a value that is not a number where one is expected is an error (the caller exits with code 2).
//
//   -project=<dir>          project directory (after the MOXU_PROJECT_DIR environment variable)
//   -map=/Game/Maps/Name    level to play; default: GameDefaultMap of DefaultEngine.ini
//   -seconds=<s>            run this much game time ...
//   -frames=<n>             ... or this many frames (not both); default 10 seconds
//   -fps=<n>                fixed frame rate; default 60
//   -input=<file>           scripted input
//   -seed=<n>               seeds rand()
//   -trace=<file>           JSON lines of every event, broadcast and on-screen message
//   -dumppackage=<package>  print a reflected package as JSON and exit (no level)

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct LAUNCH_API FLaunchCommandLine
{
	static constexpr float DefaultSeconds = 10.f;
	static constexpr float DefaultFramesPerSecond = 60.f;

	FString ProjectDir;
	FString Map;
	float Seconds = 0.f;
	int32 Frames = 0;
	float FramesPerSecond = DefaultFramesPerSecond;
	FString InputFile;
	bool bHasSeed = false;
	uint32 Seed = 0;
	FString TraceFile;
	FString DumpPackage;

	// ArgV[0] is the program and is skipped.
	bool Parse(int32 ArgC, const TCHAR* const* ArgV, FString& OutError);

	// Frames to run: -frames=, else -seconds= (or the default) at the frame rate, at least one.
	int32 GetFrameCount() const;
};
