#pragma once

// The engine's allocator entry points. Every global operator new of the program ends here (see
// REPLACEMENT_OPERATOR_NEW_AND_DELETE in Modules/ModuleManager.h). Memory from Malloc, at any
// alignment, is released with Free.

#include "CoreTypes.h"

#include <cstring>

enum
{
	// Alignment used when the caller asks for none: what malloc guarantees on x86-64.
	DEFAULT_ALIGNMENT = 0,
	MIN_ALIGNMENT = 16
};

struct CORE_API FMemory
{
	// Never returns null for Count == 0; returns null only when the system is out of memory.
	static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void Free(void* Original);
	static void* MallocZeroed(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static SIZE_T GetAllocSize(void* Original);

	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memmove(Dest, Src, Count) : Dest;
	}

	static FORCEINLINE int32 Memcmp(const void* Buf1, const void* Buf2, SIZE_T Count)
	{
		return Count ? std::memcmp(Buf1, Buf2, Count) : 0;
	}

	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count)
	{
		return Count ? std::memset(Dest, Char, Count) : Dest;
	}

	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return Count ? std::memset(Dest, 0, Count) : Dest; }

	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count)
	{
		return Count ? std::memcpy(Dest, Src, Count) : Dest;
	}

	template <typename T>
	static FORCEINLINE void Memzero(T& Src)
	{
		Memzero(&Src, sizeof(T));
	}

	template <typename T>
	static FORCEINLINE void Memset(T& Src, uint8 ValueToSet)
	{
		Memset(&Src, ValueToSet, sizeof(T));
	}

	static void Memswap(void* Ptr1, void* Ptr2, SIZE_T Size);
};
