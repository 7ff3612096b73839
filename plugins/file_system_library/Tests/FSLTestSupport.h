/*
 * Gives disk tests a private temporary folder, plus helpers that fill it and look into it. SetUp
 * makes the folder and keeps its path in Root, the base of every path helper, and TearDown deletes
 * it with its contents. Relative names in UTF-8 pass through Native to the standard library, or
 * through PathIn, which adds FromUtf8, where an FString is wanted.
 */
#pragma once

#include "CoreMinimal.h"
#include "FSLNativePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <stdlib.h>
#include <unistd.h>

// The lead byte alone decides how many bytes are read, so the input must be well-formed UTF-8. The
// result is built from a C string and therefore ends at the first zero character.
inline FString FromUtf8(std::string_view Text)
{
	std::u16string Wide;
	for (size_t Index = 0; Index < Text.size();)
	{
		const unsigned char Lead = static_cast<unsigned char>(Text[Index]);
		uint32 CodePoint = Lead;
		size_t Length = 1;
		if (Lead >= 0xF0)
		{
			CodePoint = Lead & 0x07;
			Length = 4;
		}
		else if (Lead >= 0xE0)
		{
			CodePoint = Lead & 0x0F;
			Length = 3;
		}
		else if (Lead >= 0xC0)
		{
			CodePoint = Lead & 0x1F;
			Length = 2;
		}
		for (size_t Next = 1; Next < Length; ++Next)
		{
			// Each following byte adds its low six bits: C4 B0 starts as 4 and becomes (4 << 6) |
			// 0x30 = 0x130.
			CodePoint = (CodePoint << 6) | (static_cast<unsigned char>(Text[Index + Next]) & 0x3F);
		}
		if (CodePoint >= 0x10000)
		{
			// Code points past 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600,
			// which gives 0xD83D and then 0xDE00.
			Wide.push_back(static_cast<char16_t>(0xD800 + ((CodePoint - 0x10000) >> 10)));
			Wide.push_back(static_cast<char16_t>(0xDC00 + ((CodePoint - 0x10000) & 0x3FF)));
		}
		else
		{
			Wide.push_back(static_cast<char16_t>(CodePoint));
		}
		Index += Length;
	}
	return FString(Wide.c_str());
}

inline std::string ToUtf8(const FString& Text)
{
	std::string Narrow;
	FSLNativePath::ToUtf8(Text, Narrow);
	return Narrow;
}

// A fresh folder per test, unique across the test processes that ctest runs side by side.
class FFSLDiskTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		std::string Template = (std::filesystem::temp_directory_path() / "FSLTests-XXXXXX").string();
		// mkdtemp writes the chosen name over the X characters, so it needs the string's own
		// writable buffer, and Root may only be set afterwards.
		ASSERT_NE(mkdtemp(Template.data()), nullptr);
		Root = Template;
	}

	void TearDown() override
	{
		std::error_code Error;
		// With an error code passed in, a failed removal doesn't throw out of the fixture.
		std::filesystem::remove_all(Root, Error);
	}

	// The folder's path without a trailing separator.
	FString Folder() const
	{
		return FromUtf8(Root.string());
	}

	// A path inside the folder, given in UTF-8 with "/" separators.
	FString PathIn(std::string_view Relative) const
	{
		return FromUtf8(Native(Relative));
	}

	std::string Native(std::string_view Relative) const
	{
		return (Root / std::string(Relative)).string();
	}

	void WriteRaw(std::string_view Relative, std::string_view Bytes) const
	{
		std::filesystem::create_directories(std::filesystem::path(Native(Relative)).parent_path());
		std::ofstream Stream(Native(Relative), std::ios::binary | std::ios::trunc);
		Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
		// A failed assertion returns from WriteRaw only; the calling test runs on.
		ASSERT_TRUE(Stream.good()) << Relative;
	}

	std::string ReadRaw(std::string_view Relative) const
	{
		// A file that can't be opened reads as an empty string, just like an empty file.
		std::ifstream Stream(Native(Relative), std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	void MakeFolder(std::string_view Relative) const
	{
		std::filesystem::create_directories(Native(Relative));
	}

	bool IsFile(std::string_view Relative) const
	{
		return std::filesystem::is_regular_file(Native(Relative));
	}

	bool IsFolder(std::string_view Relative) const
	{
		return std::filesystem::is_directory(Native(Relative));
	}

	bool Exists(std::string_view Relative) const
	{
		// symlink_status doesn't follow links, so a link whose target is gone still counts as
		// existing.
		return std::filesystem::exists(std::filesystem::symlink_status(Native(Relative)));
	}

	std::filesystem::path Root;
};

// Runs a block with the process's current directory set to a folder, and puts it back afterwards.
class FScopedCurrentDirectory
{
public:
	// The old directory is saved before the change. It belongs to the whole process, so relative
	// paths on other threads are affected too.
	explicit FScopedCurrentDirectory(const std::filesystem::path& Directory)
	    : Previous(std::filesystem::current_path())
	{
		std::filesystem::current_path(Directory);
	}

	~FScopedCurrentDirectory()
	{
		std::filesystem::current_path(Previous);
	}

private:
	std::filesystem::path Previous;
};
