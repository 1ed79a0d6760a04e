#pragma once

// Global allocation operators that send every allocation of the program to FMemory. Expanded once
// per program, by IMPLEMENT_PRIMARY_GAME_MODULE (through PER_MODULE_BOILERPLATE).

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"

#include <cstddef>
#include <new>

// Used by the throwing forms, which must not return null.
inline void* MallocForOperatorNew(std::size_t Size, std::size_t Alignment)
{
	void* Result = FMemory::Malloc(Size, (uint32)Alignment);
	if (!Result)
	{
		LowLevelFatalError("Out of memory allocating %zu bytes", Size);
	}
	return Result;
}

#define REPLACEMENT_OPERATOR_NEW_AND_DELETE                                                                            \
	void* operator new(std::size_t Size)                                                                               \
	{                                                                                                                  \
		return MallocForOperatorNew(Size, 0);                                                                          \
	}                                                                                                                  \
	void* operator new[](std::size_t Size)                                                                             \
	{                                                                                                                  \
		return MallocForOperatorNew(Size, 0);                                                                          \
	}                                                                                                                  \
	void* operator new(std::size_t Size, const std::nothrow_t&) noexcept                                               \
	{                                                                                                                  \
		return FMemory::Malloc(Size);                                                                                  \
	}                                                                                                                  \
	void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept                                             \
	{                                                                                                                  \
		return FMemory::Malloc(Size);                                                                                  \
	}                                                                                                                  \
	void* operator new(std::size_t Size, std::align_val_t Alignment)                                                   \
	{                                                                                                                  \
		return MallocForOperatorNew(Size, (std::size_t)Alignment);                                                     \
	}                                                                                                                  \
	void* operator new[](std::size_t Size, std::align_val_t Alignment)                                                 \
	{                                                                                                                  \
		return MallocForOperatorNew(Size, (std::size_t)Alignment);                                                     \
	}                                                                                                                  \
	void* operator new(std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept                   \
	{                                                                                                                  \
		return FMemory::Malloc(Size, (uint32)Alignment);                                                               \
	}                                                                                                                  \
	void* operator new[](std::size_t Size, std::align_val_t Alignment, const std::nothrow_t&) noexcept                 \
	{                                                                                                                  \
		return FMemory::Malloc(Size, (uint32)Alignment);                                                               \
	}                                                                                                                  \
	void operator delete(void* Ptr) noexcept                                                                           \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete[](void* Ptr) noexcept                                                                         \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete(void* Ptr, const std::nothrow_t&) noexcept                                                    \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete[](void* Ptr, const std::nothrow_t&) noexcept                                                  \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete(void* Ptr, std::size_t) noexcept                                                              \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete[](void* Ptr, std::size_t) noexcept                                                            \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete(void* Ptr, std::align_val_t) noexcept                                                         \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete[](void* Ptr, std::align_val_t) noexcept                                                       \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept                                            \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept                                          \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept                                  \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}                                                                                                                  \
	void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept                                \
	{                                                                                                                  \
		FMemory::Free(Ptr);                                                                                            \
	}

#define PER_MODULE_BOILERPLATE REPLACEMENT_OPERATOR_NEW_AND_DELETE
