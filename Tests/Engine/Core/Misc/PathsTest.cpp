#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

TEST(Paths, PartsOfAPath)
{
	EXPECT_EQ(FPaths::GetExtension(TEXT("Content/Maps/Main.level.json")), TEXT("json"));
	EXPECT_EQ(FPaths::GetExtension(TEXT("Content/Maps/Main.json"), true), TEXT(".json"));
	EXPECT_EQ(FPaths::GetExtension(TEXT("Content.d/Main")), TEXT(""));
	EXPECT_EQ(FPaths::GetBaseFilename(TEXT("Content/Maps/Main.level.json")), TEXT("Main.level"));
	EXPECT_EQ(FPaths::GetBaseFilename(TEXT("Content/Maps/Main.json"), false), TEXT("Content/Maps/Main"));
	EXPECT_EQ(FPaths::GetCleanFilename(TEXT("Content/Maps/Main.json")), TEXT("Main.json"));
	EXPECT_EQ(FPaths::GetPath(TEXT("Content/Maps/Main.json")), TEXT("Content/Maps"));
	EXPECT_EQ(FPaths::GetPath(TEXT("Main.json")), TEXT(""));
	EXPECT_EQ(FPaths::Combine(TEXT("a/"), TEXT("/b"), FString(TEXT("c.txt"))), TEXT("a/b/c.txt"));
	EXPECT_EQ(FPaths::Combine(TEXT("a"), TEXT(""), TEXT("c")), TEXT("a/c"));
	EXPECT_TRUE(FPaths::IsRelative(TEXT("Content")));
	EXPECT_FALSE(FPaths::IsRelative(TEXT("/tmp")));
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/tmp/a/../b/./c")), TEXT("/tmp/b/c"));
}

TEST(Paths, ProjectDirectories)
{
	const FString Previous = FPaths::ProjectDir();
	FPaths::SetProjectDir(TEXT("C:\\Projects\\MOXU"));
	EXPECT_EQ(FPaths::ProjectDir(), TEXT("C:/Projects/MOXU/"));
	EXPECT_EQ(FPaths::ProjectContentDir(), TEXT("C:/Projects/MOXU/Content/"));
	EXPECT_EQ(FPaths::ProjectConfigDir(), TEXT("C:/Projects/MOXU/Config/"));
	FPaths::SetProjectDir(Previous);
	EXPECT_EQ(FPaths::ProjectDir(), Previous);
}

TEST(FileHelper, SaveAndLoadRoundTrip)
{
	char Template[] = "/tmp/CoreFileHelperTestXXXXXX";
	const int Descriptor = mkstemp(Template);
	ASSERT_GE(Descriptor, 0);
	close(Descriptor);

	EXPECT_TRUE(FFileHelper::SaveStringToFile(TEXT("\xEF\xBB\xBFline one\nline two"), Template));
	EXPECT_TRUE(FPaths::FileExists(Template));
	FString Loaded;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Loaded, Template));
	EXPECT_EQ(Loaded, TEXT("line one\nline two"));
	TArray<FString> Lines;
	EXPECT_TRUE(FFileHelper::LoadFileToStringArray(Lines, Template));
	EXPECT_EQ(Lines, (TArray<FString>{TEXT("line one"), TEXT("line two")}));
	std::remove(Template);

	FString Untouched(TEXT("kept"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Untouched, TEXT("/nonexistent/CoreFileHelperTest.txt")));
	EXPECT_EQ(Untouched, TEXT("kept"));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), TEXT("/nonexistent/dir/file.txt")));
	EXPECT_FALSE(FPaths::FileExists(TEXT("/nonexistent/CoreFileHelperTest.txt")));
}
