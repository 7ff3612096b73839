/*
 * Stateless helpers for index and page arithmetic, save slot listing, texture and version lookups
 * and rounding. The slot listing drives a directory visitor and returns the names it gathered. A
 * null texture, a null render target or an absent config gives a neutral result or no action.
 */
#include "Library/QV_Library.h"

#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/CString.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <cmath>

bool FSaveGameFileVisitor::Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory)
{
	if (bIsDirectory)
	{
		// Returning true continues the directory walk; false would end it at this entry.
		return true;
	}
	const FString Path(FilenameOrDirectory);
	if (FCString::StricmpAscii(*FPaths::GetExtension(Path), TEXT("sav")) != 0)
	{
		return true;
	}
	Names.Add(FPaths::GetBaseFilename(Path).Replace(TEXT(".sav"), TEXT(""), ESearchCase::IgnoreCase));
	return true;
}

UQV_ZelbinFunctionLibrary::UQV_ZelbinFunctionLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UQV_ZelbinFunctionLibrary::CheckOverflow(int32 Index, int32 ArrayLastIndex)
{
	// With ArrayLastIndex 4, -1 gives 4 and 5 gives 0. The excess is not carried over, so 7 also
	// gives 0.
	if (Index < 0)
	{
		return ArrayLastIndex;
	}
	if (Index > ArrayLastIndex)
	{
		return 0;
	}
	return Index;
}

TArray<FString> UQV_ZelbinFunctionLibrary::GetAllSaveGameSlotNames()
{
	const FString Folder = FPaths::ProjectSavedDir() + TEXT("SaveGames");
	FSaveGameFileVisitor Visitor;
	// Subfolders are not descended into, and a folder that does not exist leaves Names empty.
	FPlatformFileManager::Get().GetPlatformFile().IterateDirectory(*Folder, Visitor);
	return Visitor.Names;
}

FPerPlatformFloat UQV_ZelbinFunctionLibrary::GetDownscaleValue(UTexture2D* Texture)
{
	return Texture ? Texture->Downscale : FPerPlatformFloat(0.0f);
}

FString UQV_ZelbinFunctionLibrary::GetProjectVersion()
{
	FString Version;
	if (GConfig)
	{
		GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), Version, GGameIni);
	}
	return Version;
}

float UQV_ZelbinFunctionLibrary::GetTextureScaleValueWhenCooked(UTexture2D* /*Texture*/)
{
	return 1.0f;
}

// Pages count from 0 and both bounds are inclusive: page 2 with 10 elements gives 20 and 29.
void UQV_ZelbinFunctionLibrary::PageIndexSolver(int32 CurrentPage, int32 ElementsPerPage, int32& FirstIndex, int32& LastIndex)
{
	// Wrapping rather than undefined on overflow, as the content's 32-bit arithmetic always was.
	FirstIndex = static_cast<int32>(static_cast<uint32>(CurrentPage) * static_cast<uint32>(ElementsPerPage));
	LastIndex = static_cast<int32>(static_cast<uint32>(FirstIndex) + static_cast<uint32>(ElementsPerPage) - 1u);
}

bool UQV_ZelbinFunctionLibrary::QV_OpenFolderDialog(FString /*DialogTitle*/, FString /*DefaultPath*/, FString& /*OutFolderName*/)
{
	return false;
}

float UQV_ZelbinFunctionLibrary::RoundTo1Decimal(float F)
{
	float Tenths = F * 10.0f;
	// Floor above zero and ceil below it both cut toward zero: 2.57 becomes 2.5 and -2.57 becomes
	// -2.5.
	Tenths = Tenths >= 0.0f ? std::floor(Tenths) : std::ceil(Tenths);
	return Tenths * 0.1f;
}

void UQV_ZelbinFunctionLibrary::UpdateResourceImmediate(UTextureRenderTarget2D* RenderTarget, bool bClearRenderTarget)
{
	if (RenderTarget)
	{
		RenderTarget->UpdateResourceImmediate(bClearRenderTarget);
	}
}
