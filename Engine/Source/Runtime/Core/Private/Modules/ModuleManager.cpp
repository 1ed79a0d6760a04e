#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY(LogModuleManager);

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules may still be asked for during static destruction.
	static FModuleManager* Singleton = new FModuleManager();
	return *Singleton;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName,
                                                    const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	for (FStaticModule& Existing : StaticModules)
	{
		if (Existing.Name.IsEqualCaseSensitive(InModuleName))
		{
			UE_LOG(LogModuleManager, Warning, TEXT("Module '%s' is registered twice; the later registration wins"),
			       *InModuleName.ToString());
			Existing.Initializer = InInitializerDelegate;
			return;
		}
	}
	StaticModules.Add(FStaticModule{InModuleName, InInitializerDelegate});
}

const FModuleManager::FStaticModule* FModuleManager::FindStaticModule(const FName InModuleName) const
{
	return StaticModules.FindByPredicate([&InModuleName](const FStaticModule& Entry)
	                                     { return Entry.Name.IsEqualCaseSensitive(InModuleName); });
}

int32 FModuleManager::FindLoadedModule(const FName InModuleName) const
{
	return LoadedModules.IndexOfByPredicate([&InModuleName](const FLoadedModule& Entry)
	                                        { return Entry.Name.IsEqualCaseSensitive(InModuleName); });
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	if (IModuleInterface* Loaded = GetModule(InModuleName))
	{
		return Loaded;
	}
	const FStaticModule* Entry = FindStaticModule(InModuleName);
	if (!Entry)
	{
		UE_LOG(LogModuleManager, Error, TEXT("Unable to load module '%s': no module of that name is linked in"),
		       *InModuleName.ToString());
		return nullptr;
	}
	IModuleInterface* Module = Entry->Initializer.Execute();
	if (!Module)
	{
		UE_LOG(LogModuleManager, Error,
		       TEXT("Unable to load module '%s': its InitializeModule function returned no module"),
		       *InModuleName.ToString());
		return nullptr;
	}
	// Recorded before start-up, so a module that asks for itself while starting finds itself.
	LoadedModules.Add(FLoadedModule{Entry->Name, Module});
	Module->StartupModule();
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module, "Module '%s' could not be loaded", *InModuleName.ToString());
	return *Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return FindLoadedModule(InModuleName) != INDEX_NONE;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	const int32 Index = FindLoadedModule(InModuleName);
	return Index != INDEX_NONE ? LoadedModules[Index].Module : nullptr;
}

IModuleInterface& FModuleManager::GetModuleChecked(const FName InModuleName) const
{
	IModuleInterface* Module = GetModule(InModuleName);
	checkf(Module, "Module '%s' is not loaded", *InModuleName.ToString());
	return *Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName)
{
	const int32 Index = FindLoadedModule(InModuleName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	IModuleInterface* Module = LoadedModules[Index].Module;
	LoadedModules.RemoveAt(Index);
	Module->ShutdownModule();
	delete Module;
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	const TArray<FLoadedModule> Modules = LoadedModules;
	for (const FLoadedModule& Entry : Modules)
	{
		Entry.Module->PreUnloadCallback();
	}
	for (int32 Index = Modules.Num() - 1; Index >= 0; --Index)
	{
		if (Modules[Index].Module->SupportsAutomaticShutdown())
		{
			UnloadModule(Modules[Index].Name);
		}
	}
}
