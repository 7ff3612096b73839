#pragma once

#include "CoreMinimal.h"

namespace UE::SystemDialogs
{
	enum class EFileDialogMode
	{
		Open,
		Save,
	};

	// Shows the common open or save dialog and, when the user confirms it,
	// appends the chosen names to OutFilenames, each made relative to the base
	// directory where it can be and given the chosen filter's extension when it
	// has none. Only bit 0 of Flags counts: set, several files may be chosen.
	bool ShowFileDialog(EFileDialogMode Mode, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames);

	// The one description/pattern pair a save dialog offers: 'PNG|.png' for the
	// type '.png' without a description.
	FString MakeSaveFilter(const FString& FileTypeDescription, const FString& FileType);

	// Shows the shell's folder dialog and, when the user picks a folder of the
	// file system, sets OutFolderName to its absolute path with "/" separators.
	bool ShowFolderDialog(const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName);
}
