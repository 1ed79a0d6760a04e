#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "HeaderTool.h"
#include "HeaderToolTestUtils.h"
#include "OutputFileWriter.h"

using namespace HeaderToolTest;
namespace fs = std::filesystem;

namespace
{
const char* const ThingHeader = "#pragma once\n"
                                "#include \"Thing.generated.h\"\n"
                                "UCLASS()\n"
                                "class MOXU_API AThing : public AActor\n"
                                "{\n"
                                "\tGENERATED_BODY()\n"
                                "public:\n"
                                "\tUPROPERTY(EditAnywhere) float Speed;\n"
                                "};\n";

// A project folder of its own per test, with an engine types file beside it.
class HeaderToolRun : public testing::Test
{
protected:
	void SetUp() override
	{
		const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
		Root = fs::temp_directory_path() / ("HeaderToolRun_" + std::string(Info->name()) + "_" +
		                                    std::to_string(static_cast<long long>(::getpid())));
		fs::remove_all(Root);
		fs::create_directories(Root / "Source/MOXU");
		Write("Engine.types", EngineTypes());
	}
	void TearDown() override { fs::remove_all(Root); }

	void Write(const std::string& Relative, const std::string& Text) const
	{
		fs::create_directories((Root / Relative).parent_path());
		std::ofstream(Root / Relative, std::ios::binary) << Text;
	}
	std::string Read(const std::string& Relative) const
	{
		std::string Text;
		FOutputFileWriter::ReadFile((Root / Relative).string(), Text);
		return Text;
	}

	// Runs over the given headers (relative to the project); returns the exit code.
	int32_t Run(const std::vector<std::string>& Headers)
	{
		std::vector<std::string> Args = {"--module",    "MOXU",
		                                 "--package",   "/Script/MOXU",
		                                 "--output",    (Root / "Out").string(),
		                                 "--types-out", (Root / "Out/MOXU.types").string(),
		                                 "--types",     (Root / "Engine.types").string(),
		                                 "--root",      Root.string()};
		for (const std::string& Header : Headers)
		{
			Args.push_back((Root / Header).string());
		}
		std::ostringstream Stream;
		const int32_t Code = FHeaderTool(FHeaderToolCommandLine::Parse(Args)).Run(Stream);
		Errors = Stream.str();
		return Code;
	}

	fs::path Root;
	std::string Errors;
};
}

TEST_F(HeaderToolRun, WritesEveryOutputAndATypesFileLaterRunsCanRead)
{
	Write("Source/MOXU/Thing.h", ThingHeader);
	ASSERT_EQ(Run({"Source/MOXU/Thing.h"}), 0) << Errors;
	EXPECT_NE(Read("Out/Thing.generated.h").find("#define FID_Source_MOXU_Thing_h_6_GENERATED_BODY"),
	          std::string::npos);
	EXPECT_NE(Read("Out/Thing.gen.cpp").find("#include \"Thing.h\""), std::string::npos);
	EXPECT_NE(Read("Out/MOXU.init.gen.cpp").find("EmptyLinkFunctionForGeneratedCodeThing();"), std::string::npos);

	FTypeManifest Types;
	Types.LoadFile((Root / "Out/MOXU.types").string());
	const FKnownType* Thing = Types.Find("AThing");
	ASSERT_NE(Thing, nullptr);
	EXPECT_EQ(Thing->Module, "MOXU");
	EXPECT_EQ(Thing->Kind, EKnownTypeKind::Class);
}

TEST_F(HeaderToolRun, UnchangedOutputsAreNotRewritten)
{
	Write("Source/MOXU/Thing.h", ThingHeader);
	ASSERT_EQ(Run({"Source/MOXU/Thing.h"}), 0) << Errors;
	const fs::path Generated = Root / "Out/Thing.gen.cpp";
	const fs::file_time_type Old = fs::last_write_time(Generated) - std::chrono::hours(1);
	fs::last_write_time(Generated, Old);

	ASSERT_EQ(Run({"Source/MOXU/Thing.h"}), 0) << Errors;
	EXPECT_EQ(fs::last_write_time(Generated), Old);

	Write("Source/MOXU/Thing.h", std::string(ThingHeader) + "// edited\n");
	ASSERT_EQ(Run({"Source/MOXU/Thing.h"}), 0) << Errors;
	EXPECT_EQ(fs::last_write_time(Generated), Old); // the generated text did not change
	for (const fs::directory_entry& Entry : fs::directory_iterator(Root / "Out"))
	{
		EXPECT_NE(Entry.path().extension(), ".tmp");
	}
}

TEST_F(HeaderToolRun, AnErrorInAnyHeaderWritesNothingAndNamesEachFailingHeader)
{
	Write("Source/MOXU/Thing.h", ThingHeader);
	Write("Source/MOXU/Broken.h", "UCLASS()\nclass UBroken : public UObject\n{\n\tGENERATED_BODY()\n"
	                              "\tUPROPERTY() uint8 bFlag : 1;\n};\n");
	Write("Source/MOXU/Worse.h", "USTRUCT()\nstruct FWorse\n{\n};\n");
	EXPECT_EQ(Run({"Source/MOXU/Thing.h", "Source/MOXU/Broken.h", "Source/MOXU/Worse.h"}), 1);
	EXPECT_FALSE(fs::exists(Root / "Out"));
	EXPECT_NE(Errors.find((Root / "Source/MOXU/Broken.h").string() + "(5): error: bitfield property 'bFlag'"),
	          std::string::npos)
	    << Errors;
	EXPECT_NE(Errors.find((Root / "Source/MOXU/Worse.h").string() + "(2): error: 'FWorse' has no GENERATED_BODY()"),
	          std::string::npos)
	    << Errors;
}

TEST_F(HeaderToolRun, ModuleTypesAreKnownAcrossItsHeaders)
{
	Write("Source/MOXU/Thing.h", ThingHeader);
	Write("Source/MOXU/User.h", "UCLASS()\nclass MOXU_API AUser : public AThing\n{\n\tGENERATED_BODY()\n"
	                            "\tUPROPERTY() TArray<AThing*> Things;\n};\n");
	ASSERT_EQ(Run({"Source/MOXU/User.h", "Source/MOXU/Thing.h"}), 0) << Errors;
	EXPECT_NE(Read("Out/User.gen.cpp").find("MOXU_API UClass* Z_Construct_UClass_AThing();"), std::string::npos);
}

TEST_F(HeaderToolRun, IncludePathFollowsTheModuleLayout)
{
	Write("Engine/Source/Runtime/Thing/Public/Things/Thing.h", ThingHeader);
	Write("Source/MOXU/CMakeLists.txt", "");
	Write("Source/MOXU/Sub/Other.h", "UCLASS()\nclass UOther : public UObject { GENERATED_BODY() };\n");
	ASSERT_EQ(Run({"Engine/Source/Runtime/Thing/Public/Things/Thing.h", "Source/MOXU/Sub/Other.h"}), 0) << Errors;
	EXPECT_NE(Read("Out/Thing.gen.cpp").find("#include \"Things/Thing.h\""), std::string::npos);
	EXPECT_NE(Read("Out/Thing.generated.h").find("FID_Engine_Source_Runtime_Thing_Public_Things_Thing_h"),
	          std::string::npos);
	EXPECT_NE(Read("Out/Other.gen.cpp").find("#include \"Sub/Other.h\""), std::string::npos);
}

TEST_F(HeaderToolRun, RefusesHeadersThatCannotBeGeneratedSideBySide)
{
	Write("Source/MOXU/Thing.h", ThingHeader);
	Write("Source/MOXU/Other/Thing.h", "UCLASS()\nclass UThing2 : public UObject { GENERATED_BODY() };\n");
	EXPECT_EQ(Run({"Source/MOXU/Thing.h", "Source/MOXU/Other/Thing.h"}), 1);
	EXPECT_NE(Errors.find("another reflected header of the module has the same name"), std::string::npos) << Errors;

	Write("Source/MOXU/Twice.h", "UCLASS()\nclass AThing : public AActor { GENERATED_BODY() };\n");
	EXPECT_EQ(Run({"Source/MOXU/Thing.h", "Source/MOXU/Twice.h"}), 1);
	EXPECT_NE(Errors.find("Twice.h(2): error: 'AThing' is already declared by module MOXU"), std::string::npos)
	    << Errors;
	EXPECT_FALSE(fs::exists(Root / "Out"));
}

TEST_F(HeaderToolRun, MalformedTypesFileIsAnErrorAtItsLine)
{
	Write("Source/MOXU/Thing.h", ThingHeader);
	Write("Engine.types", "module Engine\nclass AActor\nwidget UFoo\n");
	EXPECT_EQ(Run({"Source/MOXU/Thing.h"}), 1);
	EXPECT_NE(Errors.find("Engine.types(3): error: malformed type line"), std::string::npos) << Errors;
}

TEST(HeaderToolCommandLine, ReadsOptionsAndRefusesIncompleteOnes)
{
	const FHeaderToolCommandLine Line = FHeaderToolCommandLine::Parse(
	    {"--module", "MOXU", "--package", "/Script/MOXU", "--output", "Out", "--types-out", "Out/MOXU.types", "--types",
	     "A.types", "--types", "B.types", "A.h", "B.h"});
	EXPECT_EQ(Line.TypesIn, (std::vector<std::string>{"A.types", "B.types"}));
	EXPECT_EQ(Line.Headers, (std::vector<std::string>{"A.h", "B.h"}));
	EXPECT_EQ(Line.Root, ".");

	const auto MessageOf = [](const std::vector<std::string>& Args)
	{
		try
		{
			FHeaderToolCommandLine::Parse(Args);
		}
		catch (const FHeaderToolError& Error)
		{
			return std::string(Error.what()).substr(0, std::string(Error.what()).find('\n'));
		}
		return std::string();
	};
	EXPECT_EQ(MessageOf({"--module", "MOXU", "A.h"}), "HeaderTool: error: missing --package");
	EXPECT_EQ(MessageOf({"--module"}), "HeaderTool: error: option --module needs a value");
	EXPECT_EQ(MessageOf({"--colour", "red"}), "HeaderTool: error: unknown option --colour");
}
