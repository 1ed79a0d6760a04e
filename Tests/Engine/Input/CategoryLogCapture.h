#pragma once

// Records the log lines of one category ("LogInput: Error: ...") and keeps the console quiet
// while it lives, for tests that expect those lines.

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

class FCategoryLogCapture : public FOutputDevice
{
public:
	explicit FCategoryLogCapture(FName InCategory) : Category(InCategory)
	{
		GLog->AddOutputDevice(this);
		bConsoleWasOn = GLog->SetConsoleOutputEnabled(false);
	}
	~FCategoryLogCapture() override
	{
		GLog->SetConsoleOutputEnabled(bConsoleWasOn);
		GLog->RemoveOutputDevice(this);
	}
	FCategoryLogCapture(const FCategoryLogCapture&) = delete;
	FCategoryLogCapture& operator=(const FCategoryLogCapture&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& InCategory) override
	{
		if (InCategory == Category)
		{
			Lines.Add(FormatLogLine(Verbosity, InCategory, V));
		}
	}

	TArray<FString> Lines;

private:
	FName Category;
	bool bConsoleWasOn = true;
};
