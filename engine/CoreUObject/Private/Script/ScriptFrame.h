#pragma once

#include "CoreMinimal.h"

#include <cstdlib>
#include <cstring>

// Memory for the locals of one call: on the stack when small, else on the heap.
class FFrameMemory
{
public:
	explicit FFrameMemory(int32 Size, int32 Alignment)
	{
		const SIZE_T Needed = static_cast<SIZE_T>(FMath::Max(Size, 1));
		if (Needed <= sizeof(Inline) && Alignment <= 16)
		{
			Memory = Inline;
		}
		else
		{
			const SIZE_T HeapAlignment = static_cast<SIZE_T>(FMath::Max(Alignment, 16));
			Heap = std::aligned_alloc(HeapAlignment, Align(Needed, HeapAlignment));
			Memory = static_cast<uint8*>(Heap);
		}
		std::memset(Memory, 0, Needed);
	}
	~FFrameMemory() { std::free(Heap); }
	FFrameMemory(const FFrameMemory&) = delete;
	FFrameMemory& operator=(const FFrameMemory&) = delete;

	uint8* Get() const { return Memory; }

private:
	alignas(16) uint8 Inline[256];
	void* Heap = nullptr;
	uint8* Memory = nullptr;
};
