#pragma once

// Bitwise operators for flag enums, scoped or not:
//
//   enum class EFoo : uint8 { None = 0, A = 1, B = 2 };
//   ENUM_CLASS_FLAGS(EFoo)                 // at namespace scope, after the enum
//   constexpr EFoo Both = EFoo::A | EFoo::B;
//   if (EnumHasAnyFlags(Both, EFoo::B)) ...
//
// For an unscoped enum the operators also win over the built-in ones, so CPF_A | CPF_B stays an
// enum value instead of decaying to its integer.

#include <type_traits>

#define ENUM_CLASS_FLAGS(Enum)                                                                                         \
	inline constexpr Enum& operator|=(Enum& Lhs, Enum Rhs)                                                             \
	{                                                                                                                  \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                    \
	}                                                                                                                  \
	inline constexpr Enum& operator&=(Enum& Lhs, Enum Rhs)                                                             \
	{                                                                                                                  \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                    \
	}                                                                                                                  \
	inline constexpr Enum& operator^=(Enum& Lhs, Enum Rhs)                                                             \
	{                                                                                                                  \
		return Lhs = (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs);                    \
	}                                                                                                                  \
	inline constexpr Enum operator|(Enum Lhs, Enum Rhs)                                                                \
	{                                                                                                                  \
		return (Enum)((std::underlying_type_t<Enum>)Lhs | (std::underlying_type_t<Enum>)Rhs);                          \
	}                                                                                                                  \
	inline constexpr Enum operator&(Enum Lhs, Enum Rhs)                                                                \
	{                                                                                                                  \
		return (Enum)((std::underlying_type_t<Enum>)Lhs & (std::underlying_type_t<Enum>)Rhs);                          \
	}                                                                                                                  \
	inline constexpr Enum operator^(Enum Lhs, Enum Rhs)                                                                \
	{                                                                                                                  \
		return (Enum)((std::underlying_type_t<Enum>)Lhs ^ (std::underlying_type_t<Enum>)Rhs);                          \
	}                                                                                                                  \
	inline constexpr bool operator!(Enum E)                                                                            \
	{                                                                                                                  \
		return !(std::underlying_type_t<Enum>)E;                                                                       \
	}                                                                                                                  \
	inline constexpr Enum operator~(Enum E)                                                                            \
	{                                                                                                                  \
		return (Enum) ~(std::underlying_type_t<Enum>)E;                                                                \
	}

template <typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	return ((TUnderlying)Flags & (TUnderlying)Contains) == (TUnderlying)Contains;
}

template <typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	return ((TUnderlying)Flags & (TUnderlying)Contains) != 0;
}

template <typename Enum>
constexpr void EnumAddFlags(Enum& Flags, Enum FlagsToAdd)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	Flags = (Enum)((TUnderlying)Flags | (TUnderlying)FlagsToAdd);
}

template <typename Enum>
constexpr void EnumRemoveFlags(Enum& Flags, Enum FlagsToRemove)
{
	using TUnderlying = std::underlying_type_t<Enum>;
	Flags = (Enum)((TUnderlying)Flags & ~(TUnderlying)FlagsToRemove);
}
