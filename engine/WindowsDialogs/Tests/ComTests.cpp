/*
 * Takes the COM calls through their whole course, from CoInitializeEx and CoCreateInstance over
 * Show and GetResult to the last Release, and checks the result codes of the ways they fail. A
 * scripted host takes the user's place: answers are queued on it before Show, and the request it
 * received is read back afterwards. The live object and memory counts belong to no single test, so
 * a test that expects zero relies on earlier ones in the process having released what they made.
 */
#include "ScriptedWindowsDialogHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
	// Declared first in a test, so it is destroyed last, after the host scope has put the previous
	// host back. Interface pointers are raw here, and the test has to release them itself.
	// Anything but S_OK from the first call would mean that this thread still had an
	// initialisation open.
	struct FComScope
	{
		FComScope() { EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK); }
		~FComScope() { CoUninitialize(); }
	};

	// The caller owns the one reference returned. A failed creation is recorded but does not stop
	// the test, so callers check for null before they use the dialog.
	IFileOpenDialog* CreateDialog()
	{
		IFileOpenDialog* Dialog = nullptr;
		EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, reinterpret_cast<void**>(&Dialog)), S_OK);
		return Dialog;
	}

	std::u16string ToWindowsSeparators(const std::filesystem::path& Path)
	{
		std::u16string Text = Path.u16string();
		for (char16_t& Unit : Text)
		{
			// A Linux path such as /tmp/Parsing Name becomes \tmp\Parsing Name, the form a Windows
			// program would pass.
			Unit = Unit == u'/' ? u'\\' : Unit;
		}
		return Text;
	}

	TEST(Com, HResultTests)
	{
		EXPECT_TRUE(SUCCEEDED(S_OK));
		EXPECT_TRUE(SUCCEEDED(S_FALSE));
		EXPECT_TRUE(FAILED(E_FAIL));
		EXPECT_FALSE(SUCCEEDED(HRESULT_FROM_WIN32(ERROR_CANCELLED)));
		// 1223 is 0x4C7; facility 7 adds 0x70000 and the failure bit 0x80000000. The cast is
		// needed because an HRESULT is signed and this value is negative. Zero has to stay S_OK,
		// since the same bits added to it would turn success into a failure.
		EXPECT_EQ(static_cast<DWORD>(HRESULT_FROM_WIN32(ERROR_CANCELLED)), 0x800704C7u);
		EXPECT_EQ(HRESULT_FROM_WIN32(0), S_OK);
	}

	TEST(Com, InitialisationIsCountedPerThread)
	{
		EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
		EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
		// The refused change of mode does not count as an initialisation. Two are open here, so
		// the two CoUninitialize calls below close them all, and the dialog made between them
		// still works.
		EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
		CoUninitialize();
		IFileOpenDialog* Dialog = CreateDialog();
		ASSERT_NE(Dialog, nullptr) << "one initialisation is still open";
		Dialog->Release();
		CoUninitialize();

		// Points at itself to start out non-null, which shows that the failing call clears it.
		void* Object = &Object;
		EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, &Object), CO_E_NOTINITIALIZED);
		EXPECT_EQ(Object, nullptr);
		// The root folder exists, so only the missing initialisation can make this fail.
		EXPECT_EQ(SHCreateItemFromParsingName(u"/", nullptr, IID_IShellItem, &Object), CO_E_NOTINITIALIZED);
	}

	TEST(Com, CreatesOnlyTheFileOpenDialog)
	{
		FComScope Com;
		void* Object = nullptr;
		EXPECT_EQ(CoCreateInstance(IID_IShellItem, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, &Object), REGDB_E_CLASSNOTREG);
		EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, 0x4, IID_IFileOpenDialog, &Object), REGDB_E_CLASSNOTREG);
		// This is no COM object, only a non-null address. The call has to refuse it without
		// calling through it.
		IUnknown* Outer = reinterpret_cast<IUnknown*>(&Object);
		EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, Outer, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, &Object), CLASS_E_NOAGGREGATION);
		EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IShellItem, &Object), E_NOINTERFACE);
		EXPECT_EQ(Object, nullptr);
		EXPECT_EQ(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, nullptr), E_POINTER);
		EXPECT_EQ(GetLiveComObjectCount(), 0);
	}

	TEST(Com, ReferenceCountingDestroysOnTheLastRelease)
	{
		FComScope Com;
		IFileOpenDialog* Dialog = CreateDialog();
		ASSERT_NE(Dialog, nullptr);
		EXPECT_EQ(GetLiveComObjectCount(), 1);
		IFileOpenDialog* Same = nullptr;
		// QueryInterface adds a reference for the pointer it hands out, so the count is two and
		// both pointers need a Release. Release returns what is left: 1, then 0.
		ASSERT_EQ(Dialog->QueryInterface(IID_IFileOpenDialog, reinterpret_cast<void**>(&Same)), S_OK);
		EXPECT_EQ(Same, Dialog);
		EXPECT_EQ(Dialog->Release(), 1u);
		EXPECT_EQ(GetLiveComObjectCount(), 1);
		EXPECT_EQ(Same->Release(), 0u);
		EXPECT_EQ(GetLiveComObjectCount(), 0);
	}

	TEST(Com, FolderDialogShowsThroughTheHost)
	{
		FComScope Com;
		FScriptedWindowsDialogHost Host;
		FScopedWindowsDialogHost Scope(Host);
		Host.AcceptFolder(u"C:\\Users\\Player\\Pictures");
		IFileOpenDialog* Dialog = CreateDialog();
		ASSERT_NE(Dialog, nullptr);

		FILEOPENDIALOGOPTIONS Options = 0;
		ASSERT_EQ(Dialog->GetOptions(&Options), S_OK);
		// The defaults are 0x8, 0x800 and 0x1000, together 0x1808. With FOS_PICKFOLDERS they make
		// 0x1828, which the host must receive.
		EXPECT_EQ(Options, FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST);
		EXPECT_EQ(Dialog->SetOptions(Options | FOS_PICKFOLDERS), S_OK);
		EXPECT_EQ(Dialog->SetTitle(u"Pick"), S_OK);
		IShellItem* Result = nullptr;
		EXPECT_EQ(Dialog->GetResult(&Result), E_UNEXPECTED) << "no result before Show";

		ASSERT_EQ(Dialog->Show(nullptr), S_OK);
		ASSERT_EQ(Host.GetShellDialogCalls().size(), 1u);
		EXPECT_EQ(Host.GetShellDialogCalls()[0].Options, Options | FOS_PICKFOLDERS);
		EXPECT_EQ(Host.GetShellDialogCalls()[0].Title, u"Pick");
		EXPECT_FALSE(Host.GetShellDialogCalls()[0].Folder);

		ASSERT_EQ(Dialog->GetResult(&Result), S_OK);
		LPWSTR Name = nullptr;
		ASSERT_EQ(Result->GetDisplayName(SIGDN_FILESYSPATH, &Name), S_OK);
		EXPECT_EQ(std::u16string(Name), u"C:\\Users\\Player\\Pictures");
		// The name is the caller's own copy, counted apart from the COM objects: releasing the
		// item would not free it.
		EXPECT_EQ(GetLiveCoTaskMemBlockCount(), 1);
		CoTaskMemFree(Name);
		EXPECT_EQ(GetLiveCoTaskMemBlockCount(), 0);
		Result->Release();
		Dialog->Release();
		EXPECT_EQ(GetLiveComObjectCount(), 0);
	}

	TEST(Com, FolderDialogFailuresLeaveNoResult)
	{
		FComScope Com;
		FScriptedWindowsDialogHost Host;
		FScopedWindowsDialogHost Scope(Host);
		// One answer is used up by each Show, in this order. The fields are the result of Show,
		// whether there is an item, and the item's path.
		Host.AnswerShellDialog({HRESULT_FROM_WIN32(ERROR_CANCELLED), false, std::nullopt});
		Host.AnswerShellDialog({E_FAIL, false, std::nullopt});
		Host.AnswerShellDialog({S_OK, false, std::nullopt});
		Host.AnswerShellDialog({S_OK, true, std::nullopt});

		IFileOpenDialog* Dialog = CreateDialog();
		ASSERT_NE(Dialog, nullptr);
		IShellItem* Result = nullptr;
		EXPECT_EQ(Dialog->Show(nullptr), HRESULT_FROM_WIN32(ERROR_CANCELLED));
		EXPECT_EQ(Dialog->GetResult(&Result), E_UNEXPECTED);
		EXPECT_EQ(Dialog->Show(nullptr), E_FAIL);
		EXPECT_EQ(Dialog->GetResult(&Result), E_UNEXPECTED);
		// Success from Show alone does not promise an item, so GetResult has to be checked as
		// well.
		EXPECT_EQ(Dialog->Show(nullptr), S_OK);
		EXPECT_EQ(Dialog->GetResult(&Result), E_UNEXPECTED) << "confirmed, but nothing to hand back";
		EXPECT_EQ(Dialog->Show(nullptr), S_OK);
		ASSERT_EQ(Dialog->GetResult(&Result), S_OK);
		// The name starts non-null to show that a failing GetDisplayName resets it, leaving the
		// caller nothing to free.
		WCHAR Stale[1] = {u'x'};
		LPWSTR Name = Stale;
		EXPECT_EQ(Result->GetDisplayName(SIGDN_FILESYSPATH, &Name), E_INVALIDARG) << "an item outside the file system";
		EXPECT_EQ(Name, nullptr);
		Result->Release();
		Dialog->Release();
		EXPECT_EQ(GetLiveComObjectCount(), 0);
		EXPECT_EQ(GetLiveCoTaskMemBlockCount(), 0);
	}

	TEST(Com, ParsingNameFindsExistingEntriesOnly)
	{
		FComScope Com;
		const std::filesystem::path Folder = std::filesystem::path(testing::TempDir()) / "Parsing Name";
		std::filesystem::create_directories(Folder);
		const std::u16string WindowsForm = ToWindowsSeparators(Folder);

		IShellItem* Item = nullptr;
		ASSERT_EQ(SHCreateItemFromParsingName(WindowsForm.c_str(), nullptr, IID_IShellItem, reinterpret_cast<void**>(&Item)), S_OK);
		LPWSTR Name = nullptr;
		ASSERT_EQ(Item->GetDisplayName(SIGDN_FILESYSPATH, &Name), S_OK);
		EXPECT_EQ(std::u16string(Name), WindowsForm);
		CoTaskMemFree(Name);

		FScriptedWindowsDialogHost Host;
		FScopedWindowsDialogHost Scope(Host);
		IFileOpenDialog* Dialog = CreateDialog();
		ASSERT_NE(Dialog, nullptr);
		EXPECT_EQ(Dialog->SetFolder(Item), S_OK);
		// Released before Show, so the dialog has to keep hold of the folder by itself. What Show
		// returns is ignored, as only the recorded request matters here.
		Item->Release();
		Dialog->Show(nullptr);
		Dialog->Release();
		ASSERT_EQ(Host.GetShellDialogCalls().size(), 1u);
		EXPECT_EQ(Host.GetShellDialogCalls()[0].Folder, WindowsForm);

		void* Object = &Object;
		const std::u16string Missing = WindowsForm + u"\\missing";
		EXPECT_EQ(SHCreateItemFromParsingName(Missing.c_str(), nullptr, IID_IShellItem, &Object), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
		EXPECT_EQ(Object, nullptr);
		EXPECT_EQ(SHCreateItemFromParsingName(u"Saved", nullptr, IID_IShellItem, &Object), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) << "relative";
		EXPECT_EQ(SHCreateItemFromParsingName(u"C:\\Windows", nullptr, IID_IShellItem, &Object), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
		EXPECT_EQ(SHCreateItemFromParsingName(u"", nullptr, IID_IShellItem, &Object), E_INVALIDARG);
		// The path exists, so the interface alone is the reason for the failure, and the counts
		// below show that no half-made item stays behind.
		EXPECT_EQ(SHCreateItemFromParsingName(WindowsForm.c_str(), nullptr, IID_IFileOpenDialog, &Object), E_NOINTERFACE);
		EXPECT_EQ(GetLiveComObjectCount(), 0);
		EXPECT_EQ(GetLiveCoTaskMemBlockCount(), 0);
	}
}
