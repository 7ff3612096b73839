#pragma once

#include "Serialization/Archive.h"

#include <memory>
#include <vector>

class IFileHandle;

// Loads a file through a platform file handle, in blocks. Reading past the end is an error and yields zeros.
class FArchiveFileReaderGeneric final : public FArchive
{
public:
	FArchiveFileReaderGeneric(IFileHandle* InHandle, const TCHAR* InFilename, int64 InSize);
	~FArchiveFileReaderGeneric() override;

	void Serialize(void* V, int64 Length) override;
	int64 Tell() override { return Position; }
	int64 TotalSize() override { return Size; }
	void Seek(int64 InPos) override;
	bool Close() override;
	FString GetArchiveName() const override { return Filename; }

private:
	std::unique_ptr<IFileHandle> Handle;
	FString Filename;
	int64 Size;
	int64 Position = 0;
	std::vector<uint8> Buffer;
	int64 BufferStart = 0;
	int64 BufferEnd = 0;
};

// Saves to a file through a platform file handle, in blocks. Flush makes every byte so far durable (on the storage
// device), which atomic replacement relies on before it renames the file into place.
class FArchiveFileWriterGeneric final : public FArchive
{
public:
	FArchiveFileWriterGeneric(IFileHandle* InHandle, const TCHAR* InFilename, int64 InPosition);
	~FArchiveFileWriterGeneric() override;

	void Serialize(void* V, int64 Length) override;
	int64 Tell() override { return Position + static_cast<int64>(Pending.size()); }
	int64 TotalSize() override;
	void Seek(int64 InPos) override;
	void Flush() override;
	bool Close() override;
	FString GetArchiveName() const override { return Filename; }

private:
	bool FlushPending();

	std::unique_ptr<IFileHandle> Handle;
	FString Filename;
	int64 Position;
	std::vector<uint8> Pending;
};
