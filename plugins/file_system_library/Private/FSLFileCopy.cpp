#include "FSLFileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	namespace fs = std::filesystem;

	constexpr size_t ReadWriteBlockSize = 1 << 20;

	// A link is written through, as writing to it would be; a link to nowhere is refused.
	bool ResolveDestination(const std::string& Destination, std::string& OutTarget)
	{
		std::error_code Error;
		if (!fs::is_symlink(fs::symlink_status(Destination, Error)))
		{
			OutTarget = Destination;
			return true;
		}
		const fs::path Target = fs::canonical(Destination, Error);
		OutTarget = Target.string();
		return !Error;
	}

	bool IsSameFile(const struct stat& Source, const std::string& Destination)
	{
		struct stat Info;
		if (stat(Destination.c_str(), &Info) != 0)
		{
			return errno != ENOENT;
		}
		return Info.st_dev == Source.st_dev && Info.st_ino == Source.st_ino;
	}

	// A new file beside the destination, made here and nowhere else (exclusive creation); its name is
	// short, so that it fits wherever the destination fits.
	int CreateTemporaryFile(const std::string& Destination, mode_t Mode, std::string& OutPath)
	{
		static std::atomic<uint32> Counter{std::random_device{}()};
		const fs::path Folder = fs::path(Destination).parent_path();
		for (int Attempt = 0; Attempt < 100; ++Attempt)
		{
			char Name[32];
			std::snprintf(Name, sizeof(Name), ".fsl-copy-%08x.tmp", Counter.fetch_add(1));
			OutPath = (Folder / Name).string();
			const int Descriptor = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
			if (Descriptor >= 0 || errno != EEXIST)
			{
				return Descriptor;
			}
		}
		return -1;
	}

	bool CopyByReadWrite(int Source, int Destination)
	{
		std::unique_ptr<char[]> Block(new char[ReadWriteBlockSize]);
		for (;;)
		{
			const ssize_t Done = read(Source, Block.get(), ReadWriteBlockSize);
			if (Done < 0 && errno == EINTR)
			{
				continue;
			}
			if (Done <= 0)
			{
				return Done == 0;
			}
			for (ssize_t Written = 0; Written < Done;)
			{
				const ssize_t Step = write(Destination, Block.get() + Written, static_cast<size_t>(Done - Written));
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

	// The kernel copies without the bytes passing through the process. Where it cannot (another file
	// system, or a file that reports no size yet yields bytes when read), reading and writing take over;
	// either way the copy ends only at the end of the source.
	bool CopyContent(int Source, int Destination)
	{
		bool bCopiedAny = false;
		for (;;)
		{
			const ssize_t Done = copy_file_range(Source, nullptr, Destination, nullptr, 1 << 30, 0);
			if (Done > 0)
			{
				bCopiedAny = true;
				continue;
			}
			if (Done == 0)
			{
				return bCopiedAny || CopyByReadWrite(Source, Destination);
			}
			if (errno == EINTR)
			{
				continue;
			}
			const bool bUnsupported = errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EPERM || errno == EBADF;
			return !bCopiedAny && bUnsupported && CopyByReadWrite(Source, Destination);
		}
	}
}

bool FSLFileSystem::CopyWholeFile(const std::string& Source, const std::string& Destination)
{
	const int SourceDescriptor = open(Source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
	if (SourceDescriptor < 0)
	{
		return false;
	}
	struct stat SourceInfo;
	std::string Target;
	if (fstat(SourceDescriptor, &SourceInfo) != 0 || !S_ISREG(SourceInfo.st_mode) || !ResolveDestination(Destination, Target) || IsSameFile(SourceInfo, Target))
	{
		close(SourceDescriptor);
		return false;
	}

	std::string Temporary;
	const int TemporaryDescriptor = CreateTemporaryFile(Target, SourceInfo.st_mode & 0777, Temporary);
	if (TemporaryDescriptor < 0)
	{
		close(SourceDescriptor);
		return false;
	}
	bool bCopied = CopyContent(SourceDescriptor, TemporaryDescriptor);
	close(SourceDescriptor);
	bCopied = close(TemporaryDescriptor) == 0 && bCopied;
	if (!bCopied || std::rename(Temporary.c_str(), Target.c_str()) != 0)
	{
		unlink(Temporary.c_str());
		return false;
	}
	return true;
}
