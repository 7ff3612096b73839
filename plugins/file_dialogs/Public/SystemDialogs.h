/*
 * Declares the plugin's module class with its start-up and shutdown hooks.
 */
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class FSystemDialogsModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;
};
