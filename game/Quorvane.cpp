/*
 * Registers Quorvane as the primary game module, with the engine's default startup and shutdown
 * behaviour.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Quorvane, "Brevamir");
