#pragma once

// The executable's entry: boots the engine, runs it as the command line asks, shuts it down.
// Returns the process exit code: 0 on success, 1 on an error while running, 2 on a bad command line.

#include "CoreTypes.h"

LAUNCH_API int32 GuardedMain(int32 ArgC, const TCHAR* const* ArgV);
