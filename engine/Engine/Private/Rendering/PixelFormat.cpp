/*
 * Gives the bytes per pixel of two formats, zero for others.
 */
#include "PixelFormat.h"

int32 GetPixelFormatBytesPerPixel(EPixelFormat Format)
{
	switch (Format)
	{
	case PF_A32B32G32R32F:
		return 16;
	case PF_B8G8R8A8:
		return 4;
	default:
		return 0;
	}
}
