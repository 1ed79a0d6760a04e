#pragma once

// GetTypeHash overloads for the key types of TMap and TSet. A type of its own provides
// `friend uint32 GetTypeHash(const FMyKey& Key)` found by argument-dependent lookup.

#include "CoreTypes.h"

#include <cstring>
#include <type_traits>

inline constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	// Bob Jenkins' mix, as used for combining member hashes.
	uint32 B = 0x9e3779b9;
	A += B;
	A -= B;
	A -= C;
	A ^= (C >> 13);
	B -= C;
	B -= A;
	B ^= (A << 8);
	C -= A;
	C -= B;
	C ^= (B >> 13);
	A -= B;
	A -= C;
	A ^= (C >> 12);
	B -= C;
	B -= A;
	B ^= (A << 16);
	C -= A;
	C -= B;
	C ^= (B >> 5);
	A -= B;
	A -= C;
	A ^= (C >> 3);
	B -= C;
	B -= A;
	B ^= (A << 10);
	C -= A;
	C -= B;
	C ^= (B >> 15);
	return C;
}

inline constexpr uint32 GetTypeHash(const uint8 A)
{
	return A;
}
inline constexpr uint32 GetTypeHash(const int8 A)
{
	return (uint32)(uint8)A;
}
inline constexpr uint32 GetTypeHash(const uint16 A)
{
	return A;
}
inline constexpr uint32 GetTypeHash(const int16 A)
{
	return (uint32)(uint16)A;
}
inline constexpr uint32 GetTypeHash(const int32 A)
{
	return (uint32)A;
}
inline constexpr uint32 GetTypeHash(const uint32 A)
{
	return A;
}
inline constexpr uint32 GetTypeHash(const uint64 A)
{
	return (uint32)A + ((uint32)(A >> 32) * 23);
}
inline constexpr uint32 GetTypeHash(const int64 A)
{
	return GetTypeHash((uint64)A);
}
inline constexpr uint32 GetTypeHash(const bool A)
{
	return A ? 1u : 0u;
}
inline uint32 GetTypeHash(const float Value)
{
	// +0 and -0 compare equal, so they must hash alike.
	const float Normalised = Value == 0.0f ? 0.0f : Value;
	uint32 Bits;
	std::memcpy(&Bits, &Normalised, sizeof(Bits));
	return Bits;
}
inline uint32 GetTypeHash(const double Value)
{
	const double Normalised = Value == 0.0 ? 0.0 : Value;
	uint64 Bits;
	std::memcpy(&Bits, &Normalised, sizeof(Bits));
	return GetTypeHash(Bits);
}
inline uint32 GetTypeHash(const void* A)
{
	// Allocations are at least 8-byte aligned; drop the bits that never change.
	return GetTypeHash((uint64)(UPTRINT)A >> 3);
}

template <typename T>
inline uint32 GetTypeHash(T* A)
{
	return GetTypeHash(static_cast<const void*>(A));
}

template <typename EnumType>
requires std::is_enum_v<EnumType>
inline constexpr uint32 GetTypeHash(EnumType E)
{
	return GetTypeHash(static_cast<std::underlying_type_t<EnumType>>(E));
}
