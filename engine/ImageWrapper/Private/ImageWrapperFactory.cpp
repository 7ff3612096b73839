/*
 * Turns an image format into a newly made codec object. Each call makes its own wrapper, so no
 * compressed bytes or header are shared between images. Callers must be ready for a null pointer
 * when the format has no codec here.
 */
#include "ImageWrapperFactory.h"

#include "BmpImageWrapper.h"
#include "ExrImageWrapper.h"
#include "IcnsImageWrapper.h"
#include "IcoImageWrapper.h"
#include "JpegImageWrapper.h"
#include "PngImageWrapper.h"

namespace UE::ImageWrapper::Private
{
	TSharedPtr<IImageWrapper> CreateImageWrapperForFormat(EImageFormat Format)
	{
		switch (Format)
		{
			case EImageFormat::PNG:
				return MakeShared<FPngImageWrapper>();
			case EImageFormat::JPEG:
				return MakeShared<FJpegImageWrapper>();
			case EImageFormat::BMP:
				return MakeShared<FBmpImageWrapper>();
			case EImageFormat::ICO:
				return MakeShared<FIcoImageWrapper>();
			case EImageFormat::EXR:
				return MakeShared<FExrImageWrapper>();
			case EImageFormat::ICNS:
				return MakeShared<FIcnsImageWrapper>();
			default:
				return nullptr;
		}
	}
}
