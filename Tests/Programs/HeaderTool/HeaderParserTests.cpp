#include <gtest/gtest.h>

#include "HeaderToolTestUtils.h"

using namespace HeaderToolTest;

namespace
{
class HeaderParserSamples : public testing::Test
{
protected:
	static void SetUpTestSuite() { Headers = new std::vector<FParsedHeader>(ParseSamples()); }
	static void TearDownTestSuite()
	{
		delete Headers;
		Headers = nullptr;
	}

	static const FParsedHeader& Header(const std::string& BaseName)
	{
		for (const FParsedHeader& Candidate : *Headers)
		{
			if (Candidate.BaseName == BaseName)
			{
				return Candidate;
			}
		}
		throw std::runtime_error("no sample " + BaseName);
	}
	static const FParsedClass& Class(const std::string& BaseName, const std::string& CppName)
	{
		return FindCpp(Header(BaseName).Classes, CppName);
	}

	static std::vector<FParsedHeader>* Headers;
};

std::vector<FParsedHeader>* HeaderParserSamples::Headers = nullptr;

std::vector<std::string> Names(const std::vector<FParsedProperty>& Properties)
{
	std::vector<std::string> Result;
	for (const FParsedProperty& Property : Properties)
	{
		Result.push_back(Property.Name);
	}
	return Result;
}

// In the order the generated tables write them.
std::string Flags(const FFlagSet& Set)
{
	std::vector<std::string_view> Order = FSpecifierTable::PropertyFlagOrder();
	const std::vector<std::string_view>& ClassOrder = FSpecifierTable::ClassFlagOrder();
	Order.insert(Order.end(), ClassOrder.begin(), ClassOrder.end());
	return Set.Join(Order, "none");
}
}

TEST_F(HeaderParserSamples, WorkedExampleClass)
{
	const FParsedClass& Sample = Class("Sample", "ASample");
	EXPECT_EQ(Sample.RegisteredName(), "Sample");
	EXPECT_EQ(Sample.SuperName, "AActor");
	EXPECT_EQ(Sample.SuperModule, "Engine");
	EXPECT_EQ(Flags(Sample.Flags), "CLASS_Native | CLASS_RequiredAPI");
	EXPECT_EQ(Sample.Body.Line, 14);
	ASSERT_EQ(Sample.Interfaces.size(), 1u);
	EXPECT_EQ(Sample.Interfaces[0].ClassName, "UEngineNotified");
	EXPECT_EQ(Sample.Interfaces[0].Module, "Engine");

	EXPECT_EQ(Names(Sample.Properties), (std::vector<std::string>{"OnSampleChangedEvent", "Things", "Speed"}));
	const FParsedProperty& Things = Sample.Properties[1];
	EXPECT_EQ(Things.Type.Kind, ETypeKind::Array);
	EXPECT_EQ(Things.Type.Args[0].Kind, ETypeKind::Object);
	EXPECT_EQ(Things.Type.Args[0].RefType, "UOtherThing");
	EXPECT_EQ(Flags(Things.Flags), "CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | "
	                               "CPF_NativeAccessSpecifierPublic");
	EXPECT_EQ(Flags(Sample.Properties[2].Flags),
	          "CPF_Edit | CPF_DisableEditOnInstance | CPF_Protected | CPF_NativeAccessSpecifierProtected");
	EXPECT_EQ(Sample.Properties[0].Type.Kind, ETypeKind::MulticastDelegate);
}

TEST_F(HeaderParserSamples, FunctionKindsAndFlags)
{
	const FParsedClass& Sample = Class("Sample", "ASample");
	ASSERT_EQ(Sample.Functions.size(), 3u);
	const FParsedFunction& Toggle = Sample.Functions[0];
	EXPECT_EQ(Toggle.Kind, EFunctionKind::Native);
	EXPECT_EQ(Toggle.Flags.Join(FSpecifierTable::FunctionFlagOrder(), ""),
	          "FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms");
	ASSERT_TRUE(Toggle.ReturnValue);
	EXPECT_EQ(Flags(Toggle.ReturnValue->Flags), "CPF_Parm | CPF_OutParm | CPF_ReturnParm");

	const FParsedFunction& OnToggled = Sample.Functions[1];
	EXPECT_EQ(OnToggled.Kind, EFunctionKind::ImplementableEvent);
	EXPECT_FALSE(OnToggled.HasNativeEntry());
	EXPECT_EQ(OnToggled.Flags.Join(FSpecifierTable::FunctionFlagOrder(), ""),
	          "FUNC_Event | FUNC_Public | FUNC_BlueprintEvent");

	const FParsedFunction& Score = Sample.Functions[2];
	EXPECT_EQ(Score.Kind, EFunctionKind::NativeEvent);
	EXPECT_TRUE(Score.bConst);
	EXPECT_EQ(Score.Flags.Join(FSpecifierTable::FunctionFlagOrder(), ""),
	          "FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintEvent | FUNC_Const | FUNC_HasOutParms");
	EXPECT_EQ(Flags(Score.Params[0].Flags), "CPF_Parm | CPF_ConstParm");
	EXPECT_EQ(Score.Params[0].Type.ValueText(), "FVector");
	EXPECT_EQ(Score.Params[0].Type.Kind, ETypeKind::Struct);
}

TEST_F(HeaderParserSamples, EnumsCountOnFromExplicitValues)
{
	const FParsedEnum& Mode = FindCpp(Header("SampleTypes").Enums, "ESampleMode");
	EXPECT_TRUE(Mode.bEnumClass);
	std::vector<std::pair<std::string, int64_t>> Enumerators;
	for (const FParsedEnumerator& Enumerator : Mode.Enumerators)
	{
		Enumerators.emplace_back(Enumerator.Name, Enumerator.Value);
	}
	EXPECT_EQ(Enumerators, (std::vector<std::pair<std::string, int64_t>>{
	                           {"VE_Idle", 0}, {"VE_Busy", 3}, {"VE_Done", 4}, {"VE_Hex", 16}}));
	EXPECT_FALSE(FindCpp(Header("SampleTypes").Enums, "ESampleLegacy").bEnumClass);
}

TEST_F(HeaderParserSamples, StructsAndTheirSuper)
{
	const FParsedStruct& Hit = FindCpp(Header("SampleTypes").Structs, "FSampleHit");
	EXPECT_TRUE(Hit.bExported);
	EXPECT_EQ(Names(Hit.Properties), (std::vector<std::string>{"Time", "Location", "Actor"}));
	EXPECT_EQ(Hit.Properties[2].Type.Kind, ETypeKind::WeakObject);
	EXPECT_EQ(Hit.Properties[2].Type.RefType, "AActor");
	const FParsedStruct& WithMode = FindCpp(Header("SampleTypes").Structs, "FSampleHitWithMode");
	EXPECT_EQ(WithMode.SuperName, "FSampleHit");
	EXPECT_EQ(WithMode.Body.Word, "GENERATED_USTRUCT_BODY");
	EXPECT_EQ(WithMode.Properties[0].Type.Kind, ETypeKind::Enum);
}

TEST_F(HeaderParserSamples, AllSevenDelegateForms)
{
	const std::vector<FParsedDelegate>& Delegates = Header("SampleTypes").Delegates;
	ASSERT_EQ(Delegates.size(), 7u);
	for (size_t Index = 0; Index < Delegates.size(); ++Index)
	{
		EXPECT_EQ(Delegates[Index].Params.size(), Index) << Delegates[Index].CppName;
	}
	EXPECT_EQ(Delegates[1].Params[0].Type.Kind, ETypeKind::Class);
	const FParsedProperty& Hit = Delegates[5].Params[4];
	EXPECT_EQ(Hit.Name, "Hit");
	EXPECT_EQ(Hit.Type.DeclaredText(), "const FSampleHit&");
	EXPECT_EQ(Flags(Hit.Flags), "CPF_Parm | CPF_ConstParm");
	EXPECT_EQ(Delegates[6].Params[5].Name, "SweepResult");
	EXPECT_EQ(Delegates[6].Line, 64);
}

TEST_F(HeaderParserSamples, InterfacePairs)
{
	const FParsedClass& Strikeable = Class("SampleInterfaces", "UStrikeable");
	EXPECT_TRUE(Strikeable.bInterface);
	EXPECT_EQ(Strikeable.RegisteredName(), "Strikeable");
	EXPECT_EQ(Strikeable.NativeName, "IStrikeable");
	EXPECT_EQ(Flags(Strikeable.Flags), "CLASS_Abstract | CLASS_Interface | CLASS_Native | CLASS_MinimalAPI");
	EXPECT_EQ(Strikeable.Body.Line, 14);
	EXPECT_EQ(Strikeable.NativeBody.Line, 19);
	ASSERT_EQ(Strikeable.Functions.size(), 1u);
	EXPECT_EQ(Strikeable.Functions[0].Kind, EFunctionKind::NativeEvent);

	const FParsedClass& Alertable = Class("SampleInterfaces", "UAlertable");
	EXPECT_FALSE(Alertable.Flags.Has("CLASS_MinimalAPI"));
	EXPECT_EQ(Alertable.NativeBody.Word, "GENERATED_IINTERFACE_BODY");
	ASSERT_EQ(Alertable.Functions.size(), 2u);
	EXPECT_EQ(Alertable.Functions[0].Access, EAccess::Public); // the legacy body word leaves the class public

	const FParsedClass& Target = Class("SampleInterfaces", "ASampleTarget");
	ASSERT_EQ(Target.Interfaces.size(), 1u);
	EXPECT_EQ(Target.Interfaces[0].NativeName, "IStrikeable");
}

TEST_F(HeaderParserSamples, EngineStyleClassWords)
{
	const FParsedClass& Component = Class("SampleEngineStyle", "USampleComponent");
	EXPECT_EQ(Component.Flags.Join(FSpecifierTable::ClassFlagOrder(), ""),
	          "CLASS_Abstract | CLASS_Native | CLASS_Config | CLASS_Transient | CLASS_NotPlaceable | "
	          "CLASS_DefaultToInstanced | CLASS_RequiredAPI");
	EXPECT_EQ(Component.ConfigName, "Game");
	EXPECT_EQ(Component.Body.Word, "GENERATED_UCLASS_BODY");
	// Editor-only declarations, nested types and plain members are stepped over, not reflected.
	EXPECT_EQ(Names(Component.Properties),
	          (std::vector<std::string>{"Rate", "Shape", "Slots", "SpawnClass", "OnHit", "ProfileName", "Mode"}));
	std::vector<std::string> Functions;
	for (const FParsedFunction& Function : Component.Functions)
	{
		Functions.push_back(Function.Name);
	}
	EXPECT_EQ(Functions, (std::vector<std::string>{"SetRate", "GetRate", "HandleHit", "GatherSlots", "OnRateChanged",
	                                               "PickSlot"}));
}

TEST_F(HeaderParserSamples, EngineStylePropertyTypesAndAccess)
{
	const FParsedClass& Component = Class("SampleEngineStyle", "USampleComponent");
	const FParsedProperty& Rate = FindNamed(Component.Properties, "Rate");
	EXPECT_EQ(Flags(Rate.Flags), "CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic");
	const FParsedProperty& Shape = FindNamed(Component.Properties, "Shape");
	EXPECT_EQ(Shape.Type.DeclaredText(), "UPrimitiveComponent*");
	EXPECT_TRUE(Shape.Flags.Has("CPF_InstancedReference"));
	const FParsedProperty& Slots = FindNamed(Component.Properties, "Slots");
	EXPECT_EQ(Slots.Type.Kind, ETypeKind::Map);
	EXPECT_EQ(Slots.Type.Args[0].Kind, ETypeKind::Int);
	EXPECT_EQ(Slots.Type.Args[1].RefType, "UActorComponent");
	const FParsedProperty& SpawnClass = FindNamed(Component.Properties, "SpawnClass");
	EXPECT_EQ(SpawnClass.Type.Kind, ETypeKind::Class);
	EXPECT_EQ(SpawnClass.Type.RefType, "UActorComponent");
	const FParsedProperty& OnHit = FindNamed(Component.Properties, "OnHit");
	EXPECT_EQ(Flags(OnHit.Flags), "CPF_Edit | CPF_EditConst | CPF_BlueprintAssignable | CPF_BlueprintCallable | "
	                              "CPF_NativeAccessSpecifierPublic");
	const FParsedProperty& Mode = FindNamed(Component.Properties, "Mode");
	EXPECT_TRUE(Mode.Flags.Has("CPF_NativeAccessSpecifierPrivate"));
	EXPECT_FALSE(Mode.Flags.Has("CPF_Protected"));
}

TEST_F(HeaderParserSamples, EngineStyleFunctions)
{
	const FParsedClass& Component = Class("SampleEngineStyle", "USampleComponent");
	const FParsedFunction& SetRate = FindNamed(Component.Functions, "SetRate");
	EXPECT_TRUE(SetRate.bVirtual);
	EXPECT_FALSE(SetRate.Flags.Has("FUNC_Final"));
	const FParsedFunction& GetRate = FindNamed(Component.Functions, "GetRate");
	EXPECT_TRUE(GetRate.Flags.Has("FUNC_BlueprintPure"));
	EXPECT_TRUE(GetRate.Flags.Has("FUNC_Const"));

	const FParsedFunction& Gather = FindNamed(Component.Functions, "GatherSlots");
	ASSERT_EQ(Gather.Params.size(), 3u);
	EXPECT_EQ(Flags(Gather.Params[0].Flags), "CPF_Parm | CPF_OutParm | CPF_ReferenceParm");
	EXPECT_EQ(Flags(Gather.Params[1].Flags), "CPF_Parm | CPF_OutParm | CPF_ReferenceParm");
	EXPECT_EQ(Gather.Params[2].DefaultValue, "-1");
	EXPECT_TRUE(Gather.Flags.Has("FUNC_HasDefaults"));

	const FParsedFunction& OnRateChanged = FindNamed(Component.Functions, "OnRateChanged");
	EXPECT_EQ(OnRateChanged.Access, EAccess::Protected);
	EXPECT_TRUE(OnRateChanged.bImplementationDeclared);
	EXPECT_FALSE(FindNamed(Component.Functions, "PickSlot").bImplementationDeclared);
}

TEST_F(HeaderParserSamples, StaticLibraryFunctionWithDefaults)
{
	const FParsedClass& Library = Class("SampleEngineStyle", "USampleLibrary");
	const FParsedFunction& Print = FindNamed(Library.Functions, "PrintSample");
	EXPECT_TRUE(Print.bStatic);
	EXPECT_EQ(Print.Flags.Join(FSpecifierTable::FunctionFlagOrder(), ""),
	          "FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasDefaults");
	ASSERT_EQ(Print.Params.size(), 5u);
	EXPECT_EQ(Print.Params[0].Type.ValueText(), "const UObject*");
	EXPECT_EQ(Flags(Print.Params[0].Flags), "CPF_Parm | CPF_ConstParm");
	EXPECT_EQ(Print.Params[1].DefaultValue, "FString(TEXT(\"Hello\"))");
	EXPECT_EQ(Print.Params[3].DefaultValue, "FLinearColor(0.0, 0.66, 1.0)");
	EXPECT_EQ(Print.Params[4].DefaultValue, "2.f");

	const FParsedFunction& Pick = FindNamed(Library.Functions, "PickClass");
	EXPECT_EQ(Pick.ReturnValue->Type.Kind, ETypeKind::Class);
	EXPECT_EQ(Pick.ReturnValue->Type.RefType, "UObject");
}

TEST(HeaderParser, InterfaceNamesKeepEveryLetterAfterThePrefix)
{
	const FParsedHeader Header = ParseText("UINTERFACE(MinimalAPI)\n"
	                                       "class UIAbilityMask : public UInterface { GENERATED_BODY() };\n"
	                                       "class MOXU_API IIAbilityMask\n{\n\tGENERATED_BODY()\npublic:\n"
	                                       "\tUFUNCTION(BlueprintNativeEvent) bool React2AbilityUsed(AActor* Owner);\n"
	                                       "};\n"
	                                       "UCLASS(minimalapi)\n"
	                                       "class UAbilityThing : public UObject, public IIAbilityMask\n{\n"
	                                       "\tGENERATED_BODY()\npublic:\n"
	                                       "\tUFUNCTION(BlueprintNativeEvent) bool React2AbilityUsed(AActor* Owner);\n"
	                                       "};\n");
	const FParsedClass& Mask = FindCpp(Header.Classes, "UIAbilityMask");
	EXPECT_EQ(Mask.RegisteredName(), "IAbilityMask");
	EXPECT_EQ(Mask.NativeName, "IIAbilityMask");
	const FParsedClass& Thing = FindCpp(Header.Classes, "UAbilityThing");
	EXPECT_TRUE(Thing.Flags.Has("CLASS_MinimalAPI"));
	EXPECT_FALSE(Thing.Flags.Has("CLASS_RequiredAPI")); // not declared with MOXU_API
	ASSERT_EQ(Thing.Interfaces.size(), 1u);
	EXPECT_EQ(Thing.Interfaces[0].ClassName, "UIAbilityMask");
	// The class may declare the interface's event again as its own function.
	ASSERT_EQ(Thing.Functions.size(), 1u);
	EXPECT_EQ(Thing.Functions[0].Kind, EFunctionKind::NativeEvent);
}
