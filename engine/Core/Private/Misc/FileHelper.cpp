/*
 * Loads whole files as bytes, text or lines, and saves them through a temporary file that is moved
 * over the target at the end. Text is decoded by its byte-order mark, with UTF-8 assumed when
 * there is none. The save functions encode their text, then all end in WriteFileAtomically, so an
 * error before the move leaves the old file as it was. Failures are reported by the return value.
 */
#include "Misc/FileHelper.h"

#include "HAL/NativeString.h"
#include "Misc/Paths.h"
#include "Serialization/Archive.h"

#include <atomic>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
	bool HasUtf16LittleEndianMark(const uint8* Buffer, int64 Size)
	{
		// UTF-16 comes in units of two bytes, so a buffer of odd size does not count as UTF-16
		// even with the mark.
		return Size >= 2 && (Size & 1) == 0 && Buffer[0] == 0xFF && Buffer[1] == 0xFE;
	}

	bool HasUtf16BigEndianMark(const uint8* Buffer, int64 Size)
	{
		return Size >= 2 && (Size & 1) == 0 && Buffer[0] == 0xFE && Buffer[1] == 0xFF;
	}

	bool HasUtf8Mark(const uint8* Buffer, int64 Size)
	{
		return Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF;
	}

	void AppendUtf16(FString& Out, const uint8* Buffer, int64 Size, bool bBigEndian)
	{
		Out.Reserve(static_cast<int32>(Out.Len() + Size / 2));
		// Units are copied one by one and surrogate pairs stay two units. The bytes 41 00 give
		// 0x0041 in little-endian order.
		for (int64 Index = 0; Index + 1 < Size; Index += 2)
		{
			const uint16 Unit = bBigEndian ? static_cast<uint16>((Buffer[Index] << 8) | Buffer[Index + 1]) : static_cast<uint16>(Buffer[Index] | (Buffer[Index + 1] << 8));
			Out.AppendChar(static_cast<TCHAR>(Unit));
		}
	}

	// Calls OnLine(Start, End) for each line of a sequence of units, by the line rules of LoadFileToStringArray.
	template<typename UnitAt, typename LineFunction>
	void SplitLines(int64 Count, UnitAt Unit, LineFunction OnLine)
	{
		int64 LineStart = 0;
		int64 Index = 0;
		while (Index < Count)
		{
			const uint32 Value = Unit(Index);
			// 13 is carriage return and 10 is line feed; the pair in that order counts as one
			// break.
			if (Value == 13 || Value == 10)
			{
				OnLine(LineStart, Index);
				Index += (Value == 13 && Index + 1 < Count && Unit(Index + 1) == 10) ? 2 : 1;
				LineStart = Index;
			}
			else
			{
				++Index;
			}
		}
		// Reports a last line that has no break. Text that ends with a break gets no extra line:
		// "a\n" gives one line, and "a\n\n" gives "a" and an empty line.
		if (LineStart < Count)
		{
			OnLine(LineStart, Count);
		}
	}

	FString MakeTemporaryName(const FString& Folder, const FString& CleanName)
	{
		// The process id keeps processes apart, and the atomic counter keeps calls and threads
		// within one process apart.
		static std::atomic<uint32> Counter{0};
		const std::string Suffix = ".tmp-" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(Counter.fetch_add(1));
		// With a folder given, the temporary file lies beside the target, so the final move need
		// not cross file systems.
		FString Name = Folder.IsEmpty() ? FString() : Folder + TEXT("/");
		Name += TEXT(".");
		Name += CleanName;
		Name += UE::Core::Native::FromUtf8(Suffix);
		return Name;
	}

	bool CopyExistingInto(IFileManager& FileManager, const TCHAR* Filename, FArchive& Writer)
	{
		std::unique_ptr<FArchive> Reader(FileManager.CreateFileReader(Filename));
		if (!Reader)
		{
			return false;
		}
		TArray<uint8> Chunk;
		// Copies in pieces of 1 MiB, so a large file is not held in memory whole: 2.5 MiB takes
		// two full steps and one of half a MiB.
		Chunk.SetNumUninitialized(1 << 20);
		int64 Remaining = Reader->TotalSize();
		while (Remaining > 0 && !Reader->IsError() && !Writer.IsError())
		{
			const int64 Step = Remaining < Chunk.Num() ? Remaining : Chunk.Num();
			Reader->Serialize(Chunk.GetData(), Step);
			Writer.Serialize(Chunk.GetData(), Step);
			Remaining -= Step;
		}
		// An error on either side ends the loop early, so both are asked before success is
		// reported.
		return Reader->Close() && !Writer.IsError();
	}

	bool WriteFileAtomically(IFileManager& FileManager, const TCHAR* Filename, const uint8* Data, int64 Size, uint32 WriteFlags)
	{
		if (!Filename || !*Filename || Size < 0)
		{
			return false;
		}
		const FString Target(Filename);
		const bool bExists = FileManager.FileExists(Filename);
		if (FileManager.DirectoryExists(Filename) || ((WriteFlags & FILEWRITE_NoReplaceExisting) && bExists))
		{
			return false;
		}
		FString Folder = FPaths::GetPath(Target);
		if (Folder.IsEmpty() && Target.StartsWith(TEXT("/")))
		{
			Folder = TEXT("/");
		}
		if (!Folder.IsEmpty() && !FileManager.DirectoryExists(*Folder) && !FileManager.MakeDirectory(*Folder, true))
		{
			return false;
		}

		const FString Temporary = MakeTemporaryName(Folder.Equals(TEXT("/")) ? FString() : Folder, FPaths::GetCleanFilename(Target));
		bool bResult = false;
		{
			// Just the read-sharing flag is passed on. Append is handled by the copy below,
			// because the temporary file starts out empty.
			std::unique_ptr<FArchive> Writer(FileManager.CreateFileWriter(*Temporary, WriteFlags & FILEWRITE_AllowRead));
			if (!Writer)
			{
				return false;
			}
			// Appending first copies the old content into the temporary file; if there is no old
			// file, it is a plain write.
			bResult = !((WriteFlags & FILEWRITE_Append) && bExists) || CopyExistingInto(FileManager, Filename, *Writer);
			if (bResult)
			{
				// The cast is needed because Serialize takes a writable pointer for both
				// directions; here the archive is a writer.
				Writer->Serialize(const_cast<uint8*>(Data), Size);
				Writer->Flush();
				// Errors may show up as late as Flush or Close, so the result is taken after both.
				// The scope then destroys the writer before the file is moved.
				bResult = Writer->Close() && !Writer->IsError();
			}
		}
		if (bResult)
		{
			// The first step that touches the target, reached after all data has been written and
			// the file closed.
			bResult = FileManager.Move(Filename, *Temporary, true, (WriteFlags & FILEWRITE_EvenIfReadOnly) != 0);
		}
		if (!bResult)
		{
			FileManager.Delete(*Temporary, false, true, true);
		}
		return bResult;
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	Result.Empty();
	std::unique_ptr<FArchive> Reader(IFileManager::Get().CreateFileReader(Filename, Flags));
	if (!Reader)
	{
		return false;
	}
	const int64 Size = Reader->TotalSize();
	// Checked before the size is narrowed to int32 and memory is reserved.
	if (Size < 0 || Size > MaxLoadFileSize)
	{
		return false;
	}
	Result.SetNumUninitialized(static_cast<int32>(Size));
	Reader->Serialize(Result.GetData(), Size);
	if (!Reader->Close())
	{
		// Drops the partly filled buffer, so a failed load leaves an empty array.
		Result.Empty();
		return false;
	}
	return true;
}

// Result keeps its old content if the file cannot be loaded, unlike in LoadFileToArray. The verify
// option has no effect.
bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions /*VerifyFlags*/, uint32 ReadFlags)
{
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename, ReadFlags))
	{
		return false;
	}
	BufferToString(Result, Bytes.GetData(), Bytes.Num());
	return true;
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Empty();
	if (!Buffer || Size <= 0)
	{
		return;
	}
	if (HasUtf16LittleEndianMark(Buffer, Size))
	{
		AppendUtf16(Result, Buffer + 2, Size - 2, false);
	}
	else if (HasUtf16BigEndianMark(Buffer, Size))
	{
		AppendUtf16(Result, Buffer + 2, Size - 2, true);
	}
	else
	{
		// The UTF-8 mark is skipped so that it does not become the first character of the text.
		const int32 Skip = HasUtf8Mark(Buffer, Size) ? 3 : 0;
		UE::Core::Native::AppendFromUtf8(Result, reinterpret_cast<const char*>(Buffer + Skip), Size - Skip);
	}
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	Result.Empty();
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename))
	{
		return false;
	}
	const uint8* Data = Bytes.GetData();
	const int64 Size = Bytes.Num();
	// UTF-16 must be decoded before it is split, because a byte of 10 can be half of another
	// character, such as 0A 01 for U+010A. In UTF-8 the bytes 10 and 13 stand for nothing but
	// themselves, so below the raw bytes are split and each line is decoded alone.
	if (HasUtf16LittleEndianMark(Data, Size) || HasUtf16BigEndianMark(Data, Size))
	{
		FString Text;
		BufferToString(Text, Data, static_cast<int32>(Size));
		SplitLines(
		    Text.Len(), [&Text](int64 Index)
		    { return static_cast<uint32>(Text[static_cast<int32>(Index)]); },
		    [&Result, &Text](int64 Start, int64 End)
		    { Result.Add(Text.Mid(static_cast<int32>(Start), static_cast<int32>(End - Start))); });
		return true;
	}
	const int64 Skip = HasUtf8Mark(Data, Size) ? 3 : 0;
	const uint8* Text = Data + Skip;
	SplitLines(
	    Size - Skip, [Text](int64 Index)
	    { return static_cast<uint32>(Text[Index]); },
	    [&Result, Text](int64 Start, int64 End)
	    { Result.Add(UE::Core::Native::FromUtf8(reinterpret_cast<const char*>(Text + Start), End - Start)); });
	return true;
}

bool FFileHelper::SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	return SaveArrayToFile(Array.GetData(), Array.Num(), Filename, FileManager, WriteFlags);
}

bool FFileHelper::SaveArrayToFile(const uint8* Data, int64 Size, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	static const uint8 Nothing = 0;
	// Null data is written as an empty file whatever Size says, with Nothing as a valid address to
	// point at. Without a file manager the call fails.
	return FileManager && WriteFileAtomically(*FileManager, Filename, Data ? Data : &Nothing, Data ? Size : 0, WriteFlags);
}

void FFileHelper::EncodeString(const FString& String, EEncodingOptions EncodingOptions, TArray<uint8>& OutBytes)
{
	OutBytes.Empty();
	const int32 Length = String.Len();
	// Text with no character above 127 is stored as one byte each; a single higher one switches
	// the whole text to UTF-16.
	if (EncodingOptions == EEncodingOptions::AutoDetect)
	{
		EncodingOptions = EEncodingOptions::ForceAnsi;
		for (int32 Index = 0; Index < Length; ++Index)
		{
			if (String[Index] > 127)
			{
				EncodingOptions = EEncodingOptions::ForceUnicode;
				break;
			}
		}
	}
	switch (EncodingOptions)
	{
		case EEncodingOptions::ForceUnicode:
			OutBytes.Reserve(2 + Length * 2);
			OutBytes.Add(0xFF);
			OutBytes.Add(0xFE);
			for (int32 Index = 0; Index < Length; ++Index)
			{
				// Low byte first, to match the FF FE mark: 0x20AC is stored as AC 20.
				OutBytes.Add(static_cast<uint8>(String[Index] & 0xFF));
				OutBytes.Add(static_cast<uint8>(String[Index] >> 8));
			}
			break;
		case EEncodingOptions::ForceUTF8:
		case EEncodingOptions::ForceUTF8WithoutBOM:
		{
			std::string Utf8;
			if (EncodingOptions == EEncodingOptions::ForceUTF8)
			{
				Utf8 = "\xEF\xBB\xBF";
			}
			UE::Core::Native::AppendUtf8(Utf8, *String, Length);
			OutBytes.SetNumUninitialized(static_cast<int32>(Utf8.size()));
			for (size_t Index = 0; Index < Utf8.size(); ++Index)
			{
				OutBytes[static_cast<int32>(Index)] = static_cast<uint8>(Utf8[Index]);
			}
			break;
		}
		default:
			OutBytes.SetNumUninitialized(Length);
			for (int32 Index = 0; Index < Length; ++Index)
			{
				const TCHAR Char = String[Index];
				// Characters above 255 do not fit in one byte and become "?". This happens just
				// when ForceAnsi was asked for, as AutoDetect comes here with characters up to
				// 127.
				OutBytes[Index] = Char > 255 ? static_cast<uint8>('?') : static_cast<uint8>(Char);
			}
			break;
	}
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	TArray<uint8> Bytes;
	EncodeString(String, EncodingOptions, Bytes);
	// A missing or empty file keeps the mark, since the text is then the start of the file.
	if ((WriteFlags & FILEWRITE_Append) && FileManager && FileManager->FileSize(Filename) > 0 && Bytes.Num() >= 2)
	{
		// Appended text continues the file: no second byte-order mark in the middle of it.
		const bool bUtf16Mark = Bytes[0] == 0xFF && Bytes[1] == 0xFE;
		const bool bUtf8Mark = Bytes.Num() >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF && EncodingOptions == EEncodingOptions::ForceUTF8;
		if (bUtf16Mark || bUtf8Mark)
		{
			Bytes.RemoveAt(0, bUtf16Mark ? 2 : 3);
		}
	}
	return SaveArrayToFile(Bytes, Filename, FileManager, WriteFlags);
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	FString Joined;
	int32 Total = 0;
	for (const FString& Line : Lines)
	{
		// The 2 is for the CR LF added to each line.
		Total += Line.Len() + 2;
	}
	Joined.Reserve(Total);
	for (const FString& Line : Lines)
	{
		Joined += Line;
		// The last line gets a break too. LoadFileToStringArray adds no line for it, so lines
		// without breaks of their own keep their number when read back.
		Joined += TEXT("\r\n");
	}
	return SaveStringToFile(Joined, Filename, EncodingOptions, FileManager, WriteFlags);
}
