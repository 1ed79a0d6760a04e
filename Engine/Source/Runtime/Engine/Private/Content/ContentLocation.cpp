#include "Content/ContentLocation.h"

FContentLocation FContentLocation::Member(const FString& Key) const
{
	FContentLocation Result(File);
	Result.Path = Path.IsEmpty() ? Key : Path + TEXT(".") + Key;
	return Result;
}

FContentLocation FContentLocation::Element(int32 Index) const
{
	FContentLocation Result(File);
	Result.Path = Path + FString::Printf(TEXT("[%d]"), Index);
	return Result;
}

FString FContentLocation::ToString() const
{
	return Path.IsEmpty() ? File : File + TEXT(": ") + Path;
}

FString FContentLocation::Error(const FString& Message) const
{
	return ToString() + TEXT(": ") + Message;
}
