#include "UObject/Object.h"

// The configuration system defines these for real; these weak definitions only stand in until it
// is linked, so that classes can be reflected and built without it.

__attribute__((weak)) void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* Filename, uint32 PropagationFlags, FProperty* PropertyToLoad)
{
}

__attribute__((weak)) void UObject::SaveConfig(EPropertyFlags RequiredPropertyFlags, const TCHAR* Filename, FConfigCacheIni* Config, bool bAllowCopyToDefaultObject)
{
}

__attribute__((weak)) void UObject::ReloadConfig(UClass* ConfigClass, const TCHAR* Filename, uint32 PropagationFlags, FProperty* PropertyToLoad)
{
	LoadConfig(ConfigClass, Filename, PropagationFlags, PropertyToLoad);
}

__attribute__((weak)) void UObject::UpdateDefaultConfigFile(const FString& SpecificFileLocation)
{
}

__attribute__((weak)) bool UObject::TryUpdateDefaultConfigFile(const FString& SpecificFileLocation, bool bWarnIfFail)
{
	return false;
}

__attribute__((weak)) FString UObject::GetDefaultConfigFilename() const
{
	return FString();
}
