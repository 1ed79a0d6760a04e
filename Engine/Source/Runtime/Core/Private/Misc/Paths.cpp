#include "Misc/Paths.h"

#include <filesystem>
#include <system_error>

namespace
{
FString& ProjectDirStorage()
{
	static FString Dir(TEXT("./"));
	return Dir;
}

FString WithTrailingSlash(FString Dir)
{
	if (!Dir.EndsWith(TEXT("/")))
	{
		Dir += TEXT("/");
	}
	return Dir;
}

// Index of the first character of the file name part.
int32 FileNameStart(const FString& InPath)
{
	int32 Slash = INDEX_NONE;
	int32 BackSlash = INDEX_NONE;
	InPath.FindLastChar('/', Slash);
	InPath.FindLastChar('\\', BackSlash);
	return (Slash > BackSlash ? Slash : BackSlash) + 1;
}
}

FString FPaths::ProjectDir()
{
	return ProjectDirStorage();
}

void FPaths::SetProjectDir(const FString& InProjectDir)
{
	FString Dir(InProjectDir);
	NormalizeFilename(Dir);
	ProjectDirStorage() = WithTrailingSlash(Dir);
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectSavedDir()
{
	return ProjectDir() + TEXT("Saved/");
}

FString FPaths::CombineList(std::initializer_list<FString> Parts)
{
	FString Result;
	for (const FString& Part : Parts)
	{
		Result /= Part;
	}
	return Result;
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const FString FileName = GetCleanFilename(InPath);
	int32 Dot = INDEX_NONE;
	if (!FileName.FindLastChar('.', Dot))
	{
		return FString();
	}
	return FileName.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	const FString FileName = GetCleanFilename(InPath);
	int32 Dot = INDEX_NONE;
	const FString Base = FileName.FindLastChar('.', Dot) ? FileName.Left(Dot) : FileName;
	if (bRemovePath)
	{
		return Base;
	}
	return InPath.Left(FileNameStart(InPath)) + Base;
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	return InPath.Mid(FileNameStart(InPath));
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Start = FileNameStart(InPath);
	return Start > 0 ? InPath.Left(Start - 1) : FString();
}

bool FPaths::FileExists(const FString& InPath)
{
	std::error_code Error;
	return std::filesystem::is_regular_file(InPath.ToStdString(), Error);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	std::error_code Error;
	return std::filesystem::is_directory(InPath.ToStdString(), Error);
}

bool FPaths::IsRelative(const FString& InPath)
{
	return !InPath.StartsWith(TEXT("/")) && !InPath.StartsWith(TEXT("\\"));
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	std::error_code Error;
	const std::filesystem::path Absolute = std::filesystem::absolute(InPath.ToStdString(), Error);
	return FString(Absolute.lexically_normal().generic_string());
}
