#pragma once

#include "CoreMinimal.h"
#include "ProjectDescriptors.h"

// A module the project's descriptors had loaded, and who named it.
struct FLoadedProjectModule
{
	FString Name;
	ELoadingPhase::Type LoadingPhase = ELoadingPhase::Default;
	// The plug-in's name, or empty for a module of the project itself.
	FString PluginName;
};

// Loads the modules that the project descriptor and its enabled plug-ins name, phase by phase: in each phase the
// plug-ins' modules (plug-ins in name order) and then the project's, as the engine does.
class FProjectModuleLoader
{
public:
	// Reads the project file and the .uplugin files under the project's and the engine's Plugins folders. False, with
	// the reason, for a descriptor that cannot be read, a plug-in the project needs but that is not there, or two
	// plug-ins of one name.
	bool ReadDescriptors(const FString& ProjectFile, FString& OutFailReason);

	// Loads every phase's modules. False, with the reason, when a module is not part of this program or fails to
	// start; the modules loaded until then stay loaded.
	bool LoadAllPhases(FString& OutFailReason);

	const TArray<FLoadedProjectModule>& GetLoadedModules() const { return Loaded; }

private:
	struct FEnabledPlugin
	{
		FString Name;
		FPluginDescriptor Descriptor;
	};

	bool LoadModules(const TArray<FModuleDescriptor>& Modules, ELoadingPhase::Type Phase, const FString& PluginName, FString& OutFailReason);

	FProjectDescriptor Project;
	TArray<FEnabledPlugin> Plugins;
	TArray<FLoadedProjectModule> Loaded;
};
