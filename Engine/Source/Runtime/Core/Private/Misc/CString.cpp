#include "Misc/CString.h"

#include "Misc/Char.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

int32 FCString::Strlen(const TCHAR* String)
{
	return String ? (int32)std::strlen(String) : 0;
}

int32 FCString::Strcmp(const TCHAR* String1, const TCHAR* String2)
{
	return std::strcmp(String1, String2);
}

int32 FCString::Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return std::strncmp(String1, String2, Count);
}

int32 FCString::Stricmp(const TCHAR* String1, const TCHAR* String2)
{
	return strcasecmp(String1, String2);
}

int32 FCString::Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return strncasecmp(String1, String2, Count);
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	return std::strstr(String, Find);
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
	const SIZE_T FindLength = std::strlen(Find);
	for (const TCHAR* Candidate = String; *Candidate; ++Candidate)
	{
		if (strncasecmp(Candidate, Find, FindLength) == 0)
		{
			return Candidate;
		}
	}
	return FindLength == 0 ? String : nullptr;
}

const TCHAR* FCString::Strchr(const TCHAR* String, TCHAR Char)
{
	return std::strchr(String, Char);
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR Char)
{
	return std::strrchr(String, Char);
}

int32 FCString::Atoi(const TCHAR* String)
{
	return (int32)std::strtol(String, nullptr, 10);
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return std::strtoll(String, nullptr, 10);
}

float FCString::Atof(const TCHAR* String)
{
	return std::strtof(String, nullptr);
}

double FCString::Atod(const TCHAR* String)
{
	return std::strtod(String, nullptr);
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return (int32)std::strtol(Start, End, Base);
}

int64 FCString::Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return std::strtoll(Start, End, Base);
}

uint64 FCString::Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return std::strtoull(Start, End, Base);
}

bool FCString::ToBool(const TCHAR* String)
{
	if (Stricmp(String, TEXT("True")) == 0 || Stricmp(String, TEXT("Yes")) == 0 || Stricmp(String, TEXT("On")) == 0)
	{
		return true;
	}
	if (Stricmp(String, TEXT("False")) == 0 || Stricmp(String, TEXT("No")) == 0 || Stricmp(String, TEXT("Off")) == 0)
	{
		return false;
	}
	return Atoi(String) != 0;
}

bool FCString::IsNumeric(const TCHAR* String)
{
	if (*String == '-' || *String == '+')
	{
		++String;
	}
	bool bHasDot = false;
	bool bHasDigit = false;
	for (; *String; ++String)
	{
		if (*String == '.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (FChar::IsDigit(*String))
		{
			bHasDigit = true;
		}
		else
		{
			return false;
		}
	}
	return bHasDigit;
}
