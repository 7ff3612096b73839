#pragma once

#include "CoreTypes.h"

namespace EWindowMode
{
	enum Type : int32
	{
		Fullscreen,
		WindowedFullscreen,
		Windowed,
		NumWindowModes
	};

	// Any value outside the known modes is a plain window.
	inline Type ConvertIntToWindowMode(int32 InWindowMode)
	{
		switch (InWindowMode)
		{
			case 0:
				return Fullscreen;
			case 1:
				return WindowedFullscreen;
			default:
				return Windowed;
		}
	}
}
