#include "HAL/UnrealMemory.h"

#include <gtest/gtest.h>

TEST(Memory, ZeroSizeAndAlignment)
{
	void* Empty = FMemory::Malloc(0);
	EXPECT_NE(Empty, nullptr);
	FMemory::Free(Empty);

	for (const uint32 Alignment : {0u, 8u, 16u, 64u, 4096u})
	{
		void* Block = FMemory::Malloc(100, Alignment);
		ASSERT_NE(Block, nullptr);
		EXPECT_EQ((UPTRINT)Block % (Alignment ? Alignment : 16u), 0u);
		FMemory::Memset(Block, 0xAB, 100);
		// Growing keeps the contents and the alignment.
		Block = FMemory::Realloc(Block, 1000, Alignment);
		ASSERT_NE(Block, nullptr);
		EXPECT_EQ((UPTRINT)Block % (Alignment ? Alignment : 16u), 0u);
		EXPECT_EQ(static_cast<uint8*>(Block)[99], 0xAB);
		FMemory::Free(Block);
	}
	FMemory::Free(nullptr);
}

TEST(Memory, ZeroedAndCopies)
{
	uint8* Block = static_cast<uint8*>(FMemory::MallocZeroed(32));
	for (int32 Index = 0; Index < 32; ++Index)
	{
		ASSERT_EQ(Block[Index], 0);
	}
	const uint8 Source[4] = {1, 2, 3, 4};
	FMemory::Memcpy(Block, Source, 4);
	EXPECT_EQ(FMemory::Memcmp(Block, Source, 4), 0);
	FMemory::Memzero(Block, 4);
	EXPECT_EQ(Block[3], 0);
	FMemory::Free(Block);
}
