#pragma once

// The interface every module object implements. The module manager creates the object when it
// loads the module and destroys it at shut-down; the virtual order below is the engine's.

#include "CoreTypes.h"

class IModuleInterface
{
public:
	virtual ~IModuleInterface() {}

	// Right after the module object is created.
	virtual void StartupModule() {}

	// Before any module is shut down, while all of them still exist.
	virtual void PreUnloadCallback() {}

	// After a reload of the module.
	virtual void PostLoadCallback() {}

	// Before the module object is destroyed.
	virtual void ShutdownModule() {}

	virtual bool SupportsDynamicReloading() { return true; }

	// False keeps the module alive through UnloadModulesAtShutdown.
	virtual bool SupportsAutomaticShutdown() { return true; }

	virtual bool IsGameModule() const { return false; }
};
