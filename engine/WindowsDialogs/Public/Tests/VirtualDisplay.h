#pragma once

// For tests that show a real dialog: a private X display (Xvfb) and key presses into a window (xdotool). Header only,
// so that tests outside this module (the program's own) can drive a dialog too.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace UE::Tests::Display
{
	inline bool IsOnPath(const std::string& Program)
	{
		const char* Path = std::getenv("PATH");
		const std::string Folders = Path != nullptr ? Path : "";
		std::size_t Start = 0;
		while (Start <= Folders.size())
		{
			std::size_t End = Folders.find(':', Start);
			End = End == std::string::npos ? Folders.size() : End;
			const std::filesystem::path Candidate = std::filesystem::path(Folders.substr(Start, End - Start)) / Program;
			if (access(Candidate.c_str(), X_OK) == 0)
			{
				return true;
			}
			Start = End + 1;
		}
		return false;
	}

	inline bool CanShowDialogs()
	{
		return IsOnPath("Xvfb") && IsOnPath("xdotool");
	}

	// For this process and what it starts: the toolkit keeps its settings and caches under Root, talks to no desktop
	// services and draws on the given X display only.
	inline void IsolateToolkit(const std::filesystem::path& Root, const std::string& Display)
	{
		for (const char* Variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
		{
			setenv(Variable, Root.c_str(), 1);
		}
		setenv("NO_AT_BRIDGE", "1", 1);
		setenv("GSETTINGS_BACKEND", "memory", 1);
		unsetenv("WAYLAND_DISPLAY");
		setenv("DISPLAY", Display.c_str(), 1);
	}

	// The child gets standard input and output and, when given, one more file as descriptor 3; nothing else, so that
	// no pipe of the test outlives it.
	inline pid_t Spawn(const std::vector<std::string>& Arguments, int PassedFile = -1)
	{
		std::vector<char*> Argv;
		for (const std::string& Argument : Arguments)
		{
			Argv.push_back(const_cast<char*>(Argument.c_str()));
		}
		Argv.push_back(nullptr);
		posix_spawn_file_actions_t Actions;
		posix_spawn_file_actions_init(&Actions);
		if (PassedFile >= 0)
		{
			posix_spawn_file_actions_adddup2(&Actions, PassedFile, 3);
		}
		posix_spawn_file_actions_addclosefrom_np(&Actions, PassedFile >= 0 ? 4 : 3);
		pid_t Pid = -1;
		const int Error = posix_spawnp(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
		posix_spawn_file_actions_destroy(&Actions);
		return Error == 0 ? Pid : -1;
	}

	// The exit status, or -1 when the process did not exit by itself.
	inline int WaitForExit(pid_t Pid)
	{
		int Status = 0;
		if (waitpid(Pid, &Status, 0) != Pid || !WIFEXITED(Status))
		{
			return -1;
		}
		return WEXITSTATUS(Status);
	}

	// Xvfb on a display number of its own choosing (-displayfd), so that tests running at once never meet on one
	// display. Display stays empty when the server did not start.
	class FVirtualDisplay
	{
	public:
		FVirtualDisplay()
		{
			int Pipe[2];
			if (pipe(Pipe) != 0)
			{
				return;
			}
			Pid = Spawn({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"}, Pipe[1]);
			close(Pipe[1]);
			RunningServer = Pid;

			std::string Number;
			pollfd Poll{Pipe[0], POLLIN, 0};
			char Unit = 0;
			while (Pid > 0 && poll(&Poll, 1, 20000) == 1 && read(Pipe[0], &Unit, 1) == 1 && Unit != '\n')
			{
				Number += Unit;
			}
			close(Pipe[0]);
			if (!Number.empty())
			{
				Display = ":" + Number;
			}
		}

		~FVirtualDisplay()
		{
			if (Pid > 0)
			{
				RunningServer = -1;
				kill(Pid, SIGTERM);
				waitpid(Pid, nullptr, 0);
			}
		}

		FVirtualDisplay(const FVirtualDisplay&) = delete;
		FVirtualDisplay& operator=(const FVirtualDisplay&) = delete;

		// For a watchdog, which ends the process without running destructors.
		static inline std::atomic<pid_t> RunningServer{-1};

		pid_t Pid = -1;
		std::string Display;
	};

	// Waits for the dialog's window by its title, gives it the keyboard and presses the key, once the chooser has had
	// time to load its folder (generously, since the test suite runs many processes at once). The returned process
	// exits with 0 once the key is pressed.
	inline pid_t PressKeyInWindow(const std::string& Display, const std::string& Title, const std::string& Key)
	{
		return Spawn({"env", "DISPLAY=" + Display, "xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + Title + "$", "windowfocus", "--sync", "sleep", "3", "key", Key});
	}
}
