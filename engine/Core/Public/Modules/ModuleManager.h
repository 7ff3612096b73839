#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Misc/AssertionMacros.h"
#include "Modules/ModuleInterface.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

enum class ELoadModuleFlags
{
	None = 0x0,
	LogFailures = 1 << 0,
};

enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FileIncompatible,
	CouldNotBeLoadedByOS,
	FailedToInitialize,
};

// Makes a module's object; one per statically linked module.
using FInitializeStaticallyLinkedModule = TFunction<IModuleInterface*()>;

// Knows every module linked into the program and loads them by name. Modules are linked
// statically, so loading one makes its object and starts it; unloading shuts it down and destroys
// it. Shut-down unloads in the reverse order of loading.
class CORE_API FModuleManager
{
public:
	// Made on first request, also from static initialisers that register modules.
	static FModuleManager& Get();

	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	// The loaded module, loading it first when needed; null when no module has that name.
	IModuleInterface* LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::None);
	IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason, ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::None);
	// As LoadModule, but stops the program when the module does not exist.
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	IModuleInterface* GetModule(const FName InModuleName);
	bool IsModuleLoaded(const FName InModuleName) const;
	bool ModuleExists(const TCHAR* ModuleName) const;
	int32 GetModuleCount() const { return Loaded.Num(); }
	void FindModules(const TCHAR* WildcardWithoutExtension, TArray<FName>& OutModules) const;

	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false, bool bAllowUnloadCode = true);
	void UnloadModulesAtShutdown();

	template<typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}
	template<typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
	}
	template<typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName InModuleName)
	{
		IModuleInterface* Module = Get().GetModule(InModuleName);
		checkf(Module, TEXT("Module '%s' is not loaded"), *InModuleName.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}
	template<typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
	}

private:
	FModuleManager() = default;

	struct FStaticallyLinkedModule
	{
		FName Name;
		FInitializeStaticallyLinkedModule Initializer;
	};
	struct FLoadedModule
	{
		FName Name;
		TUniquePtr<IModuleInterface> Module;
	};

	const FStaticallyLinkedModule* FindStaticallyLinked(FName InModuleName) const;
	int32 FindLoaded(FName InModuleName) const;

	TArray<FStaticallyLinkedModule> StaticallyLinked;
	// In the order of loading.
	TArray<FLoadedModule> Loaded;
};

// The module class of a module with nothing to do at start-up and shut-down.
class FDefaultModuleImpl : public IModuleInterface
{
};

// The same for a game module.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

// Adds a module to the module manager's list of statically linked modules. It holds nothing: its
// creation callback makes a new module object each time it is called.
template<class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), [this]() { return InitializeModule(); });
	}

	IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                      \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName)); \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The game module of the project: it defines the project-name buffer (64 characters, the name as
// its initial content, so the name is there before any code runs), gives the build target's name
// the project's, and registers the module under its own name and under the project's.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                              \
	TCHAR GInternalProjectName[64] = TEXT(GameName);                                                       \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)                                                     \
	static struct FTargetNameRegistration##ModuleName                                                      \
	{                                                                                                      \
		FTargetNameRegistration##ModuleName() { FPlatformMisc::SetUBTTargetName(TEXT(GameName)); }         \
	} GTargetNameRegistration##ModuleName;                                                                 \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> GPrimaryGameModuleRegistrant##ModuleName(TEXT(GameName));
