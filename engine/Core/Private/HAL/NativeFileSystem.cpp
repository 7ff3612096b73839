/*
 * Gives paths one comparable form and tells whether two paths reach the same file, using POSIX
 * calls.
 */
#include "HAL/NativeFileSystem.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace UE::Core::Native
{
	std::string CanonicalPath(const std::string& Path)
	{
		std::string Absolute = Path;
		if (Absolute.empty() || Absolute[0] != '/')
		{
			char Buffer[PATH_MAX];
			if (!getcwd(Buffer, sizeof(Buffer)))
			{
				return std::string();
			}
			Absolute = std::string(Buffer) + "/" + Absolute;
		}

		// Resolve the longest prefix that exists, as the kernel would walk it; the missing rest holds no links, so its
		// "." and ".." segments are collapsed as text.
		for (size_t Cut = Absolute.size();;)
		{
			// With only "/a" present, "/a/new/../x.txt" is cut back to "/a"; the rest then
			// collapses to "/a/x.txt".
			const std::string Prefix = Cut == 0 ? std::string("/") : Absolute.substr(0, Cut);
			char Resolved[PATH_MAX];
			if (realpath(Prefix.c_str(), Resolved))
			{
				std::vector<std::string> Segments;
				std::string Result = Resolved;
				size_t Start = Cut;
				while (Start < Absolute.size())
				{
					const size_t End = Absolute.find('/', Start + 1);
					std::string Segment = Absolute.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
					while (!Segment.empty() && Segment[0] == '/')
					{
						Segment.erase(0, 1);
					}
					if (Segment == "..")
					{
						if (!Segments.empty())
						{
							Segments.pop_back();
						}
						else
						{
							const size_t Slash = Result.find_last_of('/');
							// The missing part has nothing left to drop, so ".." climbs in the
							// resolved part and stops at "/".
							Result.resize(Slash == 0 || Slash == std::string::npos ? 1 : Slash);
						}
					}
					else if (!Segment.empty() && Segment != ".")
					{
						Segments.push_back(Segment);
					}
					if (End == std::string::npos)
					{
						break;
					}
					Start = End;
				}
				for (const std::string& Segment : Segments)
				{
					if (Result.back() != '/')
					{
						Result += "/";
					}
					Result += Segment;
				}
				return Result;
			}
			if (Cut == 0)
			{
				break;
			}
			// Searching from Cut - 1 makes each prefix shorter than the last, so the loop ends at
			// the root.
			const size_t Slash = Absolute.find_last_of('/', Cut - 1);
			Cut = (Slash == std::string::npos) ? 0 : Slash;
		}
		return Absolute;
	}

	bool IsSameFile(const std::string& A, const std::string& B)
	{
		struct stat StatA;
		struct stat StatB;
		// Inode numbers are unique only within a device, so both must agree. stat follows links,
		// so a link equals its target, and a path that cannot be read equals nothing, not even
		// itself.
		return stat(A.c_str(), &StatA) == 0 && stat(B.c_str(), &StatB) == 0 && StatA.st_dev == StatB.st_dev && StatA.st_ino == StatB.st_ino;
	}
}
