/*
 * Wraps the native file operations that the library's file and directory functions build on.
 * Failures come back as false or -1, and the std::filesystem queries use error codes instead of
 * exceptions. Some checks follow symbolic links and others look at the link itself, depending on
 * whether the operation acts on the target or on the directory entry. TreesOverlap guards
 * directory copies by comparing resolved paths component by component.
 */
#include "FSLFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fcntl.h>

namespace
{
	namespace fs = std::filesystem;

	// Looks at the entry itself, so a link whose target is missing still counts as occupying the
	// name.
	bool Exists(const std::string& Path)
	{
		std::error_code Error;
		return fs::exists(fs::symlink_status(Path, Error));
	}

	// Splits a path into comparable parts after making it absolute and resolving links. For
	// example, "/data/x/../y/" becomes "/", "data", "y" when no links are involved.
	std::vector<std::string> ResolvedComponents(const std::string& Path, bool& bOutResolved)
	{
		std::string Forward = Path;
		for (char& Character : Forward)
		{
			if (Character == '\\')
			{
				Character = '/';
			}
		}
		std::vector<std::string> Components;
		std::error_code Error;
		const fs::path Absolute = fs::absolute(Forward, Error);
		bOutResolved = !Error && !Forward.empty();
		if (!bOutResolved)
		{
			return Components;
		}
		// Resolves links in the part that exists and tidies the rest by text, so a destination not
		// yet created can be compared too.
		fs::path Resolved = fs::weakly_canonical(Absolute, Error);
		if (Error)
		{
			Resolved = Absolute.lexically_normal();
		}
		for (const fs::path& Component : Resolved)
		{
			const std::string Text = Component.string();
			// A trailing slash yields an empty component; dropping it makes "/a/b/" equal to
			// "/a/b".
			if (!Text.empty() && Text != ".")
			{
				Components.push_back(Text);
			}
		}
		return Components;
	}

	// Compares whole components, so "/data/ab" does not count as lying inside "/data/a", as a
	// plain string prefix would suggest.
	bool StartsWith(const std::vector<std::string>& Whole, const std::vector<std::string>& Prefix)
	{
		if (Prefix.size() > Whole.size())
		{
			return false;
		}
		for (size_t Index = 0; Index < Prefix.size(); ++Index)
		{
			if (Whole[Index] != Prefix[Index])
			{
				return false;
			}
		}
		return true;
	}
}

bool FSLFileSystem::IsRegularFile(const std::string& Path)
{
	std::error_code Error;
	return fs::is_regular_file(fs::status(Path, Error));
}

bool FSLFileSystem::CanHoldFile(const std::string& Path)
{
	std::error_code Error;
	const fs::file_status Status = fs::status(Path, Error);
	return !fs::exists(Status) || fs::is_regular_file(Status);
}

bool FSLFileSystem::RemoveFile(const std::string& Path)
{
	std::error_code Error;
	// std::remove would also delete an empty directory, hence the check. A link to a directory
	// passes it, and only the link is removed.
	if (fs::is_directory(fs::symlink_status(Path, Error)))
	{
		return false;
	}
	return std::remove(Path.c_str()) == 0;
}

bool FSLFileSystem::RenameWithoutReplacing(const std::string& From, const std::string& To)
{
	std::error_code Error;
	const fs::file_status Status = fs::symlink_status(From, Error);
	if (!fs::exists(Status) || fs::is_directory(Status))
	{
		return false;
	}
	// The kernel checks and renames in one step, so no file can appear at the destination in
	// between and be replaced.
	if (renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0)
	{
		return true;
	}
	// Only these two errors mean that the flag is unsupported. Others, such as EEXIST for a taken
	// name, are final.
	if (errno != EINVAL && errno != ENOSYS)
	{
		return false;
	}
	// File systems without the atomic form: the check and the rename are two steps there.
	return !Exists(To) && std::rename(From.c_str(), To.c_str()) == 0;
}

int64 FSLFileSystem::StreamSize(const std::string& Path)
{
	if (!IsRegularFile(Path))
	{
		return -1;
	}
	// Opening at the end makes the first position reported equal to the size in bytes.
	std::ifstream Stream(Path, std::ios::in | std::ios::binary | std::ios::ate);
	if (!Stream.is_open())
	{
		return -1;
	}
	return static_cast<int64>(Stream.tellg());
}

bool FSLFileSystem::TreesOverlap(const std::string& First, const std::string& Second)
{
	bool bFirstResolved = false;
	bool bSecondResolved = false;
	const std::vector<std::string> FirstComponents = ResolvedComponents(First, bFirstResolved);
	const std::vector<std::string> SecondComponents = ResolvedComponents(Second, bSecondResolved);
	// A path that cannot be resolved counts as overlapping, so the caller refuses the copy.
	if (!bFirstResolved || !bSecondResolved)
	{
		return true;
	}
	// Testing both directions covers either tree inside the other; equal paths match as well.
	return StartsWith(FirstComponents, SecondComponents) || StartsWith(SecondComponents, FirstComponents);
}
