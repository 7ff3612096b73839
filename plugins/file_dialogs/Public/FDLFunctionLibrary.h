#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "SystemDialogsFlags.h"

#include "FDLFunctionLibrary.generated.h"

// The system's modal file dialogs, for the content only. Each blocks the game
// thread until the user closes it, and answers false, leaving its output as
// it was, when the user cancels or the dialog fails.
UCLASS()
class SYSTEMDIALOGS_API UFDLFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFDLFunctionLibrary(const FObjectInitializer& ObjectInitializer);

private:
	// FileTypes pairs descriptions and patterns, all separated by "|":
	// "PNG image|*.png|All files|*.*". The chosen files are added to
	// OutFilenames, relative to the base directory where they can be.
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Open File Dialog"), Category = "FileDialogs")
	static bool OpenFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, ESystemDialogsFlags Flags, TArray<FString>& OutFilenames);

	// OutFolderName gets the chosen folder's absolute path with "/" separators.
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Open Folder Dialog"), Category = "FileDialogs")
	static bool OpenFolderDialog(const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName);

	// FileType is the one extension offered, with or without its dot ("png").
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Save File Dialog"), Category = "FileDialogs")
	static bool SaveFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypeDescription, const FString& FileType, ESystemDialogsFlags Flags, TArray<FString>& OutFilenames);
};
