/*
 * Finds where the program runs from and gets or sets the working directory. The base directory
 * comes from "-basedir=" if given, else from the folder of the executable, and both path getters
 * return static buffers that stay at the same address.
 */
#include "HAL/PlatformProcess.h"

#include "HAL/NativeString.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

#include <climits>
#include <unistd.h>

namespace
{
	constexpr int32 PathBufferLength = 4096;

	void CopyToBuffer(TCHAR (&Buffer)[PathBufferLength], const FString& Text)
	{
		// One unit is kept for the terminator, so a text longer than 4095 units is cut there.
		const int32 Length = Text.Len() < PathBufferLength - 1 ? Text.Len() : PathBufferLength - 1;
		for (int32 Index = 0; Index < Length; ++Index)
		{
			Buffer[Index] = Text[Index];
		}
		Buffer[Length] = 0;
	}

	FString ReadExecutablePath()
	{
		char Buffer[PATH_MAX];
		// readlink writes no terminator, so the returned length is what bounds the text.
		const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
		if (Length <= 0)
		{
			return FString();
		}
		return UE::Core::Native::FromUtf8(Buffer, Length);
	}
}

const TCHAR* FPlatformProcess::BaseDir()
{
	static TCHAR Buffer[PathBufferLength] = {};
	static uint32 ComputedFor = ~0u;
	const uint32 Generation = FCommandLine::GetGeneration();
	// One result serves a whole command-line generation. When the generation changes, the same
	// buffer is rewritten, so pointers handed out earlier then show the new directory.
	if (ComputedFor == Generation)
	{
		return Buffer;
	}
	ComputedFor = Generation;

	FString Dir;
	if (FParse::Value(FCommandLine::Get(), TEXT("-basedir="), Dir) && !Dir.IsEmpty())
	{
		FPaths::NormalizeFilename(Dir);
		if (FPaths::IsRelative(Dir))
		{
			// Made absolute now, against the current working directory, so a later change of that
			// directory does not move the base.
			Dir = FPaths::ConvertRelativePathToFull(GetCurrentWorkingDirectory(), Dir);
		}
	}
	else
	{
		Dir = FPaths::GetPath(ReadExecutablePath());
	}
	if (!Dir.EndsWith(TEXT("/")))
	{
		Dir.AppendChar(TEXT('/'));
	}
	CopyToBuffer(Buffer, Dir);
	return Buffer;
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
	static TCHAR Buffer[PathBufferLength] = {};
	// An empty buffer means the path is not known yet, so a failed read is tried again on the next
	// call.
	if (!Buffer[0])
	{
		CopyToBuffer(Buffer, ReadExecutablePath());
	}
	return Buffer;
}

bool FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir()
{
	return SetCurrentWorkingDirectory(FString(BaseDir()));
}

bool FPlatformProcess::SetCurrentWorkingDirectory(const FString& Directory)
{
	return chdir(UE::Core::Native::ToUtf8(Directory).c_str()) == 0;
}

FString FPlatformProcess::GetCurrentWorkingDirectory()
{
	char Buffer[PATH_MAX];
	if (!getcwd(Buffer, sizeof(Buffer)))
	{
		return FString();
	}
	FString Result = UE::Core::Native::FromUtf8(std::string(Buffer));
	return Result;
}
