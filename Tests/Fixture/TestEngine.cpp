#include "TestEngine.h"

#include <cstdlib>

#include "Engine/Engine.h"
#include "LaunchEngineLoop.h"
#include "UObject/UObjectGlobals.h"

namespace
{
FEngineLoop& GetEngineLoop()
{
	static FEngineLoop EngineLoop;
	return EngineLoop;
}

struct FBootState
{
	bool bTried = false;
	bool bBooted = false;
	FString Error;
};

FBootState& GetBootState()
{
	static FBootState State;
	return State;
}
}

bool FTestEngine::Boot(FString& OutError)
{
	FBootState& State = GetBootState();
	if (!State.bTried)
	{
		State.bTried = true;
#ifdef MOXU_PROJECT_DIR
		// CTest sets it; a test binary started by hand finds the project it was built from.
		setenv("MOXU_PROJECT_DIR", MOXU_PROJECT_DIR, 0);
#endif
		const TCHAR* const Arguments[] = {TEXT("MOXUTests")};
		if (GetEngineLoop().PreInit(1, Arguments) != FEngineLoop::ExitSuccess)
		{
			State.Error = TEXT("the engine's pre-initialisation failed (see the log above)");
		}
		else
		{
			if (!GEngine)
			{
				GEngine = NewObject<UEngine>();
			}
			State.bBooted = true;
		}
	}
	OutError = State.Error;
	return State.bBooted;
}

void FTestEngine::Shutdown()
{
	FBootState& State = GetBootState();
	if (State.bBooted)
	{
		GetEngineLoop().Exit();
		State.bBooted = false;
	}
}
