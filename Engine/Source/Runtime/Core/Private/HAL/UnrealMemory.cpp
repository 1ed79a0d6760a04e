#include "HAL/UnrealMemory.h"

#include <cstdlib>
#include <malloc.h>

// Plain malloc covers the default alignment; larger ones go through posix_memalign, whose blocks
// free() also releases, so one Free serves both. Both are intercepted by AddressSanitizer.
namespace
{
bool NeedsAlignedAllocation(uint32 Alignment)
{
	return Alignment > MIN_ALIGNMENT;
}

void* AllocateAligned(SIZE_T Count, uint32 Alignment)
{
	void* Result = nullptr;
	if (posix_memalign(&Result, Alignment, Count) != 0)
	{
		return nullptr;
	}
	return Result;
}
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	// A zero-sized request still yields a unique block that Free accepts.
	const SIZE_T Size = Count ? Count : 1;
	if (NeedsAlignedAllocation(Alignment))
	{
		return AllocateAligned(Size, Alignment);
	}
	return std::malloc(Size);
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	if (!Original)
	{
		return Malloc(Count, Alignment);
	}
	if (Count == 0)
	{
		Free(Original);
		return nullptr;
	}
	if (!NeedsAlignedAllocation(Alignment))
	{
		return std::realloc(Original, Count);
	}
	void* Result = AllocateAligned(Count, Alignment);
	if (Result)
	{
		const SIZE_T OldSize = malloc_usable_size(Original);
		Memcpy(Result, Original, OldSize < Count ? OldSize : Count);
		std::free(Original);
	}
	return Result;
}

void FMemory::Free(void* Original)
{
	std::free(Original);
}

void* FMemory::MallocZeroed(SIZE_T Count, uint32 Alignment)
{
	void* Result = Malloc(Count, Alignment);
	if (Result)
	{
		Memzero(Result, Count);
	}
	return Result;
}

SIZE_T FMemory::GetAllocSize(void* Original)
{
	return Original ? malloc_usable_size(Original) : 0;
}

void FMemory::Memswap(void* Ptr1, void* Ptr2, SIZE_T Size)
{
	uint8* A = static_cast<uint8*>(Ptr1);
	uint8* B = static_cast<uint8*>(Ptr2);
	for (SIZE_T Index = 0; Index < Size; ++Index)
	{
		const uint8 Temp = A[Index];
		A[Index] = B[Index];
		B[Index] = Temp;
	}
}
