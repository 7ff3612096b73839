/*
 * Represents a file by its directory, name and extension, and reads, writes or measures it on
 * demand. No handle or content is kept: each operation rebuilds the path from the stored parts and
 * goes to disk again, so results follow changes made outside. Paths that have no native form are
 * turned away before any file access.
 */
#include "FSLFile.h"

#include "FSLBPLibrary.h"
#include "FSLFileSystem.h"
#include "FSLNativePath.h"
#include "FSLPathRules.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"

namespace
{
	// Decimal megabytes, as a float constant: 1,000,000 bytes each.
	constexpr float BytesToMegaBytes = 0.000001f;
}

UFSLFile::UFSLFile()
{
}

UFSLFile* UFSLFile::MakeFileObject(const FString& InDirectory, const FString& InName)
{
	// The object lives in the transient package, so it is never saved, and it can be garbage
	// collected once nothing references it.
	UFSLFile* File = NewObject<UFSLFile>(GetTransientPackage());
	File->PointAt(InDirectory, InName);
	return File;
}

// Sets all three fields together, so that Extension always belongs to the current Name.
void UFSLFile::PointAt(const FString& InDirectory, const FString& InName)
{
	Directory = InDirectory;
	Name = InName;
	Extension = FSLPathRules::ExtensionOf(InName);
}

FString UFSLFile::GetDirectory()
{
	return Directory;
}

FString UFSLFile::GetExtension()
{
	return Extension;
}

FString UFSLFile::GetName()
{
	return Name;
}

FString UFSLFile::GetFullPath()
{
	return UFSLBPLibrary::CreateFullPath(Directory, Name);
}

// A failed read gives an empty array, the same as an empty file does.
TArray<uint8> UFSLFile::GetBytes()
{
	TArray<uint8> Bytes;
	const FString Path = GetFullPath();
	if (!FSLNativePath::IsRepresentable(Path) || !FFileHelper::LoadFileToArray(Bytes, *Path, 0))
	{
		Bytes.Empty();
	}
	return Bytes;
}

FString UFSLFile::GetSingleString()
{
	FString Text;
	const FString Path = GetFullPath();
	if (!FSLNativePath::IsRepresentable(Path) || !FFileHelper::LoadFileToString(Text, *Path, FFileHelper::EHashOptions::None, 0))
	{
		Text.Empty();
	}
	return Text;
}

TArray<FString> UFSLFile::GetStrings()
{
	TArray<FString> Lines;
	const FString Path = GetFullPath();
	if (!FSLNativePath::IsRepresentable(Path) || !FFileHelper::LoadFileToStringArray(Lines, *Path))
	{
		Lines.Empty();
	}
	return Lines;
}

// Appends by loading all lines, adding one and rewriting the whole file, so the cost grows with
// its size. A missing file starts from no lines and is created.
void UFSLFile::AppendString(FString StringToAppend)
{
	const FString Path = GetFullPath();
	if (!FSLNativePath::IsRepresentable(Path))
	{
		return;
	}
	TArray<FString> Lines;
	if (!FFileHelper::LoadFileToStringArray(Lines, *Path))
	{
		// Rewriting a file that is there but could not be read would replace its content with the one new line.
		if (FPaths::FileExists(Path))
		{
			return;
		}
		Lines.Empty();
	}
	Lines.Add(MoveTemp(StringToAppend));
	FFileHelper::SaveStringArrayToFile(Lines, *Path, FFileHelper::EEncodingOptions::AutoDetect, &IFileManager::Get(), 0);
}

bool UFSLFile::WriteBytes(TArray<uint8> ByteDataToWrite)
{
	const FString Path = GetFullPath();
	return FSLNativePath::IsRepresentable(Path) && FFileHelper::SaveArrayToFile(ByteDataToWrite, *Path, &IFileManager::Get(), 0);
}

// Returns -1 when the size cannot be found. A float holds whole numbers exactly only up to
// 16,777,216, so larger sizes may be rounded.
float UFSLFile::GetSizeInBytes()
{
	std::string NativePath;
	const int64 Size = FSLNativePath::ToUtf8(GetFullPath(), NativePath) ? FSLFileSystem::StreamSize(NativePath) : -1;
	return static_cast<float>(Size);
}

// For example, 2,500,000 bytes give about 2.5. The failure value is scaled too, so test for a
// negative result, not for -1.
float UFSLFile::GetSizeInMegaBytes()
{
	return GetSizeInBytes() * BytesToMegaBytes;
}

USoundWave* UFSLFile::GetSound()
{
	return nullptr;
}
