/*
 * Drives ShowFolderDialog against a test host that answers the shell dialog and records the
 * request it received. A test queues an answer on Host where the outcome matters, calls the
 * function, then checks both the output string and the recorded request. The fixture opens COM
 * before each test and closes it afterwards, comparing counts of live objects and memory blocks
 * around that span.
 */
#include "DialogTestSupport.h"
#include "SystemDialogsPrivate.h"

#include "HAL/FileManager.h"

namespace
{
	using namespace UE::SystemDialogs;

	// COM as the engine initialises it on the game thread. Every test ends with
	// every COM object released and every shell string freed, whatever path the
	// dialog took.
	class FolderDialogTest : public FDialogTest
	{
	protected:
		void SetUp() override
		{
			FDialogTest::SetUp();
			// Both baselines are read before COM starts and compared after it stops, so whatever a
			// test leaves behind shows up as a difference.
			ComObjectsBefore = GetLiveComObjectCount();
			TaskMemBlocksBefore = GetLiveCoTaskMemBlockCount();
			// S_OK rather than S_FALSE proves that the thread had no COM initialisation left over
			// from an earlier test.
			ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
		}

		void TearDown() override
		{
			CoUninitialize();
			EXPECT_EQ(GetLiveComObjectCount(), ComObjectsBefore);
			EXPECT_EQ(GetLiveCoTaskMemBlockCount(), TaskMemBlocksBefore);
		}

		int ComObjectsBefore = 0;
		int TaskMemBlocksBefore = 0;

		// Call this only after a dialog has been opened, since back() needs an element.
		const FWindowsShellDialogRequest& LastRequest()
		{
			EXPECT_FALSE(Host.GetShellDialogCalls().empty());
			return Host.GetShellDialogCalls().back();
		}
	};

	struct FChosenCase
	{
		std::u16string Chosen;
		std::u16string Expected;
	};

	TEST_F(FolderDialogTest, HandsBackTheChosenFoldersPathWithForwardSlashes)
	{
		// A trailing separator is dropped, except after a drive: "D:" alone would mean the current
		// folder of that drive, so "D:/" keeps its slash.
		const FChosenCase Cases[] = {
			{u"C:\\Users\\Player\\Pictures", u"C:/Users/Player/Pictures"},
			{u"C:\\Users\\Player\\Pictures\\", u"C:/Users/Player/Pictures"},
			{u"D:\\", u"D:/"},
			{u"\\\\server\\share", u"//server/share"},
		};
		for (const FChosenCase& Case : Cases)
		{
			Host.AcceptFolder(Case.Chosen);
			FString Folder = TEXT("earlier");
			ASSERT_TRUE(ShowFolderDialog(TEXT("Pick a folder"), TEXT(""), Folder));
			EXPECT_EQ(U(Folder), Case.Expected);
		}
		const FWindowsShellDialogRequest& Request = LastRequest();
		EXPECT_EQ(Request.Options, FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST | FOS_PICKFOLDERS) << "the dialog's own options stay";
		EXPECT_EQ(Request.Title, u"Pick a folder");
		EXPECT_EQ(Request.Owner, nullptr);
		EXPECT_FALSE(Request.Folder) << "no default path, no starting folder";
	}

	TEST_F(FolderDialogTest, StartsInTheDefaultPathOnlyWhenItNamesAFolder)
	{
		ASSERT_TRUE(IFileManager::Get().MakeDirectory(*(Environment.GetBaseDir() + TEXT("Saved")), true));
		ASSERT_TRUE(IFileManager::Get().MakeDirectory(*(Environment.GetRootDir() + TEXT("Pictures")), true));
		FString Folder;

		// No answer is queued and the result is ignored, because only the recorded request matters
		// here.
		ShowFolderDialog(TEXT(""), TEXT("Saved"), Folder);
		EXPECT_EQ(LastRequest().Folder, WithBackslashes(U(Environment.GetBaseDir() + TEXT("Saved")))) << "relative to the base directory";
		EXPECT_EQ(LastRequest().Title, u"") << "an empty title is set as it is";

		ShowFolderDialog(TEXT(""), Environment.GetRootDir() + TEXT("Pictures"), Folder);
		EXPECT_EQ(LastRequest().Folder, WithBackslashes(U(Environment.GetRootDir() + TEXT("Pictures"))));

		ShowFolderDialog(TEXT(""), TEXT("Missing"), Folder);
		EXPECT_FALSE(LastRequest().Folder) << "a folder that does not exist is passed over";
		EXPECT_EQ(Host.GetShellDialogCalls().size(), 3u) << "the dialog opens all the same";
	}

	TEST_F(FolderDialogTest, CancelAndFailuresLeaveTheOutputAsItWas)
	{
		// The last two rows report S_OK but carry no path, so a successful result code alone must
		// not count as a choice.
		const FWindowsShellDialogChoice Choices[] = {
			{HRESULT_FROM_WIN32(ERROR_CANCELLED), false, std::nullopt},
			{E_FAIL, false, std::nullopt},
			{S_OK, false, std::nullopt},
			{S_OK, true, std::nullopt},
		};
		for (const FWindowsShellDialogChoice& Choice : Choices)
		{
			Host.AnswerShellDialog(Choice);
			// The backslash shows that a failed call does not even convert the separators of the
			// old value.
			FString Folder = TEXT("C:\\Earlier");
			EXPECT_FALSE(ShowFolderDialog(TEXT("Pick"), TEXT(""), Folder));
			EXPECT_EQ(U(Folder), u"C:\\Earlier");
		}
	}

	TEST_F(FolderDialogTest, FailsWithoutComOnTheCallingThread)
	{
		// Undoes the initialisation from SetUp. The answer queued next would be accepted, so the
		// failure can only come from the missing COM.
		CoUninitialize();
		Host.AcceptFolder(u"C:\\Users");
		FString Folder = TEXT("kept");
		EXPECT_FALSE(ShowFolderDialog(TEXT("Pick"), TEXT(""), Folder));
		EXPECT_EQ(U(Folder), u"kept");
		EXPECT_TRUE(Host.GetShellDialogCalls().empty());
		// TearDown calls CoUninitialize once more, so the initialisation has to be restored to
		// keep the calls paired.
		ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
	}
}
