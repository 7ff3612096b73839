#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh copy of the staged packaged game in a temporary root of its own, so that each run starts from a clean
// project and leaves nothing behind: the program is run there as a user runs it, from its Binaries folder.
class FStagedGame
{
public:
	struct FRun
	{
		int ExitCode = -1;
		std::string Out;
		std::string Err;
	};

	FStagedGame();
	~FStagedGame();
	FStagedGame(const FStagedGame&) = delete;
	FStagedGame& operator=(const FStagedGame&) = delete;

	// Runs brevamir with these arguments and waits for it: without a display, or on the X display given, where a run
	// that is not over in 90 seconds is stopped.
	FRun Run(const std::vector<std::string>& Arguments, const std::string& Display = "") const;

	const std::filesystem::path& GetRoot() const { return Root; }
	// <root>/Brevamir/
	std::filesystem::path GetProjectDir() const { return Root / "Brevamir"; }

	// Under the project folder; Write creates the folders on the way.
	std::string ReadProjectFile(const std::string& RelativePath) const;
	void WriteProjectFile(const std::string& RelativePath, const std::string& Text) const;
	bool ProjectFileExists(const std::string& RelativePath) const;

private:
	std::filesystem::path Root;
};

// The lines of a program's output, without their line ends.
std::vector<std::string> SplitLines(const std::string& Text);
