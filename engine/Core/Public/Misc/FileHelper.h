#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ArrayView.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"

// Whole-file loads and saves. Every save creates the missing parent folders and replaces the file atomically: the
// bytes go to a temporary file in the same folder, are flushed to the storage device, and the temporary file is
// renamed over the old one, so a crash or a full disk leaves either the old file or the new one, never a mix.
struct CORE_API FFileHelper
{
	enum class EHashOptions
	{
		None = 0,
		EnableVerify = 1 << 0,
		ErrorMissingHash = 1 << 1,
	};

	enum class EEncodingOptions
	{
		// One byte per character when every character is below 128, else UTF-16 little-endian after FF FE.
		AutoDetect,
		// One byte per character; characters above 255 become "?".
		ForceAnsi,
		// UTF-16 little-endian after FF FE.
		ForceUnicode,
		// UTF-8 after EF BB BF.
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	// Largest file the loads accept: the count must fit an int32 with room for a terminator.
	static constexpr int64 MaxLoadFileSize = 2147483645;

	// The whole file. False (and Result empty) when it cannot be read or is larger than MaxLoadFileSize.
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);

	// The whole file as text: FF FE with an even length is UTF-16 little-endian, FE FF with an even length is UTF-16
	// big-endian, anything else UTF-8 (a leading EF BB BF skipped). Line breaks stay in the text.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None, uint32 ReadFlags = 0);

	// The file's lines: a line ends at CR LF, LF or a lone CR, without the break; an empty line between two breaks is
	// a line, a break at the very end adds none. UTF-16 text (by its byte-order mark) is decoded whole, then split;
	// other text is split at the bytes 13 and 10 and each line decoded as UTF-8.
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

	// Decodes bytes by the rules of LoadFileToString.
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);

	static bool SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	static bool SaveArrayToFile(const uint8* Data, int64 Size, const TCHAR* Filename, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	// Every line followed by CR LF, the last one included, then saved as SaveStringToFile does.
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);

	// The bytes SaveStringToFile writes for String.
	static void EncodeString(const FString& String, EEncodingOptions EncodingOptions, TArray<uint8>& OutBytes);
};
