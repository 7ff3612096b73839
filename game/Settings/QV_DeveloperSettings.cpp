/*
 * The constructor sets nothing; the curve's values come from configuration.
 */
#include "Settings/QV_DeveloperSettings.h"

UQV_DeveloperSettings::UQV_DeveloperSettings()
{
}
