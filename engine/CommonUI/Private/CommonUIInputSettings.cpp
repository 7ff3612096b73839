/*
 * Hands out the shared, mutable default object of the settings class.
 */
#include "CommonUIInputSettings.h"

UCommonUIInputSettings::UCommonUIInputSettings()
{
}

UCommonUIInputSettings& UCommonUIInputSettings::Get()
{
	return *GetMutableDefault<UCommonUIInputSettings>();
}
