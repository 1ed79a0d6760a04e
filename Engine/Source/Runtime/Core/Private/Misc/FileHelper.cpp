#include "Misc/FileHelper.h"

#include <fstream>
#include <iterator>
#include <string>

namespace
{
bool ReadBytes(const TCHAR* Filename, std::string& OutBytes)
{
	std::ifstream Stream(Filename, std::ios::binary);
	if (!Stream)
	{
		return false;
	}
	std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	if (Stream.bad())
	{
		return false;
	}
	OutBytes = std::move(Bytes);
	return true;
}
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	std::string Bytes;
	if (!ReadBytes(Filename, Bytes))
	{
		return false;
	}
	if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
	{
		Bytes.erase(0, 3);
	}
	Result = FString(std::move(Bytes));
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	Text.ParseIntoArrayLines(Result, false);
	return true;
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	std::string Bytes;
	if (!ReadBytes(Filename, Bytes))
	{
		return false;
	}
	Result.Reset((int32)Bytes.size());
	Result.Append(reinterpret_cast<const uint8*>(Bytes.data()), (int32)Bytes.size());
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename)
{
	std::ofstream Stream(Filename, std::ios::binary | std::ios::trunc);
	if (!Stream)
	{
		return false;
	}
	Stream.write(*String, String.Len());
	Stream.close();
	return !Stream.fail();
}
