/*
 * Turns a project file into loaded modules in two steps. ReadDescriptors fills Project and Plugins
 * from the descriptors on disk; LoadAllPhases then walks those lists once per phase and hands each
 * one to LoadModules, which asks the module manager for the modules that are due. ReadDescriptors
 * has to succeed first, because LoadAllPhases works only from what it stored.
 */
#include "ProjectModuleLoader.h"

#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

namespace
{
	// Appends to OutFiles, so the project's plug-ins and then the engine's gather in one list; a
	// missing folder adds nothing.
	void FindPluginFiles(const FString& PluginsDir, TArray<FString>& OutFiles)
	{
		if (!IFileManager::Get().DirectoryExists(*PluginsDir))
		{
			return;
		}
		TArray<FString> Found;
		IFileManager::Get().FindFilesRecursive(Found, *PluginsDir, TEXT("*.uplugin"), true, false);
		// The file system promises no order, so sorting makes the scan, and the first error it
		// reports, repeatable.
		Found.Sort();
		OutFiles.Append(Found);
	}

	const FPluginReferenceDescriptor* FindReference(const FProjectDescriptor& Project, const FString& PluginName)
	{
		for (const FPluginReferenceDescriptor& Reference : Project.Plugins)
		{
			if (Reference.Name.Equals(PluginName, ESearchCase::IgnoreCase))
			{
				return &Reference;
			}
		}
		return nullptr;
	}
}

bool FProjectModuleLoader::ReadDescriptors(const FString& ProjectFile, FString& OutFailReason)
{
	Plugins.Reset();
	if (!Project.Load(ProjectFile, OutFailReason))
	{
		return false;
	}

	TArray<FString> PluginFiles;
	FindPluginFiles(FPaths::ProjectPluginsDir(), PluginFiles);
	FindPluginFiles(FPaths::Combine(FPaths::EngineDir(), TEXT("Plugins")), PluginFiles);

	TArray<FString> SeenNames;
	for (const FString& PluginFile : PluginFiles)
	{
		const FString Name = FPaths::GetBaseFilename(PluginFile);
		// Compared without case, as FindReference does. A plug-in that ends up disabled counts
		// too, since its name is recorded before the enabled test.
		if (SeenNames.ContainsByPredicate([&Name](const FString& Seen)
		                                  { return Seen.Equals(Name, ESearchCase::IgnoreCase); }))
		{
			OutFailReason = FString::Printf(TEXT("two plug-ins are named %s"), *Name);
			return false;
		}
		SeenNames.Add(Name);

		// A plug-in the project does not mention follows its own descriptor's default.
		FEnabledPlugin Plugin;
		Plugin.Name = Name;
		if (!Plugin.Descriptor.Load(PluginFile, OutFailReason))
		{
			return false;
		}
		const FPluginReferenceDescriptor* Reference = FindReference(Project, Name);
		// The project's word wins over the descriptor: a reference with bEnabled false drops a
		// plug-in whose own default is true.
		if (Reference ? Reference->bEnabled : Plugin.Descriptor.bEnabledByDefault)
		{
			Plugins.Add(MoveTemp(Plugin));
		}
	}
	Plugins.Sort([](const FEnabledPlugin& A, const FEnabledPlugin& B)
	             { return A.Name < B.Name; });

	// Checked after the scan, when SeenNames is complete; a missing plug-in that is optional or
	// switched off is let pass.
	for (const FPluginReferenceDescriptor& Reference : Project.Plugins)
	{
		const bool bFound = SeenNames.ContainsByPredicate([&Reference](const FString& Seen)
		                                                  { return Seen.Equals(Reference.Name, ESearchCase::IgnoreCase); });
		if (Reference.bEnabled && !Reference.bOptional && !bFound)
		{
			OutFailReason = FString::Printf(TEXT("the project needs the plug-in %s, which is not in %s"), *Reference.Name, *FPaths::ProjectPluginsDir());
			return false;
		}
	}
	return true;
}

bool FProjectModuleLoader::LoadAllPhases(FString& OutFailReason)
{
	// None follows the last real phase in the enum, so the loop ends before it and leaves such
	// modules to whoever asks for them by name.
	for (int32 Phase = 0; Phase < ELoadingPhase::None; ++Phase)
	{
		const ELoadingPhase::Type LoadingPhase = static_cast<ELoadingPhase::Type>(Phase);
		for (const FEnabledPlugin& Plugin : Plugins)
		{
			if (!LoadModules(Plugin.Descriptor.Modules, LoadingPhase, Plugin.Name, OutFailReason))
			{
				return false;
			}
		}
		if (!LoadModules(Project.Modules, LoadingPhase, FString(), OutFailReason))
		{
			return false;
		}
	}
	return true;
}

bool FProjectModuleLoader::LoadModules(const TArray<FModuleDescriptor>& Modules, ELoadingPhase::Type Phase, const FString& PluginName, FString& OutFailReason)
{
	FModuleManager& ModuleManager = FModuleManager::Get();
	for (const FModuleDescriptor& Module : Modules)
	{
		if (Module.LoadingPhase != Phase || !Module.IsLoadedInGame())
		{
			continue;
		}
		const FString Owner = PluginName.IsEmpty() ? FPaths::GetCleanFilename(FPaths::GetProjectFilePath()) : PluginName + TEXT(".uplugin");
		if (!ModuleManager.ModuleExists(*Module.Name))
		{
			OutFailReason = FString::Printf(TEXT("module %s, named by %s, is not part of this program"), *Module.Name, *Owner);
			return false;
		}
		// Asked before the load, because afterwards the answer would be yes either way; a module
		// that something else had already loaded is not recorded in Loaded.
		const bool bAlreadyLoaded = ModuleManager.IsModuleLoaded(FName(*Module.Name));
		EModuleLoadResult Result = EModuleLoadResult::Success;
		if (!ModuleManager.LoadModuleWithFailureReason(FName(*Module.Name), Result))
		{
			OutFailReason = FString::Printf(TEXT("module %s, named by %s, failed to load"), *Module.Name, *Owner);
			return false;
		}
		if (!bAlreadyLoaded)
		{
			Loaded.Add(FLoadedProjectModule{Module.Name, Phase, PluginName});
		}
	}
	return true;
}
