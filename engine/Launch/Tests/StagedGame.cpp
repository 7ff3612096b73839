#include "StagedGame.h"

#include "Tests/VirtualDisplay.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	std::string ReadWholeFile(const std::filesystem::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Text;
		Text << Stream.rdbuf();
		return Text.str();
	}

	// The program is big in a sanitizer build; a hard link costs nothing where the root shares the build's file
	// system, and a copy works everywhere else.
	void CopyStage(const std::filesystem::path& From, const std::filesystem::path& To)
	{
		for (auto It = std::filesystem::recursive_directory_iterator(From); It != std::filesystem::recursive_directory_iterator(); ++It)
		{
			const std::filesystem::directory_entry& Entry = *It;
			const std::filesystem::path Relative = std::filesystem::relative(Entry.path(), From);
			const std::filesystem::path Target = To / Relative;
			// What a run of the staged program itself left behind is that run's, not the new root's.
			if (Relative == std::filesystem::path("Brevamir") / "Saved")
			{
				It.disable_recursion_pending();
				continue;
			}
			if (Entry.is_directory())
			{
				std::filesystem::create_directories(Target);
				continue;
			}
			std::error_code Error;
			if (Target.filename() == "brevamir")
			{
				std::filesystem::create_hard_link(Entry.path(), Target, Error);
				if (!Error)
				{
					continue;
				}
			}
			std::filesystem::copy_file(Entry.path(), Target, std::filesystem::copy_options::overwrite_existing);
		}
	}
}

FStagedGame::FStagedGame()
{
	const std::filesystem::path Stage(BREVAMIR_STAGE_DIR);
	// Beside the stage, so that the program can be hard-linked rather than copied.
	std::string Template = (Stage.parent_path() / "launch-test-XXXXXX").string();
	if (!mkdtemp(Template.data()))
	{
		throw std::runtime_error("cannot make a temporary root beside " + Stage.string());
	}
	Root = Template;
	CopyStage(Stage, Root);
}

FStagedGame::~FStagedGame()
{
	std::error_code Error;
	std::filesystem::remove_all(Root, Error);
}

FStagedGame::FRun FStagedGame::Run(const std::vector<std::string>& Arguments, const std::string& Display) const
{
	const std::filesystem::path Program = GetProjectDir() / "Binaries" / "Linux" / "brevamir";
	const std::filesystem::path OutPath = Root / "stdout.txt";
	const std::filesystem::path ErrPath = Root / "stderr.txt";

	std::vector<std::string> Argv = {Program.string()};
	Argv.insert(Argv.end(), Arguments.begin(), Arguments.end());
	std::vector<char*> ArgvPointers;
	for (std::string& Argument : Argv)
	{
		ArgvPointers.push_back(Argument.data());
	}
	ArgvPointers.push_back(nullptr);

	const pid_t Child = fork();
	if (Child == 0)
	{
		const int Out = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int Err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int In = open("/dev/null", O_RDONLY);
		if (Out < 0 || Err < 0 || In < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0 || dup2(In, 0) < 0)
		{
			_exit(127);
		}
		// Started from elsewhere, as a user may start it: the program finds its folders from its own location.
		if (chdir(Root.c_str()) != 0)
		{
			_exit(127);
		}
		if (Display.empty())
		{
			unsetenv("DISPLAY");
			unsetenv("WAYLAND_DISPLAY");
		}
		else
		{
			UE::Tests::Display::IsolateToolkit(Root, Display);
			// A pending alarm survives exec, so a dialog that nobody answers cannot hold the tests.
			alarm(90);
		}
		execv(ArgvPointers[0], ArgvPointers.data());
		_exit(127);
	}

	FRun Result;
	int Status = 0;
	if (Child > 0 && waitpid(Child, &Status, 0) == Child)
	{
		Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
	}
	Result.Out = ReadWholeFile(OutPath);
	Result.Err = ReadWholeFile(ErrPath);
	return Result;
}

std::string FStagedGame::ReadProjectFile(const std::string& RelativePath) const
{
	return ReadWholeFile(GetProjectDir() / RelativePath);
}

void FStagedGame::WriteProjectFile(const std::string& RelativePath, const std::string& Text) const
{
	const std::filesystem::path Path = GetProjectDir() / RelativePath;
	std::filesystem::create_directories(Path.parent_path());
	std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
}

bool FStagedGame::ProjectFileExists(const std::string& RelativePath) const
{
	return std::filesystem::exists(GetProjectDir() / RelativePath);
}

std::vector<std::string> SplitLines(const std::string& Text)
{
	std::vector<std::string> Lines;
	std::istringstream Stream(Text);
	for (std::string Line; std::getline(Stream, Line);)
	{
		Lines.push_back(Line);
	}
	return Lines;
}
