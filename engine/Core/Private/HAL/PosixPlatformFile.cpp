/*
 * Implements the engine's file interface on POSIX calls. A path is first turned into native UTF-8,
 * then used for a single system call or to open a descriptor that a handle object takes over.
 * Folder walks and recursive deletion read a folder's names in full before acting on them. Copying
 * lets the kernel move the bytes where it can and falls back to a read and write loop, and a move
 * between file systems is built from a copy and a delete. Failures are reported through false,
 * null or -1, not by exceptions or messages.
 */
#include "HAL/PosixPlatformFile.h"

#include "Containers/Array.h"
#include "HAL/NativeFileSystem.h"
#include "HAL/NativeString.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using UE::Core::Native::FromUtf8;
using UE::Core::Native::ToNativePath;

namespace
{
	// Owns the descriptor it is given and closes it on destruction, so whoever passes one in must
	// not close it too. There is no buffer of its own: reads, writes and seeks act directly on the
	// descriptor's position.
	class FPosixFileHandle final : public IFileHandle
	{
	public:
		explicit FPosixFileHandle(int InDescriptor)
		    : Descriptor(InDescriptor)
		{
		}

		~FPosixFileHandle() override
		{
			close(Descriptor);
		}

		int64 Tell() override
		{
			return lseek(Descriptor, 0, SEEK_CUR);
		}

		bool Seek(int64 NewPosition) override
		{
			// A negative target is refused before the call; success means the system reports
			// exactly the requested position.
			return NewPosition >= 0 && lseek(Descriptor, NewPosition, SEEK_SET) == NewPosition;
		}

		bool SeekFromEnd(int64 NewPositionRelativeToEnd) override
		{
			// Offsets count back from the end, so -10 lands ten bytes before it and 0 at the end
			// itself. Going back past the start makes lseek fail.
			return NewPositionRelativeToEnd <= 0 && lseek(Descriptor, NewPositionRelativeToEnd, SEEK_END) >= 0;
		}

		// All or nothing for the caller: reaching the end of the file before BytesToRead bytes is
		// a failure, though the bytes read so far are already in Destination and the position has
		// moved.
		bool Read(uint8* Destination, int64 BytesToRead) override
		{
			while (BytesToRead > 0)
			{
				// A single call may return fewer bytes than asked, hence the loop. Requests are
				// capped at 1 GiB, so 2.5 GiB takes at least three calls.
				const ssize_t Done = read(Descriptor, Destination, static_cast<size_t>(BytesToRead < (1 << 30) ? BytesToRead : (1 << 30)));
				// A signal interrupted the call before any byte moved, so it is simply repeated.
				if (Done < 0 && errno == EINTR)
				{
					continue;
				}
				if (Done <= 0)
				{
					return false;
				}
				Destination += Done;
				BytesToRead -= Done;
			}
			// Zero bytes succeed without a system call; a negative count skips the loop and fails
			// here.
			return BytesToRead == 0;
		}

		// Mirrors Read: partial writes are continued until all bytes are accepted, and a failure
		// can leave the first part in the file.
		bool Write(const uint8* Source, int64 BytesToWrite) override
		{
			while (BytesToWrite > 0)
			{
				const ssize_t Done = write(Descriptor, Source, static_cast<size_t>(BytesToWrite < (1 << 30) ? BytesToWrite : (1 << 30)));
				if (Done < 0 && errno == EINTR)
				{
					continue;
				}
				if (Done <= 0)
				{
					return false;
				}
				Source += Done;
				BytesToWrite -= Done;
			}
			return BytesToWrite == 0;
		}

		bool Flush(const bool bFullFlush) override
		{
			// With no buffer in this class, a plain flush has nothing to push out; only a full
			// flush asks the system to bring the data to the device.
			return !bFullFlush || fsync(Descriptor) == 0;
		}

		bool Truncate(int64 NewSize) override
		{
			// Only the size changes. The position stays, so after cutting below it a write leaves
			// a gap that reads as zeros.
			return NewSize >= 0 && ftruncate(Descriptor, NewSize) == 0;
		}

		int64 Size() override
		{
			struct stat Info;
			return fstat(Descriptor, &Info) == 0 ? static_cast<int64>(Info.st_size) : -1;
		}

	private:
		int Descriptor;
	};

	bool StatPath(const TCHAR* Path, struct stat& Info)
	{
		// Follows links, so the callers see the target's type and size, and a dangling link counts
		// as missing. A null path also counts as missing.
		return Path && stat(ToNativePath(Path).c_str(), &Info) == 0;
	}

	std::string JoinEntry(const std::string& Directory, const char* Name)
	{
		// Avoids a doubled separator: "a/" and "a" both give "a/b" for the name "b".
		if (Directory.empty() || Directory.back() == '/')
		{
			return Directory + Name;
		}
		return Directory + "/" + Name;
	}

	// One folder entry, with the link flag kept apart from the folder flag because a link to a
	// folder has both set.
	struct FEntry
	{
		std::string Name;
		bool bIsDirectory;
		bool bIsLink;
	};

	// Reads the whole folder before anything is visited, so a visitor that changes the folder never disturbs the
	// walk and a deep tree holds one open folder at a time.
	bool ReadEntries(const std::string& Directory, std::vector<FEntry>& OutEntries)
	{
		DIR* Handle = opendir(Directory.c_str());
		if (!Handle)
		{
			return false;
		}
		while (const dirent* Entry = readdir(Handle))
		{
			const std::string Name = Entry->d_name;
			if (Name == "." || Name == "..")
			{
				continue;
			}
			bool bIsDirectory = Entry->d_type == DT_DIR;
			const bool bIsLink = Entry->d_type == DT_LNK;
			// Some file systems do not fill in the type, and a link says nothing about its target,
			// so both cases ask stat. A dangling link ends up as a non-folder.
			if (Entry->d_type == DT_UNKNOWN || bIsLink)
			{
				struct stat Info;
				bIsDirectory = stat(JoinEntry(Directory, Entry->d_name).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
			}
			OutEntries.push_back({Name, bIsDirectory, bIsLink});
		}
		closedir(Handle);
		return true;
	}

	// Visits a folder before its contents. False means either that a folder could not be read or
	// that the visitor asked to stop, and in both cases the whole walk ends at once.
	bool IterateNative(const std::string& Directory, FDirectoryVisitor& Visitor, bool bRecursive)
	{
		std::vector<FEntry> Entries;
		if (!ReadEntries(Directory, Entries))
		{
			return false;
		}
		for (const FEntry& Entry : Entries)
		{
			const FString LeafName = FromUtf8(Entry.Name);
			// A refused name is skipped together with everything below it, since the descent comes
			// later in this same pass.
			if (!Visitor.ShouldVisitLeafPathname(FStringView(*LeafName, LeafName.Len())))
			{
				continue;
			}
			const std::string Path = JoinEntry(Directory, Entry.Name.c_str());
			const FString EnginePath = FromUtf8(Path);
			if (!Visitor.Visit(*EnginePath, Entry.bIsDirectory))
			{
				return false;
			}
			// Linked folders are reported to the visitor but not entered, which keeps a link to a
			// parent folder from causing an endless walk.
			if (bRecursive && Entry.bIsDirectory && !Entry.bIsLink && !IterateNative(Path, Visitor, true))
			{
				return false;
			}
		}
		return true;
	}

	// Deletes what the folder open at Descriptor holds, never following a link out of the tree.
	bool DeleteContents(int Descriptor)
	{
		// On success the stream takes over Descriptor and closedir releases it; on failure it is
		// still ours and must be closed here. Either way the caller must not close it.
		DIR* Handle = fdopendir(Descriptor);
		if (!Handle)
		{
			close(Descriptor);
			return false;
		}
		// Names are collected first because removing entries while readdir is still running can
		// affect what it returns.
		std::vector<std::string> Names;
		while (const dirent* Entry = readdir(Handle))
		{
			const std::string Name = Entry->d_name;
			if (Name != "." && Name != "..")
			{
				Names.push_back(Name);
			}
		}
		bool bResult = true;
		const int Folder = dirfd(Handle);
		for (const std::string& Name : Names)
		{
			struct stat Info;
			// An entry that can no longer be examined is passed over without marking a failure; if
			// it is still there, removing the parent folder will fail.
			if (fstatat(Folder, Name.c_str(), &Info, AT_SYMLINK_NOFOLLOW) != 0)
			{
				continue;
			}
			if (S_ISDIR(Info.st_mode))
			{
				// Opening relative to the parent's descriptor keeps the walk in this folder even
				// if a path above is renamed, and O_NOFOLLOW refuses an entry that became a link
				// after the check above.
				const int Child = openat(Folder, Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
				// The order matters: a folder can be removed only once it is empty. A failure is
				// remembered, but the remaining names are still tried.
				if (Child < 0 || !DeleteContents(Child) || unlinkat(Folder, Name.c_str(), AT_REMOVEDIR) != 0)
				{
					bResult = false;
				}
			}
			else if (unlinkat(Folder, Name.c_str(), 0) != 0)
			{
				bResult = false;
			}
		}
		closedir(Handle);
		return bResult;
	}

	// Copies from the current position of both descriptors to the end of Source through a 1 MiB
	// buffer. Neither descriptor is closed.
	bool CopyByReadWrite(int Source, int Destination)
	{
		std::vector<uint8> Buffer(1 << 20);
		for (;;)
		{
			const ssize_t Done = read(Source, Buffer.data(), Buffer.size());
			if (Done < 0 && errno == EINTR)
			{
				continue;
			}
			if (Done < 0)
			{
				return false;
			}
			if (Done == 0)
			{
				return true;
			}
			ssize_t Written = 0;
			// write may take only part of the block, so the rest is offered again from where it
			// stopped.
			while (Written < Done)
			{
				const ssize_t Step = write(Destination, Buffer.data() + Written, static_cast<size_t>(Done - Written));
				if (Step < 0 && errno == EINTR)
				{
					continue;
				}
				if (Step <= 0)
				{
					return false;
				}
				Written += Step;
			}
		}
	}

	bool CopyDescriptors(int Source, int Destination, int64 Size)
	{
		// The kernel copies without the bytes passing through this process, and may share extents on file systems
		// that can; a file system that cannot answers with an error on the first call and the plain copy takes over.
		bool bFirst = true;
		for (;;)
		{
			// The null offsets make the kernel use and advance both descriptors' own positions, so
			// each round continues after the last. A 2.5 GiB file needs at least three rounds,
			// then one returning 0 to mark the end.
			const ssize_t Done = copy_file_range(Source, nullptr, Destination, nullptr, 1 << 30, 0);
			if (Done > 0)
			{
				bFirst = false;
				continue;
			}
			if (Done == 0)
			{
				// Pseudo-files report size 0 and copy nothing this way, though reading them yields bytes.
				return bFirst && Size == 0 ? CopyByReadWrite(Source, Destination) : true;
			}
			if (errno == EINTR)
			{
				continue;
			}
			// The fallback is allowed only before any byte was copied; an error after that fails
			// the whole copy.
			if (bFirst && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF || errno == EPERM))
			{
				return CopyByReadWrite(Source, Destination);
			}
			return false;
		}
	}
}

bool FPosixPlatformFile::FileExists(const TCHAR* Filename)
{
	struct stat Info;
	return StatPath(Filename, Info) && S_ISREG(Info.st_mode);
}

int64 FPosixPlatformFile::FileSize(const TCHAR* Filename)
{
	struct stat Info;
	// -1 covers a missing path as well as anything that is not a regular file, so an empty file,
	// with size 0, stays distinct.
	return StatPath(Filename, Info) && S_ISREG(Info.st_mode) ? static_cast<int64>(Info.st_size) : -1;
}

bool FPosixPlatformFile::DeleteFile(const TCHAR* Filename)
{
	struct stat Info;
	const std::string Path = ToNativePath(Filename);
	// lstat looks at the link itself, so a link to a folder, or one that dangles, can be deleted
	// here while a real folder is refused.
	if (lstat(Path.c_str(), &Info) != 0 || S_ISDIR(Info.st_mode))
	{
		return false;
	}
	return unlink(Path.c_str()) == 0;
}

bool FPosixPlatformFile::IsReadOnly(const TCHAR* Filename)
{
	struct stat Info;
	// True only if nobody has a write bit: 0444 is read-only, 0644 is not. It does not tell
	// whether this process may write.
	return StatPath(Filename, Info) && (Info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool FPosixPlatformFile::MoveFile(const TCHAR* To, const TCHAR* From)
{
	const std::string Destination = ToNativePath(To);
	const std::string Source = ToNativePath(From);
	if (rename(Source.c_str(), Destination.c_str()) == 0)
	{
		return true;
	}
	// EXDEV means the two paths lie on different file systems, where rename cannot work; other
	// errors are final.
	if (errno != EXDEV)
	{
		return false;
	}
	// The source is deleted only after a complete copy. If that deletion fails the result is false
	// although both files exist.
	return CopyFile(To, From) && DeleteFile(From);
}

bool FPosixPlatformFile::SetReadOnly(const TCHAR* Filename, bool bNewReadOnlyValue)
{
	struct stat Info;
	const std::string Path = ToNativePath(Filename);
	if (stat(Path.c_str(), &Info) != 0)
	{
		return false;
	}
	mode_t Mode = Info.st_mode & 07777;
	// Clearing removes all three write bits, setting gives back only the owner's: 0664 becomes
	// 0444, then 0644, so the group's right is not restored.
	Mode = bNewReadOnlyValue ? (Mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (Mode | S_IWUSR);
	return chmod(Path.c_str(), Mode) == 0;
}

FDateTime FPosixPlatformFile::GetTimeStamp(const TCHAR* Filename)
{
	struct stat Info;
	if (!StatPath(Filename, Info))
	{
		return FDateTime::MinValue();
	}
	// The engine's time span counts ticks of 100 nanoseconds, so 1500 ns add 15 ticks to the whole
	// seconds.
	return FDateTime::FromUnixTimestamp(static_cast<int64>(Info.st_mtim.tv_sec)) + FTimespan(static_cast<int64>(Info.st_mtim.tv_nsec) / 100);
}

// The caller owns the returned handle and must delete it to close the file. O_CLOEXEC keeps the
// descriptor from leaking into programs this process starts.
IFileHandle* FPosixPlatformFile::OpenRead(const TCHAR* Filename, bool /*bAllowWrite*/)
{
	const int Descriptor = open(ToNativePath(Filename).c_str(), O_RDONLY | O_CLOEXEC);
	if (Descriptor < 0)
	{
		return nullptr;
	}
	struct stat Info;
	// Opening a folder for reading succeeds on this platform, so it has to be turned away here.
	if (fstat(Descriptor, &Info) != 0 || S_ISDIR(Info.st_mode))
	{
		close(Descriptor);
		return nullptr;
	}
	return new FPosixFileHandle(Descriptor);
}

IFileHandle* FPosixPlatformFile::OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead)
{
	// The file is created if missing and emptied unless appending. Append mode only seeks to the
	// end once, below, so a later Seek on the handle can still move writes elsewhere.
	const int Flags = (bAllowRead ? O_RDWR : O_WRONLY) | O_CREAT | O_CLOEXEC | (bAppend ? 0 : O_TRUNC);
	const int Descriptor = open(ToNativePath(Filename).c_str(), Flags, 0666);
	if (Descriptor < 0)
	{
		return nullptr;
	}
	if (bAppend && lseek(Descriptor, 0, SEEK_END) < 0)
	{
		close(Descriptor);
		return nullptr;
	}
	return new FPosixFileHandle(Descriptor);
}

bool FPosixPlatformFile::DirectoryExists(const TCHAR* Directory)
{
	struct stat Info;
	return StatPath(Directory, Info) && S_ISDIR(Info.st_mode);
}

bool FPosixPlatformFile::CreateDirectory(const TCHAR* Directory)
{
	if (!Directory || !*Directory)
	{
		return false;
	}
	// A folder that already exists counts as success, including one created by somebody else at
	// the same moment. Only the last level is created; missing parents make this fail.
	return mkdir(ToNativePath(Directory).c_str(), 0777) == 0 || DirectoryExists(Directory);
}

bool FPosixPlatformFile::DeleteDirectory(const TCHAR* Directory)
{
	if (!Directory || !*Directory)
	{
		return false;
	}
	// The result is ignored because what counts is whether the folder is gone: a missing one
	// succeeds, one with contents fails.
	rmdir(ToNativePath(Directory).c_str());
	return !DirectoryExists(Directory);
}

bool FPosixPlatformFile::IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor)
{
	return Directory && *Directory && IterateNative(ToNativePath(Directory), Visitor, false);
}

bool FPosixPlatformFile::IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor)
{
	return Directory && *Directory && IterateNative(ToNativePath(Directory), Visitor, true);
}

bool FPosixPlatformFile::DeleteDirectoryRecursively(const TCHAR* Directory)
{
	if (!Directory || !*Directory)
	{
		return false;
	}
	const std::string Path = ToNativePath(Directory);
	struct stat Info;
	if (lstat(Path.c_str(), &Info) != 0)
	{
		return !DirectoryExists(Directory);
	}
	if (S_ISLNK(Info.st_mode))
	{
		// The link goes, never what it points at.
		unlink(Path.c_str());
	}
	else if (S_ISDIR(Info.st_mode))
	{
		const int Descriptor = open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
		if (Descriptor >= 0)
		{
			DeleteContents(Descriptor);
		}
		// Tried even when the folder could not be opened or emptied: an empty folder without read
		// permission can still go, and leftovers make this fail and show in the check below.
		rmdir(Path.c_str());
	}
	return !DirectoryExists(Directory);
}

bool FPosixPlatformFile::CopyFile(const TCHAR* To, const TCHAR* From, EPlatformFileRead /*ReadFlags*/, EPlatformFileWrite /*WriteFlags*/)
{
	const std::string Destination = ToNativePath(To);
	const std::string Source = ToNativePath(From);
	if (UE::Core::Native::IsSameFile(Source, Destination))
	{
		// Opening the destination would empty the source.
		return false;
	}
	const int SourceDescriptor = open(Source.c_str(), O_RDONLY | O_CLOEXEC);
	if (SourceDescriptor < 0)
	{
		return false;
	}
	struct stat Info;
	// Checked on the open descriptor, so the type, size and mode belong to the very file that will
	// be read.
	if (fstat(SourceDescriptor, &Info) != 0 || !S_ISREG(Info.st_mode))
	{
		close(SourceDescriptor);
		return false;
	}
	// A new destination gets the source's permission bits less the umask; an existing one is
	// emptied and keeps its own.
	const int DestinationDescriptor = open(Destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, Info.st_mode & 0777);
	if (DestinationDescriptor < 0)
	{
		close(SourceDescriptor);
		return false;
	}
	bool bResult = CopyDescriptors(SourceDescriptor, DestinationDescriptor, Info.st_size);
	close(SourceDescriptor);
	// Some file systems report a failed write only on close, so its result counts toward the copy.
	if (close(DestinationDescriptor) != 0)
	{
		bResult = false;
	}
	if (!bResult)
	{
		// A partial copy is worse than none: nothing may mistake it for the file.
		unlink(Destination.c_str());
	}
	return bResult;
}
