#include <gtest/gtest.h>

#include "CodeGenerator.h"
#include "GeneratedSourceWriter.h"
#include "HeaderToolTestUtils.h"

using namespace HeaderToolTest;

namespace
{
// The generated files of the samples, by name.
class GeneratedSamples : public testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		Files = new std::vector<FGeneratedFile>(FCodeGenerator(TestModule()).Generate(ParseSamples()));
	}
	static void TearDownTestSuite()
	{
		delete Files;
		Files = nullptr;
	}

	static const std::string& File(const std::string& Name)
	{
		for (const FGeneratedFile& File : *Files)
		{
			if (File.FileName == Name)
			{
				return File.Content;
			}
		}
		throw std::runtime_error("not generated: " + Name);
	}

	static std::vector<FGeneratedFile>* Files;
};

std::vector<FGeneratedFile>* GeneratedSamples::Files = nullptr;

testing::AssertionResult HasLine(const std::string& Text, const std::string& Line)
{
	if (Text.find(Line + "\n") != std::string::npos || Text.find(Line + " \\\n") != std::string::npos)
	{
		return testing::AssertionSuccess();
	}
	return testing::AssertionFailure() << "missing line: " << Line;
}

// The text between the first line that starts with Start and the next empty line.
std::string Block(const std::string& Text, const std::string& Start)
{
	const size_t Begin = Text.find("\n" + Start);
	if (Begin == std::string::npos)
	{
		return "";
	}
	const size_t End = Text.find("\n\n", Begin + 1);
	return Text.substr(Begin + 1, End == std::string::npos ? std::string::npos : End - Begin - 1);
}
}

TEST_F(GeneratedSamples, OneHeaderAndSourcePerHeaderAndOneModuleFile)
{
	ASSERT_EQ(Files->size(), 9u);
	EXPECT_EQ(Files->back().FileName, "MOXU.init.gen.cpp");
}

TEST_F(GeneratedSamples, BodyMacrosAreKeyedOnFileIdAndLine)
{
	const std::string& Header = File("Sample.generated.h");
	EXPECT_TRUE(HasLine(Header, "#define FID_Source_MOXU_Sample_h_9_DELEGATE"));
	EXPECT_TRUE(HasLine(Header, "#define FID_Source_MOXU_Sample_h_14_GENERATED_BODY"));
	EXPECT_TRUE(HasLine(Header, "#define CURRENT_FILE_ID FID_Source_MOXU_Sample_h"));
	EXPECT_TRUE(HasLine(Header, "template <> MOXU_API UEnum* StaticEnum<ESampleState>();"));
	EXPECT_TRUE(HasLine(Header, "enum class ESampleState : uint8;"));
	// A declaration spread over lines is found under each of them.
	EXPECT_TRUE(HasLine(File("SampleTypes.generated.h"),
	                    "#define FID_Source_MOXU_SampleTypes_h_65_DELEGATE FID_Source_MOXU_SampleTypes_h_64_DELEGATE"));
}

TEST_F(GeneratedSamples, ClassBodyDeclaresRecordsEntriesAndImplementations)
{
	const std::string& Header = File("Sample.generated.h");
	EXPECT_TRUE(HasLine(Header, "\tstruct Sample_eventScore_Parms { FVector Where; int32 ReturnValue; };"));
	EXPECT_TRUE(HasLine(Header, "\ttypedef AActor Super;"));
	EXPECT_TRUE(HasLine(Header, "\tstatic void execToggle(UObject* Context, void* Parms);"));
	EXPECT_EQ(Header.find("execOnToggled"), std::string::npos); // content-only events have no native entry
	EXPECT_TRUE(HasLine(Header, "\tvirtual int32 Score_Implementation(const FVector& Where) const;"));
	EXPECT_TRUE(
	    HasLine(Header, "\tvirtual UObject* _getUObject() const override { return const_cast<ASample*>(this); }"));

	const std::string& Engine = File("SampleEngineStyle.generated.h");
	EXPECT_TRUE(HasLine(Engine, "\tUSampleComponent(const FObjectInitializer& ObjectInitializer);"));
	// The header declares OnRateChanged_Implementation itself.
	EXPECT_EQ(Engine.find("virtual void OnRateChanged_Implementation"), std::string::npos);
}

TEST_F(GeneratedSamples, NativeEntriesAndEventStubs)
{
	const std::string& Source = File("Sample.gen.cpp");
	EXPECT_TRUE(HasLine(Source, "static const FName NAME_ASample_OnToggled(TEXT(\"OnToggled\"));"));
	EXPECT_TRUE(HasLine(Source, "\tP.ReturnValue = static_cast<ThisClass*>(Context)->Score_Implementation(P.Where);"));
	EXPECT_EQ(Block(Source, "int32 ASample::Score("), "int32 ASample::Score(const FVector& Where) const\n"
	                                                  "{\n"
	                                                  "\tSample_eventScore_Parms Parms{};\n"
	                                                  "\tParms.Where = Where;\n"
	                                                  "\tconst_cast<ASample*>(this)->ProcessEvent(FindFunctionChecked("
	                                                  "NAME_ASample_Score), &Parms);\n"
	                                                  "\treturn Parms.ReturnValue;\n"
	                                                  "}");

	const std::string& Engine = File("SampleEngineStyle.gen.cpp");
	EXPECT_TRUE(HasLine(Engine, "void USampleLibrary::execPrintSample(UObject*, void* Parms)"));
	EXPECT_TRUE(HasLine(Engine, "\tThisClass::PrintSample(P.WorldContextObject, P.InString, P.bPrintToScreen, "
	                            "P.TextColor, P.Duration);"));
	// What a native call writes to an out parameter reaches the caller.
	EXPECT_TRUE(HasLine(Engine, "\tstatic_cast<ThisClass*>(Context)->GatherSlots(P.OutSlots, P.Names, P.Mask);"));
}

TEST_F(GeneratedSamples, RegistrationTables)
{
	const std::string& Source = File("Sample.gen.cpp");
	EXPECT_TRUE(HasLine(Source, "ENGINE_API UClass* Z_Construct_UClass_AActor();"));
	EXPECT_TRUE(HasLine(Source, "ENGINE_API UClass* Z_Construct_UClass_UEngineNotified_NoRegister();"));
	EXPECT_TRUE(HasLine(Source, "void EmptyLinkFunctionForGeneratedCodeSample() {}"));
	EXPECT_TRUE(HasLine(Source, "\t{\"ESampleState::VE_On\", 1},"));
	EXPECT_TRUE(HasLine(
	    Source, "\t{&Z_Construct_UClass_UEngineNotified_NoRegister, VTABLE_OFFSET(ASample, IEngineNotified), false},"));
	EXPECT_TRUE(
	    HasLine(Source, "\tEClassFlags(CLASS_Native | CLASS_RequiredAPI), nullptr /* config name: inherit */,"));
	EXPECT_TRUE(HasLine(Source,
	                    "\t{\"Things\", EPropertyKind::Array, CPF_Edit | CPF_BlueprintVisible | "
	                    "CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic, STRUCT_OFFSET(ASample, Things),"));
	EXPECT_TRUE(HasLine(Source,
	                    "\t\tUE_PROPERTY_OPS(TArray<UOtherThing*>), \"TArray<UOtherThing*>\", nullptr, nullptr, "
	                    "nullptr, nullptr, &Things_Inner, nullptr},"));
	EXPECT_TRUE(
	    HasLine(Source, "\t{\"OnToggled\", FUNC_Event | FUNC_Public | FUNC_BlueprintEvent, OnToggled_Params, 1,"));
	EXPECT_NE(Source.find("static FCompiledInDefer Z_CompiledInDefer_UClass_ASample(&Z_Construct_UClass_ASample, "
	                      "\"/Script/MOXU\", \"ASample\", uint32(sizeof(ASample)), 0x"),
	          std::string::npos);

	const std::string& Types = File("SampleTypes.gen.cpp");
	EXPECT_TRUE(HasLine(Types, "template <> MOXU_API UScriptStruct* StaticStruct<FSampleHit>() { return "
	                           "Z_Construct_UScriptStruct_FSampleHit(); }"));
	EXPECT_NE(Types.find("\"FSampleHitWithMode\", \"/Script/MOXU\", &StaticStruct<FSampleHit>"), std::string::npos);
	EXPECT_TRUE(HasLine(Types, "static const FFunctionParams Z_OnSampleNothing_FuncParams = {"
	                           "\"OnSampleNothing__DelegateSignature\", FUNC_Public | FUNC_Delegate | "
	                           "FUNC_MulticastDelegate, nullptr, 0,"));
	EXPECT_TRUE(HasLine(Types, "\t{\"SL_Second\", 1},")); // a plain enum registers bare names
}

TEST_F(GeneratedSamples, InterfaceDispatch)
{
	const std::string& Header = File("SampleInterfaces.generated.h");
	const std::string NativeBody = Block(Header, "#define FID_Source_MOXU_SampleInterfaces_h_19_GENERATED_BODY");
	EXPECT_TRUE(HasLine(NativeBody, "\tvirtual bool Strike_Implementation(ASampleTarget* Striker, const FSampleHit& "
	                                "Hit, float Strength) = 0;"));
	// Virtual slots: the event body first, then the destructor, then the accessor.
	EXPECT_LT(NativeBody.find("Strike_Implementation"), NativeBody.find("~IStrikeable"));
	EXPECT_LT(NativeBody.find("~IStrikeable"), NativeBody.find("_getUObject"));
	EXPECT_TRUE(HasLine(Header,
	                    "\tUStrikeable(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) "
	                    ": Super(ObjectInitializer) {}"));
	EXPECT_TRUE(HasLine(Header, "\tstatic int32 Execute_CountAlerts(const UObject* O);"));

	const std::string& Source = File("SampleInterfaces.gen.cpp");
	EXPECT_TRUE(HasLine(Source, "\tcheck(O != NULL);"));
	EXPECT_TRUE(HasLine(Source, "\tcheck(O->GetClass()->ImplementsInterface(UStrikeable::StaticClass()));"));
	EXPECT_TRUE(HasLine(Source, "\tcheck(0 && \"Do not directly call Event functions in Interfaces. Call "
	                            "Execute_Strike instead.\");"));
	EXPECT_TRUE(HasLine(Source, "\t\treturn I->Strike_Implementation(Striker, Hit, Strength);"));
	// Without a native body, nothing answers when content does not implement the event.
	EXPECT_EQ(Block(Source, "int32 IAlertable::Execute_CountAlerts("),
	          "int32 IAlertable::Execute_CountAlerts(const UObject* O)\n"
	          "{\n"
	          "\tcheck(O != NULL);\n"
	          "\tcheck(O->GetClass()->ImplementsInterface(UAlertable::StaticClass()));\n"
	          "\tAlertable_eventCountAlerts_Parms Parms{};\n"
	          "\tUFunction* const Func = O->FindFunction(NAME_UAlertable_CountAlerts);\n"
	          "\tif (Func)\n"
	          "\t{\n"
	          "\t\tconst_cast<UObject*>(O)->ProcessEvent(Func, &Parms);\n"
	          "\t}\n"
	          "\treturn Parms.ReturnValue;\n"
	          "}");
	EXPECT_TRUE(HasLine(Source, "\t{\"Strike\", FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintCallable | "
	                            "FUNC_BlueprintEvent | FUNC_HasOutParms, Strike_Params, 4,"));
	EXPECT_TRUE(HasLine(Source,
	                    "\t\tint32(sizeof(IStrikeable::Strikeable_eventStrike_Parms)), "
	                    "int32(alignof(IStrikeable::Strikeable_eventStrike_Parms)), &IStrikeable::execStrike},"));
}

TEST_F(GeneratedSamples, ModuleFileListsSignaturesAndLinkFunctions)
{
	const std::string& Module = File("MOXU.init.gen.cpp");
	EXPECT_TRUE(HasLine(Module, "static const FPackageParams Z_PackageParams = {\"/Script/MOXU\", PKG_CompiledIn, "
	                            "Z_Signatures, 8};"));
	EXPECT_TRUE(HasLine(Module, "\t&Z_Construct_UDelegateFunction_MOXU_OnSampleOverlap__DelegateSignature,"));
	EXPECT_TRUE(HasLine(Module, "void EmptyLinkFunctionForGeneratedCodeMOXU()"));
	for (const char* Base : {"Sample", "SampleTypes", "SampleInterfaces", "SampleEngineStyle"})
	{
		EXPECT_TRUE(HasLine(Module, std::string("\tEmptyLinkFunctionForGeneratedCode") + Base + "();"));
	}
}

TEST(CodeGenerator, OutputIsDeterministicAndTheHashFollowsTheBody)
{
	const std::string Source = "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n"
	                           "\tUFUNCTION() void Go();\n};\n";
	const auto Generate = [](const std::string& Text)
	{
		return FCodeGenerator(TestModule()).Generate({ParseText(Text)});
	};
	const std::vector<FGeneratedFile> First = Generate(Source);
	const std::vector<FGeneratedFile> Second = Generate(Source);
	ASSERT_EQ(First.size(), Second.size());
	for (size_t Index = 0; Index < First.size(); ++Index)
	{
		EXPECT_EQ(First[Index].Content, Second[Index].Content);
	}
	const auto HashLine = [](const std::string& Text)
	{
		return Text.substr(Text.find("0x"), 11);
	};
	const std::string Moved = Generate("// moved down a line\n" + Source).at(1).Content; // same body
	EXPECT_EQ(HashLine(First[1].Content), HashLine(Moved));
	const std::string Other =
	    Generate("UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION() void Stop();\n};\n")
	        .at(1)
	        .Content;
	EXPECT_NE(HashLine(First[1].Content), HashLine(Other));
	EXPECT_EQ(FGeneratedSourceWriter::Hash({}), 2166136261u); // FNV-1a offset basis
}
