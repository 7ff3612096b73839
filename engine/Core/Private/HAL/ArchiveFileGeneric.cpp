/*
 * Moves file data in 64 KiB blocks between callers and a platform file handle that each archive
 * owns. The reader answers small requests from a cached window of the file and sends large ones
 * straight to the handle, while the writer gathers small pieces in Pending and hands them on once
 * a block would overflow. Both keep their own Position. After an error the reader gives out zeros
 * and the writer drops what it is given.
 */
#include "HAL/ArchiveFileGeneric.h"

#include "GenericPlatform/GenericPlatformFile.h"

#include <cstring>

namespace
{
	constexpr int64 BlockSize = 64 * 1024;
}

FArchiveFileReaderGeneric::FArchiveFileReaderGeneric(IFileHandle* InHandle, const TCHAR* InFilename, int64 InSize)
    : Handle(InHandle), Filename(InFilename), Size(InSize)
{
	SetIsLoading(true);
	SetIsPersistent(true);
}

FArchiveFileReaderGeneric::~FArchiveFileReaderGeneric()
{
	Close();
}

void FArchiveFileReaderGeneric::Serialize(void* V, int64 Length)
{
	uint8* Destination = static_cast<uint8*>(V);
	if (Length <= 0)
	{
		return;
	}
	// Written as a subtraction, so a huge Length cannot overflow the way Position + Length could.
	if (IsError() || !Handle || Length > Size - Position)
	{
		std::memset(Destination, 0, static_cast<size_t>(Length));
		SetError();
		return;
	}
	while (Length > 0)
	{
		if (Position >= BufferStart && Position < BufferEnd)
		{
			const int64 Available = BufferEnd - Position;
			const int64 Chunk = Length < Available ? Length : Available;
			std::memcpy(Destination, Buffer.data() + (Position - BufferStart), static_cast<size_t>(Chunk));
			Destination += Chunk;
			Position += Chunk;
			Length -= Chunk;
			continue;
		}
		// Seek on this class moves only Position, so the handle must be placed before each read.
		if (!Handle->Seek(Position))
		{
			break;
		}
		if (Length >= BlockSize)
		{
			// Large reads go straight into the caller's memory.
			if (!Handle->Read(Destination, Length))
			{
				break;
			}
			Position += Length;
			return;
		}
		const int64 Chunk = (Size - Position) < BlockSize ? (Size - Position) : BlockSize;
		Buffer.resize(static_cast<size_t>(Chunk));
		if (!Handle->Read(Buffer.data(), Chunk))
		{
			break;
		}
		BufferStart = Position;
		BufferEnd = Position + Chunk;
	}
	if (Length > 0)
	{
		std::memset(Destination, 0, static_cast<size_t>(Length));
		SetError();
	}
}

void FArchiveFileReaderGeneric::Seek(int64 InPos)
{
	if (InPos < 0 || InPos > Size)
	{
		SetError();
		return;
	}
	Position = InPos;
}

bool FArchiveFileReaderGeneric::Close()
{
	Handle.reset();
	return !IsError();
}

FArchiveFileWriterGeneric::FArchiveFileWriterGeneric(IFileHandle* InHandle, const TCHAR* InFilename, int64 InPosition)
    : Handle(InHandle), Filename(InFilename), Position(InPosition)
{
	SetIsSaving(true);
	SetIsPersistent(true);
}

FArchiveFileWriterGeneric::~FArchiveFileWriterGeneric()
{
	Close();
}

void FArchiveFileWriterGeneric::Serialize(void* V, int64 Length)
{
	if (Length <= 0 || IsError())
	{
		return;
	}
	if (!Handle)
	{
		SetError();
		return;
	}
	const uint8* Source = static_cast<const uint8*>(V);
	// With 60000 bytes pending, 10000 more would pass 65536: the 60000 are written and the 10000
	// start a new block.
	if (static_cast<int64>(Pending.size()) + Length > BlockSize)
	{
		if (!FlushPending())
		{
			return;
		}
		if (Length >= BlockSize)
		{
			if (!Handle->Write(Source, Length))
			{
				SetError();
				return;
			}
			Position += Length;
			return;
		}
	}
	Pending.insert(Pending.end(), Source, Source + Length);
}

int64 FArchiveFileWriterGeneric::TotalSize()
{
	if (!Handle)
	{
		return INDEX_NONE;
	}
	// The handle's size counts only bytes it has received.
	FlushPending();
	return Handle->Size();
}

void FArchiveFileWriterGeneric::Seek(int64 InPos)
{
	// Pending bytes belong at the old position, so they go out before the handle moves.
	if (!FlushPending() || !Handle || !Handle->Seek(InPos))
	{
		SetError();
		return;
	}
	Position = InPos;
}

void FArchiveFileWriterGeneric::Flush()
{
	if (!FlushPending() || !Handle || !Handle->Flush(true))
	{
		SetError();
	}
}

bool FArchiveFileWriterGeneric::Close()
{
	if (Handle)
	{
		FlushPending();
		Handle.reset();
	}
	return !IsError();
}

bool FArchiveFileWriterGeneric::FlushPending()
{
	if (Pending.empty())
	{
		return !IsError();
	}
	if (!Handle || IsError() || !Handle->Write(Pending.data(), static_cast<int64>(Pending.size())))
	{
		SetError();
		// The bytes are dropped, so Tell falls back to Position and no later call writes them
		// again.
		Pending.clear();
		return false;
	}
	Position += static_cast<int64>(Pending.size());
	Pending.clear();
	return true;
}
