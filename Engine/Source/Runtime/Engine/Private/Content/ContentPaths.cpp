#include "Content/ContentPaths.h"

namespace
{
bool IsPathCharacter(TCHAR C)
{
	return FChar::IsAlnum(C) || C == '_' || C == '-' || C == ' ';
}
}

bool FContentPaths::ResolveGamePath(const FString& Reference, FString& OutPackagePath, FString& OutRelativeFile,
                                    FString& OutError)
{
	const auto Refuse = [&](const TCHAR* Why)
	{
		OutError = FString::Printf(TEXT("'%s' is not a content path (%s; e.g. /Game/Maps/Default)"), *Reference, Why);
		return false;
	};
	if (!IsGamePath(Reference))
	{
		return Refuse(TEXT("it must start with /Game/"));
	}
	FString PackagePath = Reference;
	FString ObjectName;
	int32 Dot = INDEX_NONE;
	if (Reference.FindChar('.', Dot))
	{
		PackagePath = Reference.Left(Dot);
		ObjectName = Reference.RightChop(Dot + 1);
	}
	const FString Relative = PackagePath.RightChop(6);
	TArray<FString> Parts;
	Relative.ParseIntoArray(Parts, TEXT("/"), false);
	for (const FString& Part : Parts)
	{
		if (Part.IsEmpty() || Part.TrimStartAndEnd() != Part)
		{
			return Refuse(TEXT("empty part or spaces around a part"));
		}
		for (int32 Index = 0; Index < Part.Len(); ++Index)
		{
			if (!IsPathCharacter(Part[Index]))
			{
				return Refuse(TEXT("only letters, digits, '_', '-' and spaces between the slashes"));
			}
		}
	}
	if (Parts.IsEmpty())
	{
		return Refuse(TEXT("no asset named after /Game/"));
	}
	const FString AssetName = Parts.Last();
	if (Dot != INDEX_NONE && ObjectName != AssetName && ObjectName != AssetName + TEXT("_C"))
	{
		return Refuse(*FString::Printf(TEXT("the name after the dot must be %s or %s_C"), *AssetName, *AssetName));
	}
	OutPackagePath = PackagePath;
	OutRelativeFile = FString(TEXT("Content/")) + Relative + TEXT(".json");
	return true;
}

FString FContentPaths::GetAssetName(const FString& PackagePath)
{
	int32 Slash = INDEX_NONE;
	return PackagePath.FindLastChar('/', Slash) ? PackagePath.RightChop(Slash + 1) : PackagePath;
}
