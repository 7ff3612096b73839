#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PerPlatformProperties.h"

#include "QV_Library.generated.h"

class UTexture2D;
class UTextureRenderTarget2D;

// Collects the slot names of the save folder's ".sav" files, in the order they are visited.
class QUORVANE_API FSaveGameFileVisitor : public FDirectoryVisitor
{
public:
	bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) override;

	TArray<FString> Names;
};

// Helper functions that the content calls.
UCLASS()
class QUORVANE_API UQV_ZelbinFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UQV_ZelbinFunctionLibrary(const FObjectInitializer& ObjectInitializer);

	// Wraps an index that stepped past either end of 0..ArrayLastIndex to the other end.
	UFUNCTION(BlueprintCallable, Category="Zelbin")
	static int32 CheckOverflow(int32 Index, int32 ArrayLastIndex);

	UFUNCTION(BlueprintPure, Category="Zelbin")
	static TArray<FString> GetAllSaveGameSlotNames();

	UFUNCTION(BlueprintPure, Category="Zelbin")
	static FPerPlatformFloat GetDownscaleValue(UTexture2D* Texture);

	UFUNCTION(BlueprintCallable, Category="Zelbin")
	static FString GetProjectVersion();

	UFUNCTION(BlueprintPure, Category="Zelbin")
	static float GetTextureScaleValueWhenCooked(UTexture2D* Texture);

	UFUNCTION(BlueprintCallable, Category="Zelbin")
	static void PageIndexSolver(int32 CurrentPage, int32 ElementsPerPage, int32& FirstIndex, int32& LastIndex);

	// Shows nothing: the working folder dialog lives elsewhere.
	UFUNCTION(BlueprintCallable, Category="Zelbin")
	static bool QV_OpenFolderDialog(FString DialogTitle, FString DefaultPath, FString& OutFolderName);

	// Truncates toward zero to tenths.
	UFUNCTION(BlueprintPure, Category="Zelbin")
	static float RoundTo1Decimal(float F);

	UFUNCTION(BlueprintCallable, Category="Zelbin")
	static void UpdateResourceImmediate(UTextureRenderTarget2D* RenderTarget, bool bClearRenderTarget);
};
