#pragma once

#include "WindowsDialogHost.h"

#include <deque>

// A dialog host for tests: records every dialog as the Windows calls received
// it and gives the answers queued beforehand, in order. A dialog with no answer
// queued is cancelled.
class FScriptedWindowsDialogHost final : public IWindowsDialogHost
{
public:
	// One GetOpenFileNameW or GetSaveFileNameW call. The record's pointers are
	// good only during the call, so the texts they point to are copied; a text
	// whose pointer was null is empty here.
	struct FFileDialogCall
	{
		EWindowsFileDialogMode Mode = EWindowsFileDialogMode::Open;
		OPENFILENAMEW Record{};
		std::optional<std::u16string> Title;
		std::optional<std::u16string> InitialDir;
		std::optional<std::u16string> DefExt;
		// The strings of lpstrFilter before the empty one that ends it.
		std::optional<std::vector<std::u16string>> Filter;
		// lpstrFile on entry.
		std::u16string File;
	};

	// The user picks these paths. With no filter index the one the dialog
	// opened with stays selected.
	void AcceptFiles(std::vector<std::u16string> Paths, std::optional<DWORD> FilterIndex = std::nullopt);
	void CancelFileDialog();

	// The user picks this folder of the file system.
	void AcceptFolder(std::u16string Path);
	void AnswerShellDialog(FWindowsShellDialogChoice Choice);

	const std::vector<FFileDialogCall>& GetFileDialogCalls() const { return FileDialogCalls; }
	const std::vector<FWindowsShellDialogRequest>& GetShellDialogCalls() const { return ShellDialogCalls; }

	bool ShowFileDialog(EWindowsFileDialogMode Mode, const OPENFILENAMEW& Record, FWindowsFileDialogChoice& OutChoice) override;
	FWindowsShellDialogChoice ShowShellDialog(const FWindowsShellDialogRequest& Request) override;

private:
	struct FFileAnswer
	{
		bool bAccept = false;
		std::vector<std::u16string> Paths;
		std::optional<DWORD> FilterIndex;
	};

	std::deque<FFileAnswer> FileAnswers;
	std::deque<FWindowsShellDialogChoice> ShellAnswers;
	std::vector<FFileDialogCall> FileDialogCalls;
	std::vector<FWindowsShellDialogRequest> ShellDialogCalls;
};
