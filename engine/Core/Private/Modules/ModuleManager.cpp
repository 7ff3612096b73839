/*
 * Keeps two lists: initializers for modules linked into the program, and the modules now loaded.
 * Registration only stores a name and a delegate; the first load of that name calls the delegate,
 * takes ownership of the result and starts it, and later loads return the same instance. Unloading
 * takes the module off the loaded list and then shuts it down. Nothing here takes a lock, so
 * callers must not change the lists from several threads at once.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: registrants of static initialisation may run in any order, and modules still
	// loaded at exit are released by UnloadModulesAtShutdown, not by a static destructor.
	static FModuleManager* Manager = new FModuleManager();
	return *Manager;
}

// Names are not checked for duplicates: if one is registered twice, FindStaticallyLinked returns
// the earlier entry.
void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	StaticallyLinked.Add(FStaticallyLinkedModule{InModuleName, InInitializerDelegate});
}

const FModuleManager::FStaticallyLinkedModule* FModuleManager::FindStaticallyLinked(FName InModuleName) const
{
	for (const FStaticallyLinkedModule& Entry : StaticallyLinked)
	{
		if (Entry.Name == InModuleName)
		{
			return &Entry;
		}
	}
	return nullptr;
}

int32 FModuleManager::FindLoaded(FName InModuleName) const
{
	for (int32 Index = 0; Index < Loaded.Num(); ++Index)
	{
		if (Loaded[Index].Name == InModuleName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason, ELoadModuleFlags InLoadModuleFlags)
{
	const int32 Existing = FindLoaded(InModuleName);
	if (Existing != INDEX_NONE)
	{
		OutFailureReason = EModuleLoadResult::Success;
		return Loaded[Existing].Module.Get();
	}
	const FStaticallyLinkedModule* Entry = FindStaticallyLinked(InModuleName);
	if (!Entry)
	{
		OutFailureReason = EModuleLoadResult::FileNotFound;
		if (static_cast<int32>(InLoadModuleFlags) & static_cast<int32>(ELoadModuleFlags::LogFailures))
		{
			UE_LOG(LogModuleManager, Warning, TEXT("No module named '%s' is linked into this program"), *InModuleName.ToString());
		}
		return nullptr;
	}
	IModuleInterface* Module = Entry->Initializer();
	// Nothing is added to Loaded on this path, so a later load of the name calls the initializer
	// again.
	if (!Module)
	{
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		return nullptr;
	}
	// The module is listed before it starts, so a load of the same name from within StartupModule
	// finds this instance and does not create a second one. The raw pointer stays good if Loaded
	// grows, because the TUniquePtr moves and the object does not.
	Loaded.Add(FLoadedModule{InModuleName, TUniquePtr<IModuleInterface>(Module)});
	Module->StartupModule();
	OutFailureReason = EModuleLoadResult::Success;
	return Module;
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags)
{
	EModuleLoadResult Result;
	return LoadModuleWithFailureReason(InModuleName, Result, InLoadModuleFlags);
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName, ELoadModuleFlags::LogFailures);
	checkf(Module, TEXT("Module '%s' could not be loaded"), *InModuleName.ToString());
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	const int32 Index = FindLoaded(InModuleName);
	return Index == INDEX_NONE ? nullptr : Loaded[Index].Module.Get();
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return FindLoaded(InModuleName) != INDEX_NONE;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	return ModuleName && FindStaticallyLinked(FName(ModuleName)) != nullptr;
}

void FModuleManager::FindModules(const TCHAR* WildcardWithoutExtension, TArray<FName>& OutModules) const
{
	for (const FStaticallyLinkedModule& Entry : StaticallyLinked)
	{
		if (!WildcardWithoutExtension || Entry.Name.ToString().MatchesWildcard(WildcardWithoutExtension))
		{
			OutModules.AddUnique(Entry.Name);
		}
	}
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown, bool bAllowUnloadCode)
{
	const int32 Index = FindLoaded(InModuleName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Ownership moves out first, so the object outlives its entry. While ShutdownModule runs, the
	// name already counts as not loaded, and Index is no longer needed if that call changes
	// Loaded.
	TUniquePtr<IModuleInterface> Module = MoveTemp(Loaded[Index].Module);
	Loaded.RemoveAt(Index);
	Module->ShutdownModule();
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Works from the end, so modules added as A, B, C go as C, B, A. Num is read again on each
	// pass because a ShutdownModule may itself change the list.
	while (Loaded.Num() > 0)
	{
		const FLoadedModule& Last = Loaded.Last();
		if (Last.Module && !Last.Module->SupportsAutomaticShutdown())
		{
			// Such a module is not shut down, only released.
			Loaded.Pop();
			continue;
		}
		UnloadModule(Last.Name, true);
	}
}
