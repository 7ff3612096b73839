#pragma once

#include "CoreMinimal.h"
#include "IImageWrapper.h"

namespace ImageWrapperHelper
{
	// The usual file extension of a format ("png", "jpg", ...), or an empty text for none.
	IMAGEWRAPPER_API const TCHAR* GetFormatExtension(EImageFormat InImageFormat, bool bIncludeDot = false);

	// The format of a file extension, with or without its dot, in any ASCII letter case; Invalid for others.
	IMAGEWRAPPER_API EImageFormat GetImageFormatFromExtension(const TCHAR* Extension);
}
