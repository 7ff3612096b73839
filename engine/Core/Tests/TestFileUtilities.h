#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/NativeString.h"
#include "HAL/PlatformFileManager.h"
#include "Tests/PlatformFileTestDoubles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Raw file access that bypasses the engine, so tests check the bytes on disk and not the engine's view of them.
namespace TestFiles
{
	inline std::string Native(const FString& Path)
	{
		return UE::Core::Native::ToUtf8(Path);
	}

	// Creates the missing folders first.
	inline void WriteBytes(const FString& Path, const std::string& Bytes)
	{
		std::filesystem::create_directories(std::filesystem::path(Native(Path)).parent_path());
		std::ofstream Stream(Native(Path), std::ios::binary | std::ios::trunc);
		Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
	}

	inline std::string ReadBytes(const FString& Path)
	{
		std::ifstream Stream(Native(Path), std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	inline FString Utf8(const char* Text)
	{
		return UE::Core::Native::FromUtf8(std::string(Text));
	}
}
