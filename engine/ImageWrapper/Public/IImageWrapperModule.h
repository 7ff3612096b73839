#pragma once

#include "CoreMinimal.h"
#include "IImageWrapper.h"
#include "Modules/ModuleInterface.h"

// The module "ImageWrapper": hands out a fresh codec for each image.
class IImageWrapperModule : public IModuleInterface
{
public:
	// A new codec of the given format, or none for a format without one (Invalid included).
	virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat, const TCHAR* DebugImageName = nullptr) = 0;

	virtual ~IImageWrapperModule() = default;
};
