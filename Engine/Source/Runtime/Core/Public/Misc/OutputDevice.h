#pragma once

// Receiver of log lines. Register one with GLog->AddOutputDevice to see every line that UE_LOG
// writes (tests use this to check and to silence expected errors):
//
//   struct FCapture : FOutputDevice
//   {
//       TArray<FString> Lines;
//       void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
//       {
//           Lines.Add(FormatLogLine(Verbosity, Category, V));
//       }
//   };

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

class CORE_API FOutputDevice
{
public:
	FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;
	virtual ~FOutputDevice() = default;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Flush() {}

	void Log(const TCHAR* Message);
	void Log(ELogVerbosity::Type Verbosity, const TCHAR* Message);
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Message);
	void Logf(const TCHAR* Format, ...) __attribute__((format(printf, 2, 3)));

	// "LogTemp: Warning: text"; at Log verbosity "LogTemp: text"; without a category just the text.
	static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message);
};
