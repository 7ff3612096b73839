/*
 * Calls the open and save dialogs with records filled as a program fills them, and checks what
 * arrives in the caller's name buffer and filter index. Answers are queued on a scripted host, and
 * the call under test lays the chosen paths out in the buffer. An answer is written whole or
 * refused with FALSE and the record unchanged. Expected texts hold zeros in their middle, so they
 * are string literals with the s suffix; a plain literal would end at the first zero.
 */
#include "ScriptedWindowsDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	using namespace std::string_literals;

	// A caller's record with its own name buffer, as a program fills it.
	struct FCallerRecord
	{
		// The record points into this string. Resizing it can leave that pointer stale, and a copy
		// of the struct would still point at the buffer of the original.
		std::u16string File;
		OPENFILENAMEW Record{};

		// The buffer is filled with # so that a terminator the call forgot to write shows up in
		// the comparison.
		explicit FCallerRecord(DWORD Flags, DWORD MaxFile = 260)
			: File(MaxFile, u'#')
		{
			File[0] = 0;
			Record.lStructSize = sizeof(OPENFILENAMEW);
			Record.lpstrFile = File.data();
			Record.nMaxFile = MaxFile;
			Record.nFilterIndex = 1;
			Record.Flags = Flags;
		}

		std::u16string Written(std::size_t Units) const { return File.substr(0, Units); }
	};

	constexpr DWORD OpenOne = OFN_EXPLORER | OFN_FILEMUSTEXIST;
	constexpr DWORD OpenSeveral = OpenOne | OFN_ALLOWMULTISELECT;

	struct FLayoutCase
	{
		const char* Name;
		DWORD Flags;
		std::vector<std::u16string> Paths;
		std::u16string Expected;
	};

	TEST(CommonDialogs, LaysOutTheChoiceInTheNameBuffer)
	{
		// With several files the buffer holds the folder, then each bare name, then one more zero:
		// C:\Pictures takes 12 units with its zero, a.png and b.png 6 each, and the closing zero
		// makes 25. A single file in that mode also gets the second zero. A drive root keeps its
		// backslash, as D: alone would not name the root.
		const FLayoutCase Cases[] = {
			{"one file", OpenOne, {u"C:\\Pictures\\a.png"}, u"C:\\Pictures\\a.png\0"s},
			{"one file where several may be chosen", OpenSeveral, {u"C:\\Pictures\\a.png"}, u"C:\\Pictures\\a.png\0\0"s},
			{"several files", OpenSeveral, {u"C:\\Pictures\\a.png", u"C:\\Pictures\\b.png"}, u"C:\\Pictures\0a.png\0b.png\0\0"s},
			{"several files in a drive root", OpenSeveral, {u"D:\\a.png", u"D:\\b.png"}, u"D:\\\0a.png\0b.png\0\0"s},
			{"several files with Linux paths", OpenSeveral, {u"/home/p/a.png", u"/home/p/b.png"}, u"/home/p\0a.png\0b.png\0\0"s},
		};
		for (const FLayoutCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FScriptedWindowsDialogHost Host;
			FScopedWindowsDialogHost Scope(Host);
			FCallerRecord Caller(Case.Flags);
			Host.AcceptFiles(Case.Paths);

			ASSERT_NE(GetOpenFileNameW(&Caller.Record), FALSE);
			EXPECT_EQ(Caller.Written(Case.Expected.size()), Case.Expected);
		}
	}

	TEST(CommonDialogs, ReportsTheSelectedFilterOneBased)
	{
		FScriptedWindowsDialogHost Host;
		FScopedWindowsDialogHost Scope(Host);
		FCallerRecord Caller(OpenOne);
		// Answers are used in order. The first selects filter 2; the second names none, so the
		// index in the record must survive.
		Host.AcceptFiles({u"C:\\a.png"}, 2);
		Host.AcceptFiles({u"C:\\a.png"});

		ASSERT_NE(GetSaveFileNameW(&Caller.Record), FALSE);
		EXPECT_EQ(Caller.Record.nFilterIndex, 2u);
		Caller.Record.nFilterIndex = 3;
		ASSERT_NE(GetSaveFileNameW(&Caller.Record), FALSE);
		EXPECT_EQ(Caller.Record.nFilterIndex, 3u) << "the filter the dialog opened with stays selected";
	}

	TEST(CommonDialogs, AnswerFillingTheBufferExactlyFits)
	{
		FScriptedWindowsDialogHost Host;
		FScopedWindowsDialogHost Scope(Host);
		FCallerRecord Caller(OpenSeveral, 10);
		Host.AcceptFiles({u"C:\\a", u"C:\\bc"});

		ASSERT_NE(GetOpenFileNameW(&Caller.Record), FALSE);
		EXPECT_EQ(Caller.File, u"C:\\\0a\0bc\0\0"s);
	}

	struct FRefusalCase
	{
		const char* Name;
		bool bSave;
		DWORD Flags;
		DWORD MaxFile;
		std::vector<std::u16string> Paths;
	};

	TEST(CommonDialogs, RefusesAnswersItCannotGiveAndLeavesTheRecordAlone)
	{
		// C:\a.png is 8 units long, so a buffer of 8 has no room for its terminator. The save case
		// sets OFN_ALLOWMULTISELECT and is still refused, because a save dialog gives one name.
		const FRefusalCase Cases[] = {
			{"name longer than the buffer", false, OpenOne, 8, {u"C:\\a.png"}},
			{"several names one unit too long", false, OpenSeveral, 9, {u"C:\\a", u"C:\\bc"}},
			{"several files where one may be chosen", false, OpenOne, 260, {u"C:\\a", u"C:\\b"}},
			{"several files from a save dialog", true, OFN_ALLOWMULTISELECT, 260, {u"C:\\a", u"C:\\b"}},
			{"several files from different folders", false, OpenSeveral, 260, {u"C:\\x\\a", u"C:\\y\\b"}},
			{"no file at all", false, OpenSeveral, 260, {}},
			{"an empty name", false, OpenOne, 260, {u""}},
		};
		for (const FRefusalCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FScriptedWindowsDialogHost Host;
			FScopedWindowsDialogHost Scope(Host);
			FCallerRecord Caller(Case.Flags, Case.MaxFile);
			Caller.File.replace(0, 4, u"old\0"s);
			const std::u16string Before = Caller.File;
			// The answer also carries filter 2, so an index still at 1 shows that a refusal comes
			// before anything is written to the record.
			Host.AcceptFiles(Case.Paths, 2);

			EXPECT_EQ(Case.bSave ? GetSaveFileNameW(&Caller.Record) : GetOpenFileNameW(&Caller.Record), FALSE);
			EXPECT_EQ(Caller.File, Before);
			EXPECT_EQ(Caller.Record.nFilterIndex, 1u);
		}
	}

	TEST(CommonDialogs, CancelAndBadRecordsAnswerZero)
	{
		FScriptedWindowsDialogHost Host;
		FScopedWindowsDialogHost Scope(Host);
		FCallerRecord Caller(OpenOne);
		EXPECT_EQ(GetOpenFileNameW(&Caller.Record), FALSE) << "nothing queued: the user cancels";
		Host.CancelFileDialog();
		EXPECT_EQ(GetSaveFileNameW(&Caller.Record), FALSE);
		EXPECT_EQ(Host.GetFileDialogCalls().size(), 2u);

		// This answer stays queued: if one of the bad records below reached the dialog, the call
		// would succeed and the test would notice.
		Host.AcceptFiles({u"C:\\a"});
		FCallerRecord WrongSize(OpenOne);
		WrongSize.Record.lStructSize = 76;
		EXPECT_EQ(GetOpenFileNameW(&WrongSize.Record), FALSE);
		FCallerRecord NoBuffer(OpenOne);
		NoBuffer.Record.lpstrFile = nullptr;
		EXPECT_EQ(GetOpenFileNameW(&NoBuffer.Record), FALSE);
		EXPECT_EQ(GetOpenFileNameW(nullptr), FALSE);
		EXPECT_EQ(Host.GetFileDialogCalls().size(), 2u) << "a bad record never reaches the dialog";
	}

	TEST(CommonDialogs, ScriptedHostSeesTheRecordAsTheCallReceivedIt)
	{
		FScriptedWindowsDialogHost Host;
		FScopedWindowsDialogHost Scope(Host);
		const std::u16string Filter = u"PNG image\0*.png\0All files\0*.*\0\0"s;
		FCallerRecord Caller(OpenSeveral, 6);
		// Six units and nMaxFile of 6 leave no terminator in range, so the reader has to stop at
		// the size. The assignment may move the string's storage, which is why lpstrFile is set
		// again.
		Caller.File = u"photo!"s;
		Caller.Record.lpstrFile = Caller.File.data();
		Caller.Record.lpstrFilter = Filter.c_str();
		// The filter list serves as the extension to show that this field ends at its first zero,
		// while the filter itself is read on to the double zero.
		Caller.Record.lpstrDefExt = Filter.c_str();
		Caller.Record.lpstrTitle = u"";
		Caller.Record.lpstrInitialDir = u"C:\\Games";

		EXPECT_EQ(GetSaveFileNameW(&Caller.Record), FALSE);
		ASSERT_EQ(Host.GetFileDialogCalls().size(), 1u);
		const FScriptedWindowsDialogHost::FFileDialogCall& Call = Host.GetFileDialogCalls()[0];
		EXPECT_EQ(Call.Mode, EWindowsFileDialogMode::Save);
		EXPECT_EQ(Call.Record.Flags, OpenSeveral);
		EXPECT_EQ(Call.Title, u"");
		EXPECT_EQ(Call.InitialDir, u"C:\\Games");
		EXPECT_EQ(Call.DefExt, u"PNG image");
		EXPECT_EQ(Call.Filter, (std::vector<std::u16string>{u"PNG image", u"*.png", u"All files", u"*.*"}));
		EXPECT_EQ(Call.File, u"photo!") << "read no further than nMaxFile";
	}
}
