#include "SystemDialogsPrivate.h"

#include "Misc/Paths.h"

#include "Windows/WindowsDialogs.h"

namespace UE::SystemDialogs
{
	bool ShowFolderDialog(const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName)
	{
		// Relies on COM being initialised on this thread, as the engine does for
		// the game thread at start-up.
		IFileOpenDialog* FileDialog = nullptr;
		if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, reinterpret_cast<void**>(&FileDialog))))
		{
			return false;
		}

		FILEOPENDIALOGOPTIONS Options = 0;
		FileDialog->GetOptions(&Options);
		FileDialog->SetOptions(Options | FOS_PICKFOLDERS);
		FileDialog->SetTitle(*DialogTitle);

		// A starting folder the shell cannot parse is passed over: the dialog then
		// opens where it would by itself.
		if (!DefaultPath.IsEmpty())
		{
			FString DefaultWindowsPath = FPaths::ConvertRelativePathToFull(DefaultPath);
			DefaultWindowsPath.ReplaceInline(TEXT("/"), TEXT("\\"));
			IShellItem* DefaultFolder = nullptr;
			if (SUCCEEDED(SHCreateItemFromParsingName(*DefaultWindowsPath, nullptr, IID_IShellItem, reinterpret_cast<void**>(&DefaultFolder))))
			{
				FileDialog->SetFolder(DefaultFolder);
			}
			if (DefaultFolder != nullptr)
			{
				DefaultFolder->Release();
			}
		}

		bool bChosen = false;
		IShellItem* Result = nullptr;
		if (SUCCEEDED(FileDialog->Show(nullptr)) && SUCCEEDED(FileDialog->GetResult(&Result)))
		{
			PWSTR FileSystemPath = nullptr;
			if (SUCCEEDED(Result->GetDisplayName(SIGDN_FILESYSPATH, &FileSystemPath)) && FileSystemPath != nullptr)
			{
				OutFolderName = FileSystemPath;
				FPaths::NormalizeDirectoryName(OutFolderName);
				CoTaskMemFree(FileSystemPath);
				bChosen = true;
			}
		}

		if (Result != nullptr)
		{
			Result->Release();
		}
		FileDialog->Release();
		return bChosen;
	}
}
