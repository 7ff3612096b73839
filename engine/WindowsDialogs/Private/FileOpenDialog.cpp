/*
 * Implements the COM file open dialog on top of the dialog host. Setters collect options, folder
 * and title in a request, Show passes that to the host and keeps its choice, and GetResult turns
 * the choice into a shell item. A result is therefore available only after a Show that succeeded.
 */
#include "FileOpenDialog.h"

#include "ComObject.h"
#include "ShellItem.h"
#include "WindowsDialogHost.h"

const CLSID CLSID_FileOpenDialog = {0xDC1C5A9C, 0xE88A, 0x4DDE, {0xA5, 0xA1, 0x60, 0xF8, 0x2A, 0x20, 0xAE, 0xF7}};
const IID IID_IFileOpenDialog = {0xD57C7288, 0xD4AD, 0x4768, {0xBE, 0x02, 0x9D, 0x96, 0x95, 0x32, 0xD9, 0x60}};

namespace UE::WindowsDialogs
{
	namespace
	{
		const IID IID_IModalWindow = {0xB4DB1657, 0x70D7, 0x485E, {0x8E, 0x3E, 0x6F, 0xCB, 0x5A, 0x5C, 0x18, 0x02}};
		const IID IID_IFileDialog = {0x42F85136, 0xDB7E, 0x439C, {0x85, 0xF1, 0xE4, 0x07, 0x5D, 0x13, 0x5F, 0xC8}};

		// The shell dialog's own defaults, which SetOptions callers usually keep.
		constexpr FILEOPENDIALOGOPTIONS DefaultOptions = FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST;

		class FFileOpenDialog final : public TComObject<IFileOpenDialog>
		{
		public:
			HRESULT QueryInterface(REFIID Riid, void** OutObject) override
			{
				return QueryInterfaceAmong(Riid, OutObject, {&IID_IModalWindow, &IID_IFileDialog, &IID_IFileOpenDialog});
			}

			HRESULT SetOptions(FILEOPENDIALOGOPTIONS Options) override
			{
				Request.Options = Options;
				return S_OK;
			}

			HRESULT GetOptions(FILEOPENDIALOGOPTIONS* OutOptions) override
			{
				if (OutOptions == nullptr)
				{
					return E_POINTER;
				}
				*OutOptions = Request.Options;
				return S_OK;
			}

			// The dialog keeps the folder's path rather than a reference to the item.
			HRESULT SetFolder(IShellItem* Folder) override
			{
				if (Folder == nullptr)
				{
					return E_INVALIDARG;
				}
				Request.Folder = GetFileSystemPath(*Folder);
				return S_OK;
			}

			HRESULT SetTitle(LPCWSTR Title) override
			{
				// Null clears a title set earlier, whereas an empty string is kept as a title.
				Request.Title = Title != nullptr ? std::optional<std::u16string>(Title) : std::nullopt;
				return S_OK;
			}

			HRESULT Show(HWND Owner) override
			{
				Request.Owner = Owner;
				// Each Show replaces the previous choice, so a cancelled second showing also
				// withdraws the first result.
				Choice = GetWindowsDialogHost().ShowShellDialog(Request);
				bShownAndConfirmed = SUCCEEDED(Choice.ShowResult);
				return Choice.ShowResult;
			}

			HRESULT GetResult(IShellItem** OutItem) override
			{
				if (OutItem == nullptr)
				{
					return E_POINTER;
				}
				*OutItem = nullptr;
				// A confirmed dialog may still carry no item, so both conditions are checked; the
				// output is already null by then.
				if (!bShownAndConfirmed || !Choice.bHasResultItem)
				{
					return E_UNEXPECTED;
				}
				// A new item is made from the stored path on each call.
				return CreateShellItem(Choice.FileSystemPath, IID_IShellItem, reinterpret_cast<void**>(OutItem));
			}

		private:
			// Starts with no owner, folder or title, so Show works without any setter having been
			// called.
			FWindowsShellDialogRequest Request{nullptr, DefaultOptions, std::nullopt, std::nullopt};
			FWindowsShellDialogChoice Choice;
			bool bShownAndConfirmed = false;
		};
	}

	HRESULT CreateFileOpenDialog(REFIID Riid, void** OutObject)
	{
		FFileOpenDialog* Dialog = new FFileOpenDialog();
		const HRESULT Result = Dialog->QueryInterface(Riid, OutObject);
		// Drops the creator's reference. After a successful query the count goes from 2 to 1,
		// which the caller owns; after a failed one it goes from 1 to 0 and the dialog is deleted.
		Dialog->Release();
		return Result;
	}
}
