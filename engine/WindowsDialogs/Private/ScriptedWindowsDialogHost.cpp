/*
 * Plays the user's part in dialogs: answers wait in two queues, one for file dialogs and one for
 * shell dialogs, and each dialog shown is recorded and then takes the front answer of its own
 * queue. Answers have to be queued before their dialog is shown, but the order between the two
 * kinds does not matter.
 */
#include "ScriptedWindowsDialogHost.h"

#include "FileDialogRecord.h"

using namespace UE::WindowsDialogs;

void FScriptedWindowsDialogHost::AcceptFiles(std::vector<std::u16string> Paths, std::optional<DWORD> FilterIndex)
{
	FileAnswers.push_back({true, std::move(Paths), FilterIndex});
}

void FScriptedWindowsDialogHost::CancelFileDialog()
{
	// The default answer has bAccept false, which ShowFileDialog turns into a false return.
	FileAnswers.push_back({});
}

void FScriptedWindowsDialogHost::AcceptFolder(std::u16string Path)
{
	ShellAnswers.push_back({S_OK, true, std::move(Path)});
}

void FScriptedWindowsDialogHost::AnswerShellDialog(FWindowsShellDialogChoice Choice)
{
	ShellAnswers.push_back(std::move(Choice));
}

bool FScriptedWindowsDialogHost::ShowFileDialog(EWindowsFileDialogMode Mode, const OPENFILENAMEW& Record, FWindowsFileDialogChoice& OutChoice)
{
	// Recorded before the queue is looked at, so a dialog with no answer waiting still shows up in
	// the calls.
	FFileDialogCall& Call = FileDialogCalls.emplace_back();
	Call.Mode = Mode;
	Call.Record = Record;
	Call.Title = ReadOptionalText(Record.lpstrTitle);
	Call.InitialDir = ReadOptionalText(Record.lpstrInitialDir);
	Call.DefExt = ReadOptionalText(Record.lpstrDefExt);
	if (Record.lpstrFilter != nullptr)
	{
		Call.Filter = ReadStringList(Record.lpstrFilter);
	}
	Call.File = ReadInitialFile(Record);

	if (FileAnswers.empty())
	{
		return false;
	}
	FFileAnswer Answer = std::move(FileAnswers.front());
	FileAnswers.pop_front();
	if (!Answer.bAccept)
	{
		return false;
	}
	OutChoice.Paths = std::move(Answer.Paths);
	if (Answer.FilterIndex)
	{
		OutChoice.FilterIndex = *Answer.FilterIndex;
	}
	return true;
}

FWindowsShellDialogChoice FScriptedWindowsDialogHost::ShowShellDialog(const FWindowsShellDialogRequest& Request)
{
	ShellDialogCalls.push_back(Request);
	if (ShellAnswers.empty())
	{
		return {};
	}
	FWindowsShellDialogChoice Answer = std::move(ShellAnswers.front());
	ShellAnswers.pop_front();
	return Answer;
}
