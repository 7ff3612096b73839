#pragma once

#include "CoreMinimal.h"
#include "IImageWrapper.h"

namespace UE::ImageWrapper::Private
{
	// A new codec for the format; none for Invalid, GrayscaleJPEG or any value outside the enumeration.
	TSharedPtr<IImageWrapper> CreateImageWrapperForFormat(EImageFormat Format);
}
