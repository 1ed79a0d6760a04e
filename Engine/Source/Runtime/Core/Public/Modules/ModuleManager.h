#pragma once

// The module manager: a table of the statically linked modules by name, and the module objects it
// has loaded.
//
// In one source file of each module:
//   IMPLEMENT_MODULE(FDefaultModuleImpl, MyModule)                  // an ordinary module
//   IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, MyGame, "MyGame")   // once per program
//
// The engine then loads modules by name:
//   IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("MyGame"));
//
// Names are matched with their exact spelling: a module registered as "MOXU" is not found as
// "moxu", although the two are the same FName.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "CoreGlobals.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <functional>
#include <new>

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);

// Creates a statically linked module's object; bound by the module's registrant.
class FInitializeStaticallyLinkedModule
{
public:
	template <typename UserClass>
	void BindRaw(UserClass* InUserObject, IModuleInterface* (UserClass::*InFunc)())
	{
		checkf(InUserObject != nullptr && InFunc != nullptr,
		       "Binding a module initializer needs an object and a method");
		Function = [InUserObject, InFunc]()
		{
			return (InUserObject->*InFunc)();
		};
	}

	bool IsBound() const { return (bool)Function; }

	IModuleInterface* Execute() const
	{
		check(IsBound());
		return Function();
	}

private:
	std::function<IModuleInterface*()> Function;
};

class CORE_API FModuleManager
{
public:
	// Built on first use, so registrants can reach it from any static initialiser.
	static FModuleManager& Get();

	// Adds (or replaces) the initializer of a module linked into the program.
	void RegisterStaticallyLinkedModule(const FName InModuleName,
	                                    const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	// Loads the module once: creates its object and starts it up. Null, with an error logged, when
	// no module has this exact name or its initializer gives no object.
	IModuleInterface* LoadModule(const FName InModuleName);
	// As LoadModule; fatal when the module cannot be loaded.
	IModuleInterface& LoadModuleChecked(const FName InModuleName);

	bool IsModuleLoaded(const FName InModuleName) const;
	// The loaded module, or null.
	IModuleInterface* GetModule(const FName InModuleName) const;
	IModuleInterface& GetModuleChecked(const FName InModuleName) const;

	// Shuts one module down and destroys it; false when it was not loaded.
	bool UnloadModule(const FName InModuleName);

	// PreUnloadCallback on every loaded module, then, in reverse load order, ShutdownModule and
	// destruction of each module that supports automatic shut-down.
	void UnloadModulesAtShutdown();

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
	}

	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

private:
	FModuleManager() = default;

	struct FStaticModule
	{
		FName Name;
		FInitializeStaticallyLinkedModule Initializer;
	};

	struct FLoadedModule
	{
		FName Name;
		IModuleInterface* Module;
	};

	const FStaticModule* FindStaticModule(const FName InModuleName) const;
	int32 FindLoadedModule(const FName InModuleName) const;

	TArray<FStaticModule> StaticModules;
	// In load order.
	TArray<FLoadedModule> LoadedModules;
};

// Registers a module's initializer at static initialisation. Holds no data.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FInitializeStaticallyLinkedModule InitializerDelegate;
		InitializerDelegate.BindRaw(this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule);
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), InitializerDelegate);
	}

	// Null when the allocation fails.
	IModuleInterface* InitializeModule() { return new (std::nothrow) ModuleClass(); }
};

// A module without start-up or shut-down work.
class FDefaultModuleImpl : public IModuleInterface
{
};

// The same, answering that it is a game module.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	virtual bool IsGameModule() const override { return true; }
};

// The engine directory recorded by the build, for a project outside the engine's tree.
#if defined(UE_ENGINE_DIRECTORY)
#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = TEXT(UE_ENGINE_DIRECTORY);
#else
#define IMPLEMENT_FOREIGN_ENGINE_DIR()
#endif

// The registrant, and the empty link function that keeps this object file (and with it the
// registrant) in the program.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));         \
	void EmptyLinkFunctionForStaticInitialization##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// Once per program: also the project's name and the global allocation operators.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
	TCHAR GInternalProjectName[64] = TEXT(GameName);                                                                   \
	IMPLEMENT_FOREIGN_ENGINE_DIR()                                                                                     \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)                                                                 \
	PER_MODULE_BOILERPLATE
