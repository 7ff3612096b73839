// The module manager comes with the object system; until it is in the build this file holds nothing.
#if __has_include("Modules/ModuleManager.h")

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

#endif
