#include "FSLFileSystem.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

namespace
{
	namespace fs = std::filesystem;

	// Large enough that the streams hand whole blocks straight to the system.
	constexpr std::streamsize CopyBlockSize = 4 << 20;

	// A name beside the destination that nothing uses yet; short, so that it fits wherever the destination fits.
	std::string MakeTemporaryPath(const std::string& Destination)
	{
		static std::atomic<uint32> Counter{std::random_device{}()};
		const fs::path Folder = fs::path(Destination).parent_path();
		for (;;)
		{
			char Name[32];
			std::snprintf(Name, sizeof(Name), ".fsl-copy-%08x.tmp", Counter.fetch_add(1));
			const std::string Candidate = (Folder / Name).string();
			std::error_code Error;
			if (!fs::exists(fs::symlink_status(Candidate, Error)))
			{
				return Candidate;
			}
		}
	}

	bool IsSameFile(const std::string& Source, const std::string& Destination)
	{
		std::error_code Error;
		if (!fs::exists(fs::status(Destination, Error)))
		{
			return false;
		}
		const bool bSame = fs::equivalent(Source, Destination, Error);
		return bSame || Error;
	}

	// A link is written through, as a stream opened on it would be; a link to nowhere is refused.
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

	bool Transfer(std::ifstream& Input, std::ofstream& Output)
	{
		std::unique_ptr<char[]> Block(new char[CopyBlockSize]);
		while (Input.read(Block.get(), CopyBlockSize) || Input.gcount() > 0)
		{
			if (!Output.write(Block.get(), Input.gcount()))
			{
				return false;
			}
			if (Input.eof())
			{
				break;
			}
		}
		return Input.eof() && !Input.bad();
	}
}

bool FSLFileSystem::CopyWholeFile(const std::string& Source, const std::string& Destination)
{
	std::string Target;
	if (!IsRegularFile(Source) || !ResolveDestination(Destination, Target) || IsSameFile(Source, Target))
	{
		return false;
	}
	std::ifstream Input(Source, std::ios::in | std::ios::binary);
	if (!Input.is_open())
	{
		return false;
	}

	const std::string Temporary = MakeTemporaryPath(Target);
	std::ofstream Output(Temporary, std::ios::out | std::ios::binary | std::ios::trunc);
	if (!Output.is_open())
	{
		return false;
	}
	bool bCopied = Transfer(Input, Output);
	Output.close();
	bCopied = bCopied && !Output.fail();
	if (!bCopied || std::rename(Temporary.c_str(), Target.c_str()) != 0)
	{
		std::remove(Temporary.c_str());
		return false;
	}
	return true;
}
