#include "SystemDialogsPrivate.h"

#include "HAL/FileManager.h"
#include "Misc/Paths.h"

#include "Windows/WindowsDialogs.h"

#include <algorithm>

namespace UE::SystemDialogs
{
	namespace
	{
		constexpr int32 FileNameBufferSize = 65536;
		constexpr int32 FilterBufferSize = 4096;

		constexpr DWORD OpenDialogFlags = OFN_ENABLESIZING | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
		constexpr DWORD SaveDialogFlags = OFN_ENABLESIZING | OFN_EXPLORER | OFN_CREATEPROMPT | OFN_NOVALIDATE | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

		// A text too long for its buffer is left out rather than cut, since a cut
		// path names some other file or folder.
		void CopyIntoBuffer(WCHAR* Buffer, int32 BufferSize, const FString& Text)
		{
			const int32 Length = Text.Len();
			if (Length >= BufferSize)
			{
				Buffer[0] = 0;
				return;
			}
			std::copy_n(*Text, Length, Buffer);
			Buffer[Length] = 0;
		}

		// An extension is added to a chosen name only when it is a dot and a name:
		// the text after a pattern's "*" can also be empty, a lone dot, or carry
		// further wildcards, none of which belongs in a file name.
		bool IsAddableExtension(const FString& Extension)
		{
			if (Extension.Len() < 2 || Extension[0] != TEXT('.'))
			{
				return false;
			}
			for (int32 Index = 1; Index < Extension.Len(); ++Index)
			{
				if (Extension[Index] == TEXT('*') || Extension[Index] == TEXT('?'))
				{
					return false;
				}
			}
			return true;
		}

		// One entry per description/pattern pair: what a name chosen under that
		// pair gets when it has no extension. Of a pattern list ("*.png;*.jpg")
		// only the first pattern counts.
		TArray<FString> MakeExtensionList(const FString& FileTypes)
		{
			TArray<FString> Parts;
			FileTypes.ParseIntoArray(Parts, TEXT("|"), true);

			TArray<FString> Extensions;
			for (int32 Index = 1; Index < Parts.Num(); Index += 2)
			{
				FString Pattern = Parts[Index];
				const int32 Separator = Pattern.Find(TEXT(";"));
				if (Separator != INDEX_NONE)
				{
					Pattern = Pattern.Left(Separator);
				}

				FString Extension;
				if (Pattern != TEXT("*.*"))
				{
					const int32 Star = Pattern.Find(TEXT("*"));
					Extension = Star != INDEX_NONE ? Pattern.RightChop(Star + 1) : Pattern;
				}
				Extensions.Add(IsAddableExtension(Extension) ? Extension : FString());
			}
			return Extensions;
		}

		// The dialog's answer always ends within the buffer; ending the buffer
		// itself keeps a malformed answer from being read past it. In the
		// several-file layout the answer ends in two NULs, so two can be set.
		void TerminateAnswer(WCHAR* Buffer, bool bMultiple)
		{
			Buffer[FileNameBufferSize - 1] = 0;
			if (bMultiple)
			{
				Buffer[FileNameBufferSize - 2] = 0;
			}
		}

		void GatherChosenNames(const WCHAR* Buffer, bool bMultiple, TArray<FString>& OutNames)
		{
			const FString First(Buffer);
			if (!bMultiple)
			{
				OutNames.Add(First);
				return;
			}
			const WCHAR* Cursor = Buffer + First.Len() + 1;
			if (*Cursor == 0)
			{
				OutNames.Add(First);
				return;
			}
			while (*Cursor != 0)
			{
				const FString Name(Cursor);
				Cursor += Name.Len() + 1;
				FString Path = First;
				Path.PathAppend(*Name, Name.Len());
				OutNames.Add(MoveTemp(Path));
			}
		}
	}

	bool ShowFileDialog(EFileDialogMode Mode, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames)
	{
		const bool bMultiple = (Flags & 0x1) != 0;

		WCHAR FileNameBuffer[FileNameBufferSize];
		CopyIntoBuffer(FileNameBuffer, FileNameBufferSize, DefaultFile.Replace(TEXT("/"), TEXT("\\")));

		WCHAR InitialDirBuffer[FileNameBufferSize];
		CopyIntoBuffer(InitialDirBuffer, FileNameBufferSize, FPaths::ConvertRelativePathToFull(DefaultPath).Replace(TEXT("/"), TEXT("\\")));

		const TArray<FString> Extensions = MakeExtensionList(FileTypes);

		// The filter text becomes the list of NUL-terminated strings the dialog
		// reads, ended by an empty one; its two closing NULs fit only after a text
		// of at most FilterBufferSize - 2 units.
		WCHAR FilterBuffer[FilterBufferSize];
		const int32 FilterLength = FileTypes.Len();
		const bool bHasFilter = FilterLength >= 1 && FilterLength <= FilterBufferSize - 2;
		if (bHasFilter)
		{
			std::replace_copy(*FileTypes, *FileTypes + FilterLength, FilterBuffer, TEXT('|'), TEXT('\0'));
			FilterBuffer[FilterLength] = 0;
			FilterBuffer[FilterLength + 1] = 0;
		}

		OPENFILENAMEW Dialog = {};
		Dialog.lStructSize = sizeof(OPENFILENAMEW);
		Dialog.hwndOwner = nullptr;
		Dialog.lpstrFilter = bHasFilter ? FilterBuffer : nullptr;
		Dialog.nFilterIndex = 1;
		Dialog.lpstrFile = FileNameBuffer;
		Dialog.nMaxFile = FileNameBufferSize;
		Dialog.lpstrInitialDir = InitialDirBuffer;
		Dialog.lpstrTitle = *DialogTitle;
		// With no filter built the buffer holds nothing, so it is not offered.
		Dialog.lpstrDefExt = bHasFilter ? FilterBuffer : nullptr;
		Dialog.Flags = (Mode == EFileDialogMode::Save ? SaveDialogFlags : OpenDialogFlags) | (bMultiple ? OFN_ALLOWMULTISELECT : 0);

		const BOOL bConfirmed = Mode == EFileDialogMode::Save ? GetSaveFileNameW(&Dialog) : GetOpenFileNameW(&Dialog);
		if (bConfirmed == FALSE)
		{
			return false;
		}
		TerminateAnswer(FileNameBuffer, bMultiple);
		if (FileNameBuffer[0] == 0)
		{
			return false;
		}

		TArray<FString> ChosenNames;
		GatherChosenNames(FileNameBuffer, bMultiple, ChosenNames);

		const int32 FilterIndex = static_cast<int32>(Dialog.nFilterIndex) - 1;
		const FString Extension = Extensions.IsValidIndex(FilterIndex) ? Extensions[FilterIndex] : FString();

		// Only the names this call adds are converted: the entries the caller put
		// in OutFilenames before are the caller's and stay exactly as they were.
		for (FString& Name : ChosenNames)
		{
			Name = IFileManager::Get().ConvertToRelativePath(*Name);
			if (FPaths::GetExtension(Name).IsEmpty() && !Extension.IsEmpty())
			{
				Name += Extension;
			}
			FPaths::NormalizeFilename(Name);
			OutFilenames.Add(MoveTemp(Name));
		}
		return true;
	}

	FString MakeSaveFilter(const FString& FileTypeDescription, const FString& FileType)
	{
		const FString Extension = FileType.Replace(TEXT("."), TEXT(""));
		const FString Description = FileTypeDescription.IsEmpty() ? Extension.ToUpper() : FileTypeDescription;
		return Description + TEXT("|.") + Extension;
	}
}
