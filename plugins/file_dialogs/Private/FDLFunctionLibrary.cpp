/*
 * Forwards the Blueprint dialog nodes to the functions in UE::SystemDialogs and returns their
 * answers unchanged. Opening and saving files share ShowFileDialog and differ in the mode and in
 * where the filter text comes from.
 */
#include "FDLFunctionLibrary.h"

#include "SystemDialogsPrivate.h"

using namespace UE::SystemDialogs;

UFDLFunctionLibrary::UFDLFunctionLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UFDLFunctionLibrary::OpenFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, ESystemDialogsFlags Flags, TArray<FString>& OutFilenames)
{
	// Multiple has the value 1, which is the bit ShowFileDialog tests.
	return ShowFileDialog(EFileDialogMode::Open, DialogTitle, DefaultPath, DefaultFile, FileTypes, static_cast<uint32>(Flags), OutFilenames);
}

bool UFDLFunctionLibrary::OpenFolderDialog(const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName)
{
	return ShowFolderDialog(DialogTitle, DefaultPath, OutFolderName);
}

bool UFDLFunctionLibrary::SaveFileDialog(const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypeDescription, const FString& FileType, ESystemDialogsFlags Flags, TArray<FString>& OutFilenames)
{
	// Type 'png' without a description becomes 'PNG|.png', so a name chosen without an extension
	// gets '.png'.
	return ShowFileDialog(EFileDialogMode::Save, DialogTitle, DefaultPath, DefaultFile, MakeSaveFilter(FileTypeDescription, FileType), static_cast<uint32>(Flags), OutFilenames);
}
