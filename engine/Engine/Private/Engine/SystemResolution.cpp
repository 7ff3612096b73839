/*
 * Holds the process-wide screen resolution and works out the size of the primary display. A
 * resolution request writes the global, mirrors it as text in a console variable and then
 * broadcasts a delegate, so a listener that reads either one finds the new values. The display
 * size comes from a replaceable query, with config values and then 1920x1080 behind it.
 */
#include "Engine/SystemResolution.h"

#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"

FSystemResolution GSystemResolution;

namespace
{
	TAutoConsoleVariable<FString> CVarSetRes(TEXT("r.SetRes"), TEXT(""), TEXT("Set the display resolution for the current game view. Has no effect in the editor.\ne.g. 1280x720w for windowed\n     1920x1080f for fullscreen\n     1920x1080wf for windowed fullscreen"));

	FDisplayMetrics::FPrimaryDisplayQuery& PrimaryDisplayQuery()
	{
		// Being local to the function, the query is constructed on first use, even when a static
		// initialiser elsewhere installs it.
		static FDisplayMetrics::FPrimaryDisplayQuery Query;
		return Query;
	}

	const TCHAR* WindowModeSuffix(EWindowMode::Type WindowMode)
	{
		switch (WindowMode)
		{
			case EWindowMode::Fullscreen:
				return TEXT("f");
			case EWindowMode::WindowedFullscreen:
				return TEXT("wf");
			default:
				return TEXT("w");
		}
	}
}

void FSystemResolution::RequestResolutionChange(int32 InResX, int32 InResY, EWindowMode::Type InWindowMode)
{
	GSystemResolution.ResX = InResX;
	GSystemResolution.ResY = InResY;
	// The mode is converted before the suffix is chosen, so the global and the text agree: 1280,
	// 720 and windowed give "1280x720w".
	GSystemResolution.WindowMode = EWindowMode::ConvertIntToWindowMode(InWindowMode);
	CVarSetRes->Set(*FString::Printf(TEXT("%dx%d%s"), InResX, InResY, WindowModeSuffix(GSystemResolution.WindowMode)), ECVF_SetByCode);
	OnResolutionChanged().Broadcast();
}

FSystemResolution::FOnResolutionChanged& FSystemResolution::OnResolutionChanged()
{
	static FOnResolutionChanged Delegate;
	return Delegate;
}

void FDisplayMetrics::RebuildDisplayMetrics(FDisplayMetrics& OutDisplayMetrics)
{
	int32 Width = 0;
	int32 Height = 0;
	// An unset query, a failed one or a non-positive size on either axis falls through to the
	// config values.
	if (PrimaryDisplayQuery() && PrimaryDisplayQuery()(Width, Height) && Width > 0 && Height > 0)
	{
		OutDisplayMetrics.PrimaryDisplayWidth = Width;
		OutDisplayMetrics.PrimaryDisplayHeight = Height;
		return;
	}
	Width = 1920;
	Height = 1080;
	if (GConfig)
	{
		// Each axis falls back by itself: a config with only a width of 2560 gives 2560x1080.
		int32 Configured = 0;
		if (GConfig->GetInt(TEXT("DisplayMetrics"), TEXT("FallbackPrimaryDisplayWidth"), Configured, GEngineIni) && Configured > 0)
		{
			Width = Configured;
		}
		if (GConfig->GetInt(TEXT("DisplayMetrics"), TEXT("FallbackPrimaryDisplayHeight"), Configured, GEngineIni) && Configured > 0)
		{
			Height = Configured;
		}
	}
	OutDisplayMetrics.PrimaryDisplayWidth = Width;
	OutDisplayMetrics.PrimaryDisplayHeight = Height;
}

void FDisplayMetrics::SetPrimaryDisplayQuery(FPrimaryDisplayQuery InQuery)
{
	PrimaryDisplayQuery() = MoveTemp(InQuery);
}
