#pragma once

// The engine of the test process, booted once before the first test: the same pre-initialisation
// as the executable (project directory, Config/Default*.ini into GConfig, reflection data, the
// project's modules), then GEngine.

#include "CoreMinimal.h"

class FTestEngine
{
public:
	// False with OutError when the engine could not boot; later calls return the first answer.
	static bool Boot(FString& OutError);
	static void Shutdown();
};
