/*
 * Registers the ImageWrapper module and passes each wrapper request to the codec factory, whose
 * null result reaches the caller unchanged.
 */
#include "IImageWrapperModule.h"
#include "ImageWrapperFactory.h"
#include "Modules/ModuleManager.h"

class FImageWrapperModule : public IImageWrapperModule
{
public:
	virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat, const TCHAR* DebugImageName) override
	{
		return UE::ImageWrapper::Private::CreateImageWrapperForFormat(InFormat);
	}
};

IMPLEMENT_MODULE(FImageWrapperModule, ImageWrapper);
