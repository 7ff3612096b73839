/*
 * Checks the creation of transient textures from raw pixel data. Sizes that are not positive, an
 * unknown format and data of the wrong length yield null. Accepted calls yield a texture with a
 * single mip that holds the given bytes, or zeroes when none are given.
 */
#include "Engine/Texture2D.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Texture2DCreateTransient, RefusesSizesAndFormatsItCannotHold)
{
	// These 16 bytes are four pixels of 4 bytes each: too few for 4x4, which takes 64, and too
	// many for 1x1, which takes 4.
	const std::vector<uint8> FourPixels(16, 7);
	struct FCase
	{
		int32 SizeX;
		int32 SizeY;
		EPixelFormat Format;
		TConstArrayView64<uint8> Data;
	};
	const FCase Cases[] = {
	    {0, 4, PF_B8G8R8A8, {}},
	    {4, 0, PF_B8G8R8A8, {}},
	    {-2, -2, PF_B8G8R8A8, {}},
	    {2, 2, PF_Unknown, {}},
	    // Data that is not exactly one mip's worth.
	    {4, 4, PF_B8G8R8A8, TConstArrayView64<uint8>(FourPixels.data(), int64(FourPixels.size()))},
	    {1, 1, PF_B8G8R8A8, TConstArrayView64<uint8>(FourPixels.data(), int64(FourPixels.size()))},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UTexture2D::CreateTransient(Case.SizeX, Case.SizeY, Case.Format, NAME_None, Case.Data), nullptr) << Case.SizeX << "x" << Case.SizeY;
	}
}

TEST(Texture2DCreateTransient, MakesOneMipOfTheSizeFilledFromTheData)
{
	// 2 x 3 pixels of 4 bytes make 24 bytes. The multiples of 11 up to 253 all differ and fit a
	// byte, so a shifted or swapped byte would show.
	std::vector<uint8> Pixels(2 * 3 * 4);
	for (size_t Index = 0; Index < Pixels.size(); ++Index)
	{
		Pixels[Index] = uint8(Index * 11);
	}
	UTexture2D* Texture = UTexture2D::CreateTransient(2, 3, PF_B8G8R8A8, NAME_None, TConstArrayView64<uint8>(Pixels.data(), int64(Pixels.size())));
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(Texture->GetOuter(), static_cast<UObject*>(GetTransientPackage()));
	EXPECT_TRUE(Texture->HasAnyFlags(RF_Transient));
	const FTexturePlatformData* PlatformData = Texture->GetPlatformData();
	ASSERT_NE(PlatformData, nullptr);
	EXPECT_EQ(PlatformData->SizeX, 2);
	EXPECT_EQ(PlatformData->SizeY, 3);
	EXPECT_EQ(PlatformData->PixelFormat, PF_B8G8R8A8);
	ASSERT_EQ(PlatformData->Mips.Num(), 1);
	const FByteBulkData& BulkData = PlatformData->Mips[0].BulkData;
	ASSERT_EQ(BulkData.GetBulkDataSize(), int64(Pixels.size()));
	const uint8* Stored = static_cast<const uint8*>(BulkData.LockReadOnly());
	EXPECT_EQ(std::vector<uint8>(Stored, Stored + Pixels.size()), Pixels);
	BulkData.Unlock();

	// The format and data are left to their defaults; 1 x 2 pixels of 4 bytes make the 8 zero
	// bytes compared below.
	UTexture2D* Blank = UTexture2D::CreateTransient(1, 2);
	ASSERT_NE(Blank, nullptr);
	EXPECT_NE(Blank, Texture);
	FByteBulkData& BlankData = Blank->GetPlatformData()->Mips[0].BulkData;
	const uint8* Zeroes = static_cast<const uint8*>(BlankData.Lock(LOCK_READ_WRITE));
	EXPECT_EQ(std::vector<uint8>(Zeroes, Zeroes + 8), std::vector<uint8>(8, 0));
	EXPECT_TRUE(BlankData.IsLocked());
	BlankData.Unlock();
	EXPECT_FALSE(BlankData.IsLocked());
}
