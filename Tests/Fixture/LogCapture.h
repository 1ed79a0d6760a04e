#pragma once

// Records log lines ("LogInput: Error: ...") while it lives and keeps the console quiet, for
// tests that expect those lines. With a category, only that category's lines are kept.

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

class FLogCapture : public FOutputDevice
{
public:
	explicit FLogCapture(FName InCategory = NAME_None) : Category(InCategory)
	{
		GLog->AddOutputDevice(this);
		bConsoleWasOn = GLog->SetConsoleOutputEnabled(false);
	}
	~FLogCapture() override
	{
		GLog->SetConsoleOutputEnabled(bConsoleWasOn);
		GLog->RemoveOutputDevice(this);
	}
	FLogCapture(const FLogCapture&) = delete;
	FLogCapture& operator=(const FLogCapture&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& InCategory) override
	{
		if (Category.IsNone() || InCategory == Category)
		{
			Lines.Add(FormatLogLine(Verbosity, InCategory, V));
		}
	}

	TArray<FString> Lines;

private:
	FName Category;
	bool bConsoleWasOn = true;
};
