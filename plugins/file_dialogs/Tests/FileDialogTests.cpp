/*
 * Runs ShowFileDialog and MakeSaveFilter against a scripted host that takes the place of the
 * Windows dialogs. A test queues an answer where it needs one, makes the call, and then checks the
 * record the host kept and the names that came back. ShowFileDialog appends to its output, so a
 * test that reuses one array sees the names of its earlier calls as well.
 */
#include "DialogTestSupport.h"
#include "SystemDialogsPrivate.h"

#include "HAL/PlatformProcess.h"

namespace
{
	using namespace UE::SystemDialogs;
	using FFileDialogCall = FScriptedWindowsDialogHost::FFileDialogCall;

	constexpr uint32 Single = 0;
	constexpr uint32 Multiple = 1;

	class FileDialogTest : public FDialogTest
	{
	protected:
		// One dialog answered with Paths and the filter index, in the given mode.
		bool Choose(EFileDialogMode Mode, const FString& FileTypes, uint32 Flags, std::vector<std::u16string> Paths, DWORD FilterIndex, TArray<FString>& OutFilenames)
		{
			// The answer is queued first because ShowFileDialog returns only after the dialog has
			// been answered.
			Host.AcceptFiles(std::move(Paths), FilterIndex);
			return ShowFileDialog(Mode, TEXT("Title"), TEXT("C:/Start"), TEXT(""), FileTypes, Flags, OutFilenames);
		}

		// Valid only after a dialog has been shown in the same test.
		const FFileDialogCall& LastCall()
		{
			EXPECT_FALSE(Host.GetFileDialogCalls().empty());
			return Host.GetFileDialogCalls().back();
		}
	};

	struct FFlagsCase
	{
		EFileDialogMode Mode;
		uint32 Flags;
		// The whole value is compared, so an extra bit fails just as a missing one does.
		DWORD Expected;
	};

	TEST_F(FileDialogTest, FillsEveryFieldOfTheRecord)
	{
		// Allowing several files adds OFN_ALLOWMULTISELECT, 0x200: 0x881804 becomes 0x881A04. The
		// last two rows show that other bits are ignored: 2 has bit 0 clear and acts as Single, 3
		// has it set and acts as Multiple.
		const FFlagsCase Cases[] = {
			{EFileDialogMode::Open, Single, 0x881804},
			{EFileDialogMode::Open, Multiple, 0x881A04},
			{EFileDialogMode::Save, Single, 0x882106},
			{EFileDialogMode::Save, Multiple, 0x882306},
			{EFileDialogMode::Open, 2, 0x881804},
			{EFileDialogMode::Save, 3, 0x882306},
		};
		for (const FFlagsCase& Case : Cases)
		{
			TArray<FString> Names;
			// No answer is queued, so the call is expected to return false; the host's record of
			// it is what matters here.
			EXPECT_FALSE(ShowFileDialog(Case.Mode, TEXT("Pick"), TEXT("C:/Games"), TEXT("a.png"), TEXT("PNG image|*.png"), Case.Flags, Names));
			const FFileDialogCall& Call = LastCall();
			const OPENFILENAMEW& Record = Call.Record;
			EXPECT_EQ(Call.Mode == EWindowsFileDialogMode::Save, Case.Mode == EFileDialogMode::Save);
			EXPECT_EQ(Record.Flags, Case.Expected) << "flags " << Case.Flags;
			// The size of OPENFILENAMEW in a 64-bit build.
			EXPECT_EQ(Record.lStructSize, 152u);
			EXPECT_EQ(Record.hwndOwner, nullptr);
			EXPECT_EQ(Record.nFilterIndex, 1u);
			EXPECT_EQ(Record.nMaxFile, 65536u);
			EXPECT_EQ(Record.lpstrDefExt, Record.lpstrFilter) << "the default extension is the filter buffer's start";
			EXPECT_EQ(Record.hInstance, nullptr);
			EXPECT_EQ(Record.lpstrCustomFilter, nullptr);
			EXPECT_EQ(Record.nMaxCustFilter, 0u);
			EXPECT_EQ(Record.lpstrFileTitle, nullptr);
			EXPECT_EQ(Record.nMaxFileTitle, 0u);
			EXPECT_EQ(Record.nFileOffset, 0u);
			EXPECT_EQ(Record.nFileExtension, 0u);
			EXPECT_EQ(Record.lCustData, 0);
			EXPECT_EQ(Record.lpfnHook, nullptr);
			EXPECT_EQ(Record.lpTemplateName, nullptr);
			EXPECT_EQ(Record.pvReserved, nullptr);
			EXPECT_EQ(Record.dwReserved, 0u);
			EXPECT_EQ(Record.FlagsEx, 0u);
			EXPECT_EQ(Call.Title, u"Pick");
			EXPECT_EQ(Call.InitialDir, u"C:\\Games");
			EXPECT_EQ(Call.File, u"a.png");
			// The first '|' became a NUL, so reading the filter buffer as one string stops after
			// the description.
			EXPECT_EQ(Call.DefExt, u"PNG image");
			EXPECT_EQ(Call.Filter, (std::vector<std::u16string>{u"PNG image", u"*.png"}));
		}
	}

	TEST_F(FileDialogTest, FillsTheBuffersFromTheDefaults)
	{
		TArray<FString> Names;
		ShowFileDialog(EFileDialogMode::Save, TEXT(""), TEXT(""), TEXT("sub/photo.png"), TEXT(""), Single, Names);
		const FFileDialogCall& Empty = LastCall();
		EXPECT_EQ(Empty.Title, u"") << "an empty title, never a null one";
		EXPECT_EQ(Empty.InitialDir, WithBackslashes(U(FPlatformProcess::BaseDir()))) << "an empty default path starts in the base directory";
		EXPECT_EQ(Empty.File, u"sub\\photo.png");
		// An empty filter text builds no buffer, and both pointers stay null.
		EXPECT_FALSE(Empty.Filter);
		EXPECT_FALSE(Empty.DefExt);

		ShowFileDialog(EFileDialogMode::Open, TEXT("Pick"), TEXT("Pictures/../Saved"), TEXT(""), TEXT(""), Single, Names);
		// The '..' is resolved when the path is made absolute, so 'Pictures/../Saved' leaves only
		// 'Saved' under the base directory.
		EXPECT_EQ(LastCall().InitialDir, WithBackslashes(U(Environment.GetBaseDir() + TEXT("Saved"))));
		EXPECT_EQ(LastCall().File, u"");

		// Texts too long for their buffers are left out rather than cut short.
		const FString Long = F(std::u16string(65536, u'a'));
		ShowFileDialog(EFileDialogMode::Open, TEXT("Pick"), TEXT("C:/") + Long, Long, TEXT(""), Single, Names);
		EXPECT_EQ(LastCall().File, u"");
		EXPECT_EQ(LastCall().InitialDir, u"");
		// With its closing NUL this fills the 65536-unit buffer exactly, one unit below the length
		// that is refused.
		const FString Longest = F(std::u16string(65535, u'a'));
		ShowFileDialog(EFileDialogMode::Open, TEXT("Pick"), TEXT(""), Longest, TEXT(""), Single, Names);
		EXPECT_EQ(LastCall().File.size(), 65535u);
		// None of these dialogs was given an answer, so no name was added.
		EXPECT_EQ(Names.Num(), 0);
	}

	TEST_F(FileDialogTest, BuildsTheFilterOnlyForTextsThatFitItsBuffer)
	{
		// 'PNG image|*.png|' then a second description that makes the text as long as asked.
		auto MakeFileTypes = [](int32 Length)
		{
			const FString Head = TEXT("PNG image|*.png|All files|*.*|");
			return Head + F(std::u16string(Length - Head.Len(), u'x'));
		};

		TArray<FString> Names;
		// 4094 units and the two closing NULs fill the 4096-unit buffer exactly; 4095 would need
		// 4097.
		ASSERT_TRUE(Choose(EFileDialogMode::Save, MakeFileTypes(4094), Single, {u"C:\\Out\\photo"}, 1, Names));
		ASSERT_TRUE(LastCall().Filter);
		// Four bars split the first 30 units into four strings, and the run of x after the last
		// bar is the fifth, 4094 - 30 = 4064 units long.
		EXPECT_EQ(LastCall().Filter->size(), 5u);
		EXPECT_EQ(LastCall().Filter->back().size(), 4094u - 30u);

		ASSERT_TRUE(Choose(EFileDialogMode::Save, MakeFileTypes(4095), Single, {u"C:\\Out\\photo"}, 1, Names));
		EXPECT_FALSE(LastCall().Filter);
		EXPECT_FALSE(LastCall().DefExt);
		// Both calls added to the same array, hence two equal names.
		EXPECT_EQ(U(Names), (std::vector<std::u16string>{u"C:/Out/photo.png", u"C:/Out/photo.png"})) << "the extensions still come from the whole text";
	}

	struct FExtensionCase
	{
		const char* Name;
		const TCHAR* FileTypes;
		std::u16string Chosen;
		// Counted from 1, as the dialog reports it. ShowFileDialog takes 1 off, so 0 becomes -1
		// and, like an index past the list, selects no extension.
		DWORD FilterIndex;
		std::u16string Expected;
	};

	TEST_F(FileDialogTest, AddsTheSelectedFiltersExtensionToNamesWithoutOne)
	{
		const TCHAR* PngFirst = TEXT("PNG image|*.png|All files|*.*");
		const TCHAR* AllFirst = TEXT("All files|*.*|PNG image|*.png");
		// '*.png;*.jpg' is cut at the ';' and then after its first '*', which leaves '.png'. The
		// same cut keeps '.tar.gz' whole but leaves '.p*', refused for its wildcard. 'png' is
		// refused for lacking a leading dot, and '.' for being shorter than two characters. In
		// 'PNG image||*.png' the empty part is dropped, so the pattern still stands second.
		const FExtensionCase Cases[] = {
			{"png selected", PngFirst, u"C:\\Out\\photo", 1, u"C:/Out/photo.png"},
			{"all files selected", PngFirst, u"C:\\Out\\photo", 2, u"C:/Out/photo"},
			{"all files first", AllFirst, u"C:\\Out\\photo", 1, u"C:/Out/photo"},
			{"png second", AllFirst, u"C:\\Out\\photo", 2, u"C:/Out/photo.png"},
			{"own extension kept", PngFirst, u"C:\\Out\\photo.jpg", 1, u"C:/Out/photo.jpg"},
			{"dot in the folder only", PngFirst, u"C:\\my.folder\\photo", 1, u"C:/my.folder/photo.png"},
			{"no filter selected", PngFirst, u"C:\\Out\\photo", 0, u"C:/Out/photo"},
			{"index past the list", PngFirst, u"C:\\Out\\photo", 3, u"C:/Out/photo"},
			{"no filter at all", TEXT(""), u"C:\\Out\\photo", 1, u"C:/Out/photo"},
			{"pattern without a star", TEXT("PNG|.png"), u"C:\\Out\\photo", 1, u"C:/Out/photo.png"},
			{"empty parts dropped", TEXT("PNG image||*.png"), u"C:\\Out\\photo", 1, u"C:/Out/photo.png"},
			{"first of a pattern list", TEXT("Images|*.png;*.jpg"), u"C:\\Out\\photo", 1, u"C:/Out/photo.png"},
			{"double extension", TEXT("Archive|*.tar.gz"), u"C:\\Out\\backup", 1, u"C:/Out/backup.tar.gz"},
			{"wildcard left in the extension", TEXT("Any|*.p*"), u"C:\\Out\\photo", 1, u"C:/Out/photo"},
			{"pattern without a dot", TEXT("Raw|png"), u"C:\\Out\\photo", 1, u"C:/Out/photo"},
			{"lone dot", TEXT("Dot|*."), u"C:\\Out\\photo", 1, u"C:/Out/photo"},
		};
		for (const FExtensionCase& Case : Cases)
		{
			TArray<FString> Names;
			ASSERT_TRUE(Choose(EFileDialogMode::Save, Case.FileTypes, Single, {Case.Chosen}, Case.FilterIndex, Names)) << Case.Name;
			EXPECT_EQ(U(Names), std::vector<std::u16string>{Case.Expected}) << Case.Name;
		}
	}

	TEST_F(FileDialogTest, GathersOneOrSeveralChosenFiles)
	{
		TArray<FString> One;
		// With one file chosen the buffer holds a full path and no names after it, even though
		// several were allowed.
		ASSERT_TRUE(Choose(EFileDialogMode::Open, TEXT("PNG image|*.png"), Multiple, {u"C:\\Pictures\\a.png"}, 1, One));
		EXPECT_EQ(U(One), std::vector<std::u16string>{u"C:/Pictures/a.png"});

		TArray<FString> Two;
		// With several files the buffer holds the folder first and then bare names, which
		// GatherChosenNames joins to it. The second name has no extension, so it also shows that
		// the filter's one is added to each name separately.
		ASSERT_TRUE(Choose(EFileDialogMode::Open, TEXT("PNG image|*.png"), Multiple, {u"C:\\Pictures\\b.png", u"C:\\Pictures\\a"}, 1, Two));
		EXPECT_EQ(U(Two), (std::vector<std::u16string>{u"C:/Pictures/b.png", u"C:/Pictures/a.png"})) << "in the dialog's order, each given the extension";

		TArray<FString> InRoot;
		// A drive's root already ends in a separator, and joining must not double it.
		ASSERT_TRUE(Choose(EFileDialogMode::Open, TEXT(""), Multiple, {u"D:\\a.png", u"D:\\b.png"}, 1, InRoot));
		EXPECT_EQ(U(InRoot), (std::vector<std::u16string>{u"D:/a.png", u"D:/b.png"}));
	}

	TEST_F(FileDialogTest, MakesPathsUnderTheRootRelativeToTheBaseDirectory)
	{
		TArray<FString> Names;
		const std::u16string UnderRoot = WithBackslashes(U(Environment.GetRootDir() + TEXT("Pictures/a.png")));
		ASSERT_TRUE(Choose(EFileDialogMode::Open, TEXT(""), Multiple, {UnderRoot}, 1, Names));
		ASSERT_TRUE(Choose(EFileDialogMode::Open, TEXT(""), Single, {u"E:\\Photos\\a.png"}, 1, Names));
		// The first path climbs three levels from the base directory to the root. The second is on
		// another drive, so it stays absolute and only its separators change.
		EXPECT_EQ(U(Names), (std::vector<std::u16string>{u"../../../Pictures/a.png", u"E:/Photos/a.png"}));
	}

	TEST_F(FileDialogTest, CancelOrFailureLeavesTheOutputAsItWas)
	{
		// The backslashes would turn into slashes if these entries were normalized along with new
		// ones.
		TArray<FString> Names{TEXT("C:\\Keep\\this"), TEXT("kept")};
		Host.CancelFileDialog();
		EXPECT_FALSE(ShowFileDialog(EFileDialogMode::Open, TEXT("Pick"), TEXT(""), TEXT(""), TEXT("PNG image|*.png"), Single, Names));
		// 3 + 65533 units make 65536, which leaves no room for the closing NUL in the buffer.
		Host.AcceptFiles({u"C:\\" + std::u16string(65533, u'a')});
		EXPECT_FALSE(ShowFileDialog(EFileDialogMode::Open, TEXT("Pick"), TEXT(""), TEXT(""), TEXT("PNG image|*.png"), Single, Names)) << "names that do not fit the buffer";
		EXPECT_EQ(U(Names), (std::vector<std::u16string>{u"C:\\Keep\\this", u"kept"}));
	}

	TEST_F(FileDialogTest, KeepsTheEntriesTheCallerHadExactlyAsTheyWere)
	{
		// This entry would show each step being applied to it by mistake: it lies under the root,
		// has a backslash and lacks an extension.
		const FString UnderRoot = Environment.GetRootDir() + TEXT("Pictures\\old");
		TArray<FString> Names{TEXT("C:\\Keep\\this"), UnderRoot};
		ASSERT_TRUE(Choose(EFileDialogMode::Open, TEXT("PNG image|*.png"), Single, {u"C:\\Pictures\\new"}, 1, Names));
		EXPECT_EQ(U(Names), (std::vector<std::u16string>{u"C:\\Keep\\this", U(UnderRoot), u"C:/Pictures/new.png"}));
	}

	struct FSaveFilterCase
	{
		const TCHAR* Description;
		const TCHAR* FileType;
		std::u16string Expected;
	};

	TEST_F(FileDialogTest, SaveFilterIsOnePairOfDescriptionAndDottedExtension)
	{
		// Every dot is removed, not just a leading one, so 'tar.gz' turns into 'targz'. Only a
		// missing description is made from the extension in capitals; the extension itself keeps
		// its case. The last row expects ToUpper to raise 'x' and leave the accented letter alone.
		const FSaveFilterCase Cases[] = {
			{TEXT(""), TEXT(".png"), u"PNG|.png"},
			{TEXT(""), TEXT("png"), u"PNG|.png"},
			{TEXT(""), TEXT("tar.gz"), u"TARGZ|.targz"},
			{TEXT("Sticker sheet"), TEXT("Png"), u"Sticker sheet|.Png"},
			{TEXT(""), TEXT("\u00e9x"), u"\u00e9X|.\u00e9x"},
		};
		for (const FSaveFilterCase& Case : Cases)
		{
			EXPECT_EQ(U(MakeSaveFilter(Case.Description, Case.FileType)), Case.Expected);
		}

		TArray<FString> Names;
		ASSERT_TRUE(Choose(EFileDialogMode::Save, MakeSaveFilter(TEXT(""), TEXT(".png")), Single, {u"C:\\Out\\photo"}, 1, Names));
		// The pattern has no '*', so MakeExtensionList takes '.png' whole and the chosen name
		// still gets its extension.
		EXPECT_EQ(LastCall().Filter, (std::vector<std::u16string>{u"PNG", u".png"}));
		EXPECT_EQ(U(Names), std::vector<std::u16string>{u"C:/Out/photo.png"});
	}
}
