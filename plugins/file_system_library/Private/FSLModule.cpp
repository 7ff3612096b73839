/*
 * Registers the FSL module, whose startup and shutdown do nothing.
 */
#include "FSL.h"

#include "Modules/ModuleManager.h"

void FFSLModule::StartupModule()
{
}

void FFSLModule::ShutdownModule()
{
}

IMPLEMENT_MODULE(FFSLModule, FSL)
