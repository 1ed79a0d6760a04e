#include "Modules/ModuleManager.h"

#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>
#include <cstdlib>
#include "Fixture/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Records the calls the manager makes, for the shut-down order check.
FString GModuleCalls;

class FCoreTestModule : public IModuleInterface
{
public:
	void StartupModule() override
	{
		++StartupCount;
		GModuleCalls += TEXT("Startup ");
	}

	void PreUnloadCallback() override { GModuleCalls += TEXT("PreUnload "); }

	void ShutdownModule() override { GModuleCalls += TEXT("Shutdown "); }

	int32 StartupCount = 0;
};

class FCoreTestSecondModule : public FCoreTestModule
{
public:
	void StartupModule() override { GModuleCalls += TEXT("Startup2 "); }

	void PreUnloadCallback() override { GModuleCalls += TEXT("PreUnload2 "); }

	void ShutdownModule() override { GModuleCalls += TEXT("Shutdown2 "); }
};

class FCoreTestStayingModule : public FDefaultModuleImpl
{
public:
	bool SupportsAutomaticShutdown() override { return false; }
};

struct FFailingInitializer
{
	IModuleInterface* InitializeModule() { return nullptr; }
};

}

IMPLEMENT_MODULE(FCoreTestModule, CoreTestModule)
IMPLEMENT_MODULE(FCoreTestSecondModule, CoreTestSecondModule)
IMPLEMENT_MODULE(FCoreTestStayingModule, CoreTestStayingModule)
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, CoreTestGameModule)

TEST(ModuleManager, LoadsARegisteredModuleOnceByItsExactName)
{
	FModuleManager& Manager = FModuleManager::Get();
	FLogCapture Capture;

	// Same FName, other spelling: not this module.
	EXPECT_EQ(Manager.LoadModule(TEXT("coretestmodule")), nullptr);
	EXPECT_EQ(Manager.LoadModule(TEXT("CORETESTMODULE")), nullptr);
	ASSERT_EQ(Capture.Lines.Num(), 2);
	EXPECT_EQ(
	    Capture.Lines[0],
	    TEXT("LogModuleManager: Error: Unable to load module 'coretestmodule': no module of that name is linked in"));

	IModuleInterface* Module = Manager.LoadModule(TEXT("CoreTestModule"));
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestModule")), Module);
	EXPECT_EQ(static_cast<FCoreTestModule*>(Module)->StartupCount, 1);
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("CoreTestModule")));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("coretestmodule")));
	EXPECT_EQ(Manager.GetModule(TEXT("CoreTestModule")), Module);
	EXPECT_EQ(FModuleManager::GetModulePtr<FCoreTestModule>(TEXT("CoreTestModule")), Module);
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());

	EXPECT_TRUE(Manager.UnloadModule(TEXT("CoreTestModule")));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestModule")));
	EXPECT_FALSE(Manager.UnloadModule(TEXT("CoreTestModule")));
}

TEST(ModuleManager, DefaultGameModuleAnswersThatItIsAGameModule)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("CoreTestGameModule"));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
	FModuleManager::Get().UnloadModule(TEXT("CoreTestGameModule"));
}

TEST(ModuleManager, UnknownNamesAndFailingInitializersGiveNull)
{
	FModuleManager& Manager = FModuleManager::Get();
	FLogCapture Capture;
	EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestNoSuchModule")), nullptr);

	static FFailingInitializer Failing;
	FInitializeStaticallyLinkedModule Initializer;
	Initializer.BindRaw(&Failing, &FFailingInitializer::InitializeModule);
	Manager.RegisterStaticallyLinkedModule(TEXT("CoreTestFailingModule"), Initializer);
	EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestFailingModule")), nullptr);
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestFailingModule")));

	ASSERT_EQ(Capture.Lines.Num(), 2);
	EXPECT_TRUE(
	    Capture.Lines[0].StartsWith(TEXT("LogModuleManager: Error: Unable to load module 'CoreTestNoSuchModule'")));
	EXPECT_EQ(Capture.Lines[1], TEXT("LogModuleManager: Error: Unable to load module 'CoreTestFailingModule': its "
	                                 "InitializeModule function returned no module"));
}

TEST(ModuleManagerDeathTest, ShutdownCallsPreUnloadForAllThenShutsDownInReverseLoadOrder)
{
	// In a child process, so that the other tests' modules stay loaded.
	EXPECT_EXIT(
	    {
		    FModuleManager& Manager = FModuleManager::Get();
		    GModuleCalls.Empty();
		    Manager.LoadModule(TEXT("CoreTestModule"));
		    Manager.LoadModule(TEXT("CoreTestStayingModule"));
		    Manager.LoadModule(TEXT("CoreTestSecondModule"));
		    Manager.UnloadModulesAtShutdown();
		    const bool bStayed = Manager.IsModuleLoaded(TEXT("CoreTestStayingModule"));
		    std::fprintf(stderr, "%s| stayed=%d\n", *GModuleCalls, bStayed ? 1 : 0);
		    std::exit(0);
	    },
	    testing::ExitedWithCode(0), "Startup Startup2 PreUnload PreUnload2 Shutdown2 Shutdown \\| stayed=1");
}

TEST(ModuleManagerDeathTest, BindingAnInitializerNeedsObjectAndMethod)
{
	FInitializeStaticallyLinkedModule Initializer;
	EXPECT_DEATH(Initializer.BindRaw<FFailingInitializer>(nullptr, &FFailingInitializer::InitializeModule),
	             "Assertion failed: .*Binding a module initializer needs an object and a method");
}
