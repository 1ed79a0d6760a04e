#pragma once

// Character classification. ASCII rules: bytes of multi-byte UTF-8 sequences are never letters,
// digits or white space, and case mapping leaves them alone.

#include "CoreTypes.h"

struct FChar
{
	static constexpr TCHAR ToUpper(TCHAR Char)
	{
		return (Char >= 'a' && Char <= 'z') ? (TCHAR)(Char - 'a' + 'A') : Char;
	}

	static constexpr TCHAR ToLower(TCHAR Char)
	{
		return (Char >= 'A' && Char <= 'Z') ? (TCHAR)(Char - 'A' + 'a') : Char;
	}

	static constexpr bool IsUpper(TCHAR Char) { return Char >= 'A' && Char <= 'Z'; }

	static constexpr bool IsLower(TCHAR Char) { return Char >= 'a' && Char <= 'z'; }

	static constexpr bool IsAlpha(TCHAR Char) { return IsUpper(Char) || IsLower(Char); }

	static constexpr bool IsDigit(TCHAR Char) { return Char >= '0' && Char <= '9'; }

	static constexpr bool IsAlnum(TCHAR Char) { return IsAlpha(Char) || IsDigit(Char); }

	static constexpr bool IsHexDigit(TCHAR Char)
	{
		return IsDigit(Char) || (Char >= 'a' && Char <= 'f') || (Char >= 'A' && Char <= 'F');
	}

	static constexpr bool IsWhitespace(TCHAR Char)
	{
		return Char == ' ' || Char == '\t' || Char == '\n' || Char == '\r' || Char == '\v' || Char == '\f';
	}

	static constexpr bool IsLinebreak(TCHAR Char) { return Char == '\n' || Char == '\r'; }

	static constexpr bool IsPunct(TCHAR Char)
	{
		return (Char >= '!' && Char <= '/') || (Char >= ':' && Char <= '@') || (Char >= '[' && Char <= '`') ||
		       (Char >= '{' && Char <= '~');
	}
};
