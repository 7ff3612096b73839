#pragma once

#include "CoreMinimal.h"

// When a module of a descriptor is loaded, earliest first.
namespace ELoadingPhase
{
	enum Type : uint8
	{
		EarliestPossible,
		PostConfigInit,
		PostSplashScreen,
		PreEarlyLoadingScreen,
		PreLoadingScreen,
		PreDefault,
		Default,
		PostDefault,
		PostEngineInit,
		// Never loaded by the engine; something asks for it by name.
		None,
		Max,
	};

	const TCHAR* ToString(Type Phase);
	// Max for a name that is no phase.
	Type FromString(const FString& Text);
}

// Which programs load a module.
namespace EHostType
{
	enum Type : uint8
	{
		Runtime,
		RuntimeNoCommandlet,
		RuntimeAndProgram,
		CookedOnly,
		UncookedOnly,
		Developer,
		DeveloperTool,
		Editor,
		EditorNoCommandlet,
		EditorAndProgram,
		Program,
		ServerOnly,
		ClientOnly,
		ClientOnlyNoCommandlet,
		Max,
	};

	Type FromString(const FString& Text);
}

struct FModuleDescriptor
{
	FString Name;
	EHostType::Type Type = EHostType::Runtime;
	ELoadingPhase::Type LoadingPhase = ELoadingPhase::Default;

	// Whether a packaged game, which is what this program is, loads the module.
	bool IsLoadedInGame() const;
};

struct FPluginReferenceDescriptor
{
	FString Name;
	bool bEnabled = false;
	bool bOptional = false;
};

// A .uproject file: the project's own modules and the plug-ins it switches on or off.
struct FProjectDescriptor
{
	TArray<FModuleDescriptor> Modules;
	TArray<FPluginReferenceDescriptor> Plugins;

	// False, with the reason, for a file that cannot be read or is not a project descriptor.
	bool Load(const FString& FileName, FString& OutFailReason);
	// The same for the file's bytes; FileName only names it in the reason.
	bool Read(const TArray<uint8>& Bytes, const FString& FileName, FString& OutFailReason);
};

// A .uplugin file: the plug-in's modules.
struct FPluginDescriptor
{
	TArray<FModuleDescriptor> Modules;
	bool bEnabledByDefault = true;

	bool Load(const FString& FileName, FString& OutFailReason);
	bool Read(const TArray<uint8>& Bytes, const FString& FileName, FString& OutFailReason);
};
