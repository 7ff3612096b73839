#include "Settings/QV_GameUserSettings.h"

UQV_GameUserSettings::UQV_GameUserSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
