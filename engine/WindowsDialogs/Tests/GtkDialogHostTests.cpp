/*
 * Runs the real file and folder dialogs on a virtual display, with key presses from a helper
 * process in place of the user. The work happens in a child process that reports by exit code: 0
 * for success, 1 for a failed step with its message on stderr, 2 when time ran out. A dialog call
 * blocks until it is answered, so the helper is started before the call and waited for after it. A
 * second test takes the display away and expects both kinds of dialog to fail.
 */
#include "Tests/VirtualDisplay.h"
#include "Windows/WindowsDialogs.h"
#include "WindowsDialogHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace
{
	using namespace std::string_literals;

	using namespace UE::Tests::Display;

	// Widens each byte to one unit, which is right for ASCII only; a UTF-8 sequence would come out
	// as several wrong characters.
	std::u16string ToUtf16(const std::string& Ascii)
	{
		return std::u16string(Ascii.begin(), Ascii.end());
	}

	// The record holds pointers into the strings beside it, so an object has to stay where it was
	// built for as long as the record is in use.
	struct FOpenRecord
	{
		std::u16string Title;
		std::u16string InitialDir;
		std::u16string Filter = u"PNG image\0*.png\0All files\0*.*\0\0"s;
		std::u16string File = std::u16string(4096, u'#');
		OPENFILENAMEW Record{};

		FOpenRecord(const std::string& InTitle, const std::filesystem::path& Folder, const std::u16string& DefaultFile)
			: Title(ToUtf16(InTitle)), InitialDir(ToUtf16(Folder.string()))
		{
			// Replaces as many units as it writes, terminator included: photo.png takes 10, and
			// the buffer keeps its 4096 units.
			File.replace(0, DefaultFile.size() + 1, DefaultFile + u'\0');
			Record.lStructSize = sizeof(OPENFILENAMEW);
			Record.lpstrFilter = Filter.c_str();
			Record.nFilterIndex = 1;
			Record.lpstrFile = File.data();
			Record.nMaxFile = static_cast<DWORD>(File.size());
			Record.lpstrInitialDir = InitialDir.c_str();
			Record.lpstrTitle = Title.c_str();
			Record.Flags = OFN_ENABLESIZING | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
		}
	};

	int Fail(const char* Message)
	{
		std::fprintf(stderr, "%s\n", Message);
		return 1;
	}

	// Runs in a child process of its own: GTK keeps its display for the life of
	// the process, and the display goes away with this test.
	int AcceptAPresetFileThenCancel()
	{
		// The process id keeps runs that share the temporary folder apart.
		const std::filesystem::path Root = std::filesystem::path(testing::TempDir()) / ("GtkDialogHost-" + std::to_string(getpid()));
		const std::filesystem::path Folder = Root / "Pictures";
		std::filesystem::create_directories(Folder);
		// Each stream is a temporary that closes at the end of its statement, so the files are
		// complete before a dialog lists them.
		std::ofstream(Folder / "photo.png") << "png";
		std::ofstream(Folder / "notes.txt") << "txt";
		FVirtualDisplay Display;
		if (Display.Display.empty())
		{
			return Fail("Xvfb did not start");
		}
		// Has to come before the first dialog, because GTK stays with the display it opens first.
		IsolateToolkit(Root, Display.Display);
		// Ends the child if a key press gets lost, since the main thread would then wait in the
		// dialog for good. The 90 seconds cover all three dialogs together.
		std::thread([]
			{
				std::this_thread::sleep_for(std::chrono::seconds(90));
				std::fprintf(stderr, "the dialog was not answered in time\n");
				// The _exit below runs no destructors, so the display server has to be stopped
				// here or it would outlive the child.
				if (const pid_t Server = FVirtualDisplay::RunningServer; Server > 0)
				{
					kill(Server, SIGKILL);
				}
				_exit(2);
			})
			.detach();

		FOpenRecord Accept("Brevamir open test", Folder, u"photo.png");
		// The helper is given the window title to look for, so each dialog in this function has a
		// title of its own.
		const pid_t Enter = PressKeyInWindow(Display.Display, "Brevamir open test", "Return");
		if (GetOpenFileNameW(&Accept.Record) == FALSE)
		{
			return Fail("accepting the preset file answered FALSE");
		}
		if (WaitForExit(Enter) != 0)
		{
			return Fail("xdotool failed to press Return");
		}
		// The terminator is part of the comparison, so a longer path that merely starts with this
		// one does not pass.
		const std::u16string Expected = ToUtf16((Folder / "photo.png").string()) + u'\0';
		if (Accept.File.compare(0, Expected.size(), Expected) != 0 || Accept.Record.nFilterIndex != 1)
		{
			return Fail("the accepted file is not the preset one");
		}

		FOpenRecord Cancel("Brevamir cancel test", Folder, u"photo.png");
		const std::u16string Before = Cancel.File;
		const pid_t Escape = PressKeyInWindow(Display.Display, "Brevamir cancel test", "Escape");
		if (GetOpenFileNameW(&Cancel.Record) != FALSE || Cancel.File != Before)
		{
			return Fail("cancelling with Escape did not answer FALSE with the buffer untouched");
		}
		if (WaitForExit(Escape) != 0)
		{
			return Fail("xdotool failed to press Escape");
		}

		// The shell's folder dialog, opened in the folder that SetFolder gave it,
		// takes that folder on Return.
		CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
		IFileOpenDialog* Dialog = nullptr;
		IShellItem* Start = nullptr;
		const std::u16string FolderText = ToUtf16(Folder.string());
		if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, reinterpret_cast<void**>(&Dialog))) || FAILED(SHCreateItemFromParsingName(FolderText.c_str(), nullptr, IID_IShellItem, reinterpret_cast<void**>(&Start))))
		{
			return Fail("the folder dialog could not be made");
		}
		Dialog->SetOptions(FOS_PICKFOLDERS);
		Dialog->SetTitle(u"Brevamir folder test");
		Dialog->SetFolder(Start);
		Start->Release();
		const pid_t Pick = PressKeyInWindow(Display.Display, "Brevamir folder test", "Return");
		const HRESULT Shown = Dialog->Show(nullptr);
		IShellItem* Chosen = nullptr;
		LPWSTR ChosenPath = nullptr;
		// The order matters: each call uses the pointer that the one before it filled in, and the
		// chain stops at the first failure. The last comparison is by text, not by address.
		if (FAILED(Shown) || FAILED(Dialog->GetResult(&Chosen)) || FAILED(Chosen->GetDisplayName(SIGDN_FILESYSPATH, &ChosenPath)) || ChosenPath != FolderText)
		{
			return Fail("the folder dialog did not hand back its starting folder");
		}
		CoTaskMemFree(ChosenPath);
		Chosen->Release();
		Dialog->Release();
		CoUninitialize();
		if (WaitForExit(Pick) != 0)
		{
			return Fail("xdotool failed to press Return in the folder dialog");
		}

		std::filesystem::remove_all(Root);
		return 0;
	}

	TEST(GtkDialogHost, AcceptsAPresetFileCancelsWithEscapeAndPicksAFolderOnARealDisplay)
	{
		if (!CanShowDialogs())
		{
			GTEST_SKIP() << "Xvfb and xdotool are needed for the real dialog";
		}
		// This style starts the test program afresh for the child instead of only forking, so the
		// child inherits no threads and no GTK state from other tests.
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_EXIT(std::exit(AcceptAPresetFileThenCancel()), testing::ExitedWithCode(0), "");
	}

	// GetOpenFileNameW answers FALSE just as for a cancel, but Show gives E_FAIL instead of the
	// cancelled code, so a shell caller can tell the two apart. The environment is changed in the
	// child only, and other tests keep their display.
	TEST(GtkDialogHost, AnswersAsAFailedDialogWithoutADisplay)
	{
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_EXIT(
			{
				unsetenv("DISPLAY");
				unsetenv("WAYLAND_DISPLAY");
				FOpenRecord Open("No display", "/", u"photo.png");
				const std::u16string Before = Open.File;
				const bool bFailedCleanly = GetOpenFileNameW(&Open.Record) == FALSE && Open.File == Before && Open.Record.nFilterIndex == 1;

				CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
				IFileOpenDialog* Dialog = nullptr;
				CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog, reinterpret_cast<void**>(&Dialog));
				const HRESULT Shown = Dialog->Show(nullptr);
				Dialog->Release();
				CoUninitialize();
				std::exit(bFailedCleanly && Shown == E_FAIL ? 0 : 1);
			},
			testing::ExitedWithCode(0), "");
	}
}
