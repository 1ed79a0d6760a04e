#include "HeadlessRunner.h"

#include <cstdio>

#include "Engine/World.h"
#include "LaunchEngineLoop.h"
#include "RunConsoleReport.h"
#include "RunRecorder.h"
#include "RunTraceWriter.h"

int32 FHeadlessRunner::Run()
{
	const FLaunchCommandLine& CommandLine = EngineLoop.GetCommandLine();
	UWorld* World = EngineLoop.GetWorld();
	FString Error;

	FRunTraceWriter Trace;
	if (!CommandLine.TraceFile.IsEmpty() && !Trace.Open(CommandLine.TraceFile, Error))
	{
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return FEngineLoop::ExitError;
	}
	const FRunConsoleReport Console;
	FRunRecorder Recorder;
	Recorder.AddListener([&Console](const FRunRecord& Record) { Console.Print(Record); });
	if (!CommandLine.TraceFile.IsEmpty())
	{
		Recorder.AddListener([&Trace](const FRunRecord& Record) { Trace.Write(Record); });
	}

	// Started before the map loads, so that BeginPlay and what it causes are recorded too.
	std::printf("Loading %s\n", *EngineLoop.GetMapPath());
	Recorder.Start(World);
	if (!EngineLoop.LoadMap(Error))
	{
		Recorder.Stop();
		UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
		return FEngineLoop::ExitError;
	}
	const int32 Frames = CommandLine.GetFrameCount();
	std::printf("Playing %d frames at %g fps\n", Frames, CommandLine.FramesPerSecond);
	Console.PrintPawns(World);
	float NextPawnReport = PawnReportInterval;
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		EngineLoop.Tick();
		// Half a frame of slack: the fixed step need not add up to the interval exactly.
		if (World->GetTimeSeconds() + 0.5f / CommandLine.FramesPerSecond >= NextPawnReport && Frame + 1 < Frames)
		{
			Console.PrintPawns(World);
			NextPawnReport += PawnReportInterval;
		}
	}
	Recorder.Stop();
	std::printf("Finished after %d frames (%.3f s of game time)\n", Frames, World->GetTimeSeconds());
	Console.PrintPawns(World);
	std::fflush(stdout);
	return FEngineLoop::ExitSuccess;
}
