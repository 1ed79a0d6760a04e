#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	// Never destroyed: static destructors of other files may still log.
	static FOutputDeviceRedirector* Singleton = new FOutputDeviceRedirector();
	return Singleton;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	if (OutputDevice)
	{
		OutputDevices.AddUnique(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	OutputDevices.Remove(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice) const
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	return OutputDevices.Contains(OutputDevice);
}

bool FOutputDeviceRedirector::SetConsoleOutputEnabled(bool bEnabled)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const bool bWasEnabled = bConsoleOutputEnabled;
	bConsoleOutputEnabled = bEnabled;
	return bWasEnabled;
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
	if (bConsoleOutputEnabled || Level == ELogVerbosity::Fatal)
	{
		const bool bToStdErr = Level <= ELogVerbosity::Warning;
		const FString Line = FormatLogLine(Verbosity, Category, V);
		std::FILE* Stream = bToStdErr ? stderr : stdout;
		std::fprintf(Stream, "%s\n", *Line);
		if (bToStdErr)
		{
			std::fflush(Stream);
		}
	}
	// A device may remove itself while it is being called: walk a copy.
	const TArray<FOutputDevice*> Devices = OutputDevices;
	for (FOutputDevice* Device : Devices)
	{
		Device->Serialize(V, Verbosity, Category);
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	std::fflush(stdout);
	std::fflush(stderr);
	for (FOutputDevice* Device : OutputDevices)
	{
		Device->Flush();
	}
}
