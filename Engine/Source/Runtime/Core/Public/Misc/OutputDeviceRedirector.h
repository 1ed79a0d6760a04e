#pragma once

// GLog: the log hub. Every line goes to the console (Display and Log to stdout; Warning, Error
// and Fatal to stderr) and to every registered output device, in registration order.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/OutputDevice.h"

#include <mutex>

class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	// Built on first use, so it serves static initialisers too.
	static FOutputDeviceRedirector* Get();

	void AddOutputDevice(FOutputDevice* OutputDevice);
	void RemoveOutputDevice(FOutputDevice* OutputDevice);
	bool IsRedirectingTo(FOutputDevice* OutputDevice) const;

	// Console echo on or off; returns the previous setting. Not an engine API: tests that expect
	// errors silence them with this while a capturing device still sees the lines.
	bool SetConsoleOutputEnabled(bool bEnabled);

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;

private:
	FOutputDeviceRedirector() = default;

	mutable std::recursive_mutex Mutex;
	TArray<FOutputDevice*> OutputDevices;
	bool bConsoleOutputEnabled = true;
};

#define GLog (FOutputDeviceRedirector::Get())
