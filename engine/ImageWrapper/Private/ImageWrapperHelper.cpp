/*
 * Translates between image formats and file extensions in both directions from one table, searched
 * from the top. Table order matters when a format has several extensions.
 */
#include "ImageWrapperHelper.h"

namespace ImageWrapperHelper
{
	namespace
	{
		struct FExtensionEntry
		{
			const TCHAR* DottedExtension;
			EImageFormat Format;
		};

		// The first extension of each format is the one it is written with.
		constexpr FExtensionEntry Extensions[] = {
			{TEXT(".png"), EImageFormat::PNG},
			{TEXT(".jpg"), EImageFormat::JPEG},
			{TEXT(".jpeg"), EImageFormat::JPEG},
			{TEXT(".bmp"), EImageFormat::BMP},
			{TEXT(".ico"), EImageFormat::ICO},
			{TEXT(".exr"), EImageFormat::EXR},
			{TEXT(".icns"), EImageFormat::ICNS},
		};

		// Folds only A to Z, whatever the locale. Strings of different length differ at the
		// shorter one's terminator, so neither is read past its end.
		bool EqualsIgnoringAsciiCase(const TCHAR* A, const TCHAR* B)
		{
			for (;; ++A, ++B)
			{
				const TCHAR LowerA = (*A >= 'A' && *A <= 'Z') ? TCHAR(*A + ('a' - 'A')) : *A;
				const TCHAR LowerB = (*B >= 'A' && *B <= 'Z') ? TCHAR(*B + ('a' - 'A')) : *B;
				if (LowerA != LowerB)
				{
					return false;
				}
				if (LowerA == 0)
				{
					return true;
				}
			}
		}
	}

	const TCHAR* GetFormatExtension(EImageFormat InImageFormat, bool bIncludeDot)
	{
		for (const FExtensionEntry& Entry : Extensions)
		{
			if (Entry.Format == InImageFormat)
			{
				// Points into the table's literal, so the caller must not free it; adding 1 steps
				// over the dot.
				return bIncludeDot ? Entry.DottedExtension : Entry.DottedExtension + 1;
			}
		}
		return TEXT("");
	}

	EImageFormat GetImageFormatFromExtension(const TCHAR* Extension)
	{
		if (Extension == nullptr)
		{
			return EImageFormat::Invalid;
		}
		// Drops one dot at most: ".PNG" and "png" both match, "..png" does not.
		if (*Extension == '.')
		{
			++Extension;
		}
		for (const FExtensionEntry& Entry : Extensions)
		{
			if (EqualsIgnoringAsciiCase(Extension, Entry.DottedExtension + 1))
			{
				return Entry.Format;
			}
		}
		return EImageFormat::Invalid;
	}
}
