#include "Windows/CommonDialogs.h"

#include "WindowsDialogHost.h"

#include <algorithm>
#include <string_view>

namespace
{
	bool IsSeparator(WCHAR Unit)
	{
		return Unit == u'\\' || Unit == u'/';
	}

	// Splits a full path into the folder the dialog reports and the name in it.
	// A root folder keeps its separator ("C:\", "/"), as the dialog writes it.
	bool SplitPath(std::u16string_view Path, std::u16string_view& OutFolder, std::u16string_view& OutName)
	{
		const std::size_t Last = Path.find_last_of(u"\\/");
		if (Last == std::u16string_view::npos || Last + 1 == Path.size())
		{
			return false;
		}
		OutName = Path.substr(Last + 1);
		OutFolder = Path.substr(0, Last);
		if (OutFolder.empty() || OutFolder.back() == u':' || IsSeparator(OutFolder.back()))
		{
			OutFolder = Path.substr(0, Last + 1);
		}
		return true;
	}

	// The name buffer's contents for the choice: one full path, or the folder and
	// each name; every string NUL-terminated and, where several may be chosen,
	// an empty string after the last.
	bool LayOutAnswer(EWindowsFileDialogMode Mode, DWORD Flags, const std::vector<std::u16string>& Paths, std::u16string& OutUnits)
	{
		const bool bMultiSelect = (Flags & OFN_ALLOWMULTISELECT) != 0;
		for (const std::u16string& Path : Paths)
		{
			if (Path.empty() || Path.find(u'\0') != std::u16string::npos)
			{
				return false;
			}
		}

		OutUnits.clear();
		if (Paths.size() == 1)
		{
			OutUnits = Paths[0];
			OutUnits.push_back(0);
		}
		else
		{
			if (Paths.empty() || !bMultiSelect || Mode == EWindowsFileDialogMode::Save)
			{
				return false;
			}
			std::u16string_view Folder;
			std::u16string_view Name;
			if (!SplitPath(Paths[0], Folder, Name))
			{
				return false;
			}
			OutUnits.assign(Folder);
			OutUnits.push_back(0);
			for (const std::u16string& Path : Paths)
			{
				std::u16string_view PathFolder;
				if (!SplitPath(Path, PathFolder, Name) || PathFolder != Folder)
				{
					return false;
				}
				OutUnits.append(Name);
				OutUnits.push_back(0);
			}
		}
		if (bMultiSelect)
		{
			OutUnits.push_back(0);
		}
		return true;
	}

	BOOL RunFileDialog(EWindowsFileDialogMode Mode, LPOPENFILENAMEW Record)
	{
		if (Record == nullptr || Record->lStructSize != sizeof(OPENFILENAMEW) || Record->lpstrFile == nullptr || Record->nMaxFile == 0)
		{
			return FALSE;
		}

		FWindowsFileDialogChoice Choice;
		Choice.FilterIndex = Record->nFilterIndex;
		if (!GetWindowsDialogHost().ShowFileDialog(Mode, *Record, Choice))
		{
			return FALSE;
		}

		std::u16string Units;
		if (!LayOutAnswer(Mode, Record->Flags, Choice.Paths, Units) || Units.size() > Record->nMaxFile)
		{
			return FALSE;
		}
		std::copy(Units.begin(), Units.end(), Record->lpstrFile);
		Record->nFilterIndex = Choice.FilterIndex;
		return TRUE;
	}
}

BOOL GetOpenFileNameW(LPOPENFILENAMEW Record)
{
	return RunFileDialog(EWindowsFileDialogMode::Open, Record);
}

BOOL GetSaveFileNameW(LPOPENFILENAMEW Record)
{
	return RunFileDialog(EWindowsFileDialogMode::Save, Record);
}
