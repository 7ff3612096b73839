#pragma once

#include "CoreMinimal.h"
#include "Engine/WindowMode.h"

// The size and mode the game window is asked to take. The settings write it when they are applied; the code that
// owns the window reads it (and may bind OnResolutionChanged) and makes the window match.
struct ENGINE_API FSystemResolution
{
	int32 ResX = 0;
	int32 ResY = 0;
	EWindowMode::Type WindowMode = EWindowMode::Windowed;

	// Stores the request in GSystemResolution and "r.SetRes" ("1280x720w", "f" fullscreen, "wf" windowed
	// fullscreen), then tells OnResolutionChanged.
	static void RequestResolutionChange(int32 InResX, int32 InResY, EWindowMode::Type InWindowMode);

	DECLARE_MULTICAST_DELEGATE(FOnResolutionChanged);
	static FOnResolutionChanged& OnResolutionChanged();
};

extern ENGINE_API FSystemResolution GSystemResolution;

// The primary display as the platform reports it. The code that owns the windowing system installs the query; where
// there is none (no display, or nothing installed) the size is the fixed one of the engine configuration,
// [DisplayMetrics] FallbackPrimaryDisplayWidth/FallbackPrimaryDisplayHeight, 1920x1080 by default.
struct ENGINE_API FDisplayMetrics
{
	int32 PrimaryDisplayWidth = 0;
	int32 PrimaryDisplayHeight = 0;

	static void RebuildDisplayMetrics(FDisplayMetrics& OutDisplayMetrics);

	// The query answers false when it cannot see a display.
	using FPrimaryDisplayQuery = TFunction<bool(int32& OutWidth, int32& OutHeight)>;
	static void SetPrimaryDisplayQuery(FPrimaryDisplayQuery InQuery);
};
