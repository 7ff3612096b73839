/*
 * Implements shell items as reference-counted COM objects around an optional file-system path.
 * SHCreateItemFromParsingName checks its arguments, the thread's COM state and that the path
 * exists before CreateShellItem builds the object; CreateShellItem itself does not look at the
 * file system. GetFileSystemPath reads the path back through the interface, so it does not depend
 * on FShellItem.
 */
#include "ShellItem.h"

#include "ComObject.h"
#include "WideText.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

const IID IID_IShellItem = {0x43826D1E, 0xE718, 0x42EE, {0xBC, 0x55, 0xA1, 0xE2, 0x61, 0xC3, 0x7B, 0xFE}};

namespace UE::WindowsDialogs
{
	namespace
	{
		class FShellItem final : public TComObject<IShellItem>
		{
		public:
			explicit FShellItem(std::optional<std::u16string> InFileSystemPath)
				: FileSystemPath(std::move(InFileSystemPath))
			{
			}

			HRESULT QueryInterface(REFIID Riid, void** OutObject) override
			{
				return QueryInterfaceAmong(Riid, OutObject, {&IID_IShellItem});
			}

			// Hands out a new CoTaskMemAlloc block that the caller must free. Only
			// SIGDN_FILESYSPATH is served, and an item without a path answers E_INVALIDARG.
			HRESULT GetDisplayName(SIGDN NameForm, LPWSTR* OutName) override
			{
				if (OutName == nullptr)
				{
					return E_POINTER;
				}
				*OutName = nullptr;
				if (NameForm != SIGDN_FILESYSPATH || !FileSystemPath)
				{
					return E_INVALIDARG;
				}
				// The extra unit is for the terminating NUL: "/tmp" takes 5 units, 10 bytes.
				const std::size_t Bytes = (FileSystemPath->size() + 1) * sizeof(WCHAR);
				LPWSTR Name = static_cast<LPWSTR>(CoTaskMemAlloc(Bytes));
				if (Name == nullptr)
				{
					return E_OUTOFMEMORY;
				}
				std::memcpy(Name, FileSystemPath->c_str(), Bytes);
				*OutName = Name;
				return S_OK;
			}

		private:
			std::optional<std::u16string> FileSystemPath;
		};

		// The shell of this machine is the Linux file system: a path with either
		// separator names the same entry as with "/".
		bool NamesExistingEntry(std::u16string_view Path)
		{
			std::u16string LinuxPath(Path);
			std::replace(LinuxPath.begin(), LinuxPath.end(), u'\\', u'/');
			std::string NarrowPath;
			// Only rooted paths are looked up: "\tmp" becomes "/tmp", while "C:\tmp" is refused.
			if (LinuxPath.empty() || LinuxPath.front() != u'/' || !Utf16ToUtf8(LinuxPath, NarrowPath))
			{
				return false;
			}
			std::error_code Error;
			// With an error code the call does not throw, and a lookup that fails counts as no
			// entry.
			return std::filesystem::exists(NarrowPath, Error);
		}
	}

	HRESULT CreateShellItem(std::optional<std::u16string> FileSystemPath, REFIID Riid, void** OutObject)
	{
		FShellItem* Item = new FShellItem(std::move(FileSystemPath));
		const HRESULT Result = Item->QueryInterface(Riid, OutObject);
		// Drops the creator's reference. The caller's own, added by QueryInterface, keeps the item
		// alive; if the interface was refused, the item is destroyed here.
		Item->Release();
		return Result;
	}

	std::optional<std::u16string> GetFileSystemPath(IShellItem& Item)
	{
		LPWSTR Name = nullptr;
		if (FAILED(Item.GetDisplayName(SIGDN_FILESYSPATH, &Name)))
		{
			return std::nullopt;
		}
		std::u16string Path(Name);
		CoTaskMemFree(Name);
		return Path;
	}
}

using namespace UE::WindowsDialogs;

HRESULT SHCreateItemFromParsingName(PCWSTR Path, IBindCtx* BindContext, REFIID Riid, void** OutObject)
{
	if (OutObject == nullptr)
	{
		return E_POINTER;
	}
	*OutObject = nullptr;
	if (!IsComInitializedOnThisThread())
	{
		return CO_E_NOTINITIALIZED;
	}
	if (Path == nullptr || *Path == 0)
	{
		return E_INVALIDARG;
	}
	if (!NamesExistingEntry(Path))
	{
		return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
	}
	return CreateShellItem(std::u16string(Path), Riid, OutObject);
}
