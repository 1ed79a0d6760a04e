#include "Launch.h"

#include <cstdio>

#include "HeadlessRunner.h"
#include "LaunchEngineLoop.h"
#include "UObject/PackageDump.h"

int32 GuardedMain(int32 ArgC, const TCHAR* const* ArgV)
{
	FEngineLoop EngineLoop;
	int32 ExitCode = EngineLoop.PreInit(ArgC, ArgV);
	if (ExitCode == FEngineLoop::ExitSuccess)
	{
		const FString& DumpPackage = EngineLoop.GetCommandLine().DumpPackage;
		if (!DumpPackage.IsEmpty())
		{
			FString Dump;
			FString Error;
			if (FPackageDump::DumpPackage(DumpPackage, Dump, Error))
			{
				std::printf("%s\n", *Dump);
			}
			else
			{
				UE_LOG(LogLaunch, Error, TEXT("%s"), *Error);
				ExitCode = FEngineLoop::ExitError;
			}
		}
		else
		{
			ExitCode = EngineLoop.Init();
			if (ExitCode == FEngineLoop::ExitSuccess)
			{
				ExitCode = FHeadlessRunner(EngineLoop).Run();
			}
		}
	}
	EngineLoop.Exit();
	std::fflush(stdout);
	return ExitCode;
}
