/*
 * Loads the image module by name through the module manager and checks that a second lookup gives
 * the same module, while each request for a codec gives a separate object.
 */
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	TEST(ImageWrapperModule, LoadsByItsNameOnceAndHandsOutANewCodecPerCall)
	{
		IImageWrapperModule* Module = static_cast<IImageWrapperModule*>(FModuleManager::Get().LoadModule(TEXT("ImageWrapper")));
		ASSERT_NE(Module, nullptr);
		EXPECT_EQ(&FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")), Module);

		const TSharedPtr<IImageWrapper> First = Module->CreateImageWrapper(EImageFormat::PNG);
		const TSharedPtr<IImageWrapper> Second = Module->CreateImageWrapper(EImageFormat::PNG);
		ASSERT_TRUE(First.IsValid());
		ASSERT_TRUE(Second.IsValid());
		// Both pointers are still held here, so a reused address cannot hide a shared codec.
		EXPECT_NE(First.Get(), Second.Get());
		EXPECT_TRUE(Module->CreateImageWrapper(EImageFormat::ICNS, TEXT("sticker.icns")).IsValid());
		EXPECT_FALSE(Module->CreateImageWrapper(EImageFormat::Invalid).IsValid());
	}
}
