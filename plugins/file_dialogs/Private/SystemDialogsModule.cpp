#include "SystemDialogs.h"

#include "Modules/ModuleManager.h"

// The module owns nothing: each dialog creates and releases what it uses within
// its call, and COM belongs to the engine's start-up.
void FSystemDialogsModule::StartupModule()
{
}

void FSystemDialogsModule::ShutdownModule()
{
}

IMPLEMENT_MODULE(FSystemDialogsModule, SystemDialogs)
