#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
enum Type : uint8
{
	NoLogging = 0,
	// Always printed, then the program aborts.
	Fatal,
	Error,
	Warning,
	Display,
	Log,
	// Printed only when the category's verbosity is raised.
	Verbose,
	VeryVerbose,
	All = VeryVerbose,
	NumVerbosity,
	VerbosityMask = 0xf,
	SetColor = 0x40,
	BreakOnLog = 0x80,
};
}

// "Warning", "Log", ...; "Unknown" for values outside the list.
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);
