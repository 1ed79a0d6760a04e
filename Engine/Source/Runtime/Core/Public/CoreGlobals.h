#pragma once

// Globals shared by the whole program.

#include "CoreTypes.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

// The project's name. Defined once per program, by IMPLEMENT_PRIMARY_GAME_MODULE.
extern TCHAR GInternalProjectName[64];

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogExit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);
