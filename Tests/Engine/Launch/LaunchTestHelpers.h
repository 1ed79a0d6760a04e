#pragma once

// Runs the game's executable as a child process, for the end-to-end tests: the project directory
// is given through MOXU_PROJECT_DIR, the output of each stream is collected.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace LaunchTests
{
struct FRunResult
{
	int ExitCode = -1;
	std::string StdOut;
	std::string StdErr;
};

inline std::string TestDataDir()
{
	return std::string(MOXU_PROJECT_DIR) + "/Tests/Data";
}

inline std::string TestProjectDir()
{
	return TestDataDir() + "/Project";
}

inline std::string ReadFile(const std::filesystem::path& Path)
{
	std::ifstream Stream(Path, std::ios::binary);
	std::ostringstream Buffer;
	Buffer << Stream.rdbuf();
	return Buffer.str();
}

// A scratch directory of the test, removed with it.
struct FScratchDir
{
	std::filesystem::path Path;

	FScratchDir()
	{
		Path = std::filesystem::temp_directory_path() /
		       ("MOXULaunchTest-" + std::to_string(getpid()) + "-" + std::to_string(NextId()));
		std::filesystem::create_directories(Path);
	}
	~FScratchDir() { std::filesystem::remove_all(Path); }

	static int NextId()
	{
		static int Id = 0;
		return ++Id;
	}
};

// ProjectDir empty: MOXU_PROJECT_DIR is left out of the child's environment.
// The trace file of a run: one JSON object per line.
inline std::vector<nlohmann::ordered_json> ReadTrace(const std::filesystem::path& Path)
{
	std::vector<nlohmann::ordered_json> Lines;
	std::istringstream Stream(ReadFile(Path));
	std::string Line;
	while (std::getline(Stream, Line))
	{
		Lines.push_back(nlohmann::ordered_json::parse(Line));
	}
	return Lines;
}

inline FRunResult RunExecutable(const std::string& ProjectDir, const std::vector<std::string>& Arguments)
{
	FScratchDir Scratch;
	const std::string OutPath = (Scratch.Path / "stdout").string();
	const std::string ErrPath = (Scratch.Path / "stderr").string();

	std::vector<std::string> Environment;
	for (char** Entry = environ; *Entry; ++Entry)
	{
		if (std::string(*Entry).rfind("MOXU_PROJECT_DIR=", 0) != 0)
		{
			Environment.emplace_back(*Entry);
		}
	}
	if (!ProjectDir.empty())
	{
		Environment.push_back("MOXU_PROJECT_DIR=" + ProjectDir);
	}
	std::vector<char*> EnvironmentPointers;
	for (std::string& Entry : Environment)
	{
		EnvironmentPointers.push_back(Entry.data());
	}
	EnvironmentPointers.push_back(nullptr);

	std::vector<std::string> Argv = {MOXU_EXECUTABLE};
	Argv.insert(Argv.end(), Arguments.begin(), Arguments.end());
	std::vector<char*> ArgvPointers;
	for (std::string& Argument : Argv)
	{
		ArgvPointers.push_back(Argument.data());
	}
	ArgvPointers.push_back(nullptr);

	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	FRunResult Result;
	pid_t Child = 0;
	if (posix_spawn(&Child, ArgvPointers[0], &Actions, nullptr, ArgvPointers.data(), EnvironmentPointers.data()) == 0)
	{
		int Status = 0;
		waitpid(Child, &Status, 0);
		Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
	}
	posix_spawn_file_actions_destroy(&Actions);
	Result.StdOut = ReadFile(OutPath);
	Result.StdErr = ReadFile(ErrPath);
	return Result;
}
} // namespace LaunchTests
