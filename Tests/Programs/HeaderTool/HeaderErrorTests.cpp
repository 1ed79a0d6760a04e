#include <gtest/gtest.h>

#include "HeaderToolTestUtils.h"

using namespace HeaderToolTest;

namespace
{
struct FErrorCase
{
	const char* What;
	const char* Source;
	const char* Expected; // the whole first line of the message
};

const char* const ClassStart = "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n";

std::string InClass(const std::string& Members)
{
	return ClassStart + Members + "};\n";
}

const FErrorCase Cases[] = {
    {"unknown class specifier", "UCLASS(Blueprintable, Bogus)\nclass UThing : public UObject { GENERATED_BODY() };",
     "Test.h(1): error: unknown class specifier 'Bogus'"},
    {"unknown property specifier",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UPROPERTY(EditAnywhere,\n\tShiny) float Speed;\n};",
     "Test.h(4): error: unknown property specifier 'Shiny'"},
    {"unknown function specifier",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UFUNCTION(Magic) void Go();\n};",
     "Test.h(3): error: unknown function specifier 'Magic'"},
    {"bitfield property",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\nUPROPERTY()\nuint8 bFlag : 1;\n};",
     "Test.h(4): error: bitfield property 'bFlag' is not supported; declare it as bool"},
    {"unterminated class", "UCLASS()\nclass UThing : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY() float A;\n",
     "Test.h(2): error: unterminated definition of 'UThing': missing '}'"},
    {"missing generated body", "\nUCLASS()\nclass UThing : public UObject\n{\n\tUPROPERTY() float A;\n};",
     "Test.h(3): error: 'UThing' has no GENERATED_BODY()"},
    {"unknown property type",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UPROPERTY() FMystery Value;\n};",
     "Test.h(3): error: unknown type 'FMystery' (not a reflected type of this module or of the modules it "
     "depends on)"},
    {"pointer to unknown class",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UPROPERTY() UMissing* Value;\n};",
     "Test.h(3): error: 'UMissing*' is not a pointer to a known reflected class"},
    {"TEnumAsByte",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UPROPERTY() TEnumAsByte<ECollisionKind> Kind;\n};",
     "Test.h(3): error: type 'TEnumAsByte' is not supported; use an enum class with the underlying type uint8"},
    {"TSet", "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\nUPROPERTY() TSet<int32> Ids;\n};",
     "Test.h(3): error: type 'TSet' is not supported; use TArray or TMap"},
    {"nested container",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UPROPERTY() TArray<TArray<int32>> Grid;\n};",
     "Test.h(3): error: 'TArray<TArray<int32>>': containers of containers or delegates are not supported"},
    {"single-cast dynamic delegate", "\nDECLARE_DYNAMIC_DELEGATE_OneParam(FOnDone, int32, Code);",
     "Test.h(2): error: 'DECLARE_DYNAMIC_DELEGATE_OneParam' is not supported; use "
     "DECLARE_DYNAMIC_MULTICAST_DELEGATE with up to six parameters"},
    {"delegate with a missing name", "DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnTwo, int32, A, float);",
     "Test.h(1): error: 'DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams' takes a delegate name and 2 type and name "
     "pairs"},
    {"replication", "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\nUPROPERTY(Replicated) float A;\n};",
     "Test.h(3): error: property specifier 'Replicated' is not supported"},
    {"remote function",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UFUNCTION(Server, Reliable) void Go();\n};",
     "Test.h(3): error: function specifier 'Server' is not supported"},
    {"Within", "UCLASS(Within = Outer)\nclass UThing : public UObject { GENERATED_BODY() };",
     "Test.h(1): error: class specifier 'Within' is not supported"},
    {"property outside a class", "struct FPlain\n{\n\tUPROPERTY() float A;\n};",
     "Test.h(3): error: 'UPROPERTY' outside a reflected class or struct"},
    {"function in a struct", "USTRUCT() struct FThing {\nGENERATED_BODY()\nUFUNCTION() void Go();\n};",
     "Test.h(3): error: UFUNCTION is not allowed in struct 'FThing'"},
    {"static event",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UFUNCTION(BlueprintImplementableEvent) static void Go();\n};",
     "Test.h(3): error: Blueprint event 'Go' cannot be static"},
    {"overloaded function",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UFUNCTION() void Go();\nUFUNCTION() void Go(int32 Speed);\n};",
     "Test.h(4): error: 'Go' is declared twice in 'UThing' (reflected members cannot be overloaded)"},
    {"parameter without a name",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UFUNCTION() void Go(int32);\n};",
     "Test.h(3): error: parameter 'int32' needs a name"},
    {"enum without uint8", "UENUM()\nenum class EState { A, B };",
     "Test.h(2): error: UENUM 'EState' must declare its underlying type, as in 'enum class EState : uint8'"},
    {"enumerator value", "UENUM()\nenum class EState : uint8 { A = 1 << 2 };",
     "Test.h(2): error: the value of enumerator 'A' must be an integer literal"},
    {"interface without native class", "UINTERFACE()\nclass UFlyer : public UInterface { GENERATED_BODY() };",
     "Test.h(2): error: interface 'UFlyer' needs its native class 'IFlyer' in the same header"},
    {"interface function that is no event",
     "UINTERFACE() class UFlyer : public UInterface { GENERATED_BODY() };\n"
     "class IFlyer\n{\n\tGENERATED_BODY()\npublic:\n"
     "\tUFUNCTION(BlueprintCallable) virtual void Fly() = 0;\n};",
     "Test.h(6): error: function 'Fly' of interface 'IFlyer' must be a BlueprintImplementableEvent or "
     "BlueprintNativeEvent"},
    {"conflicting edit words",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UPROPERTY(EditAnywhere, VisibleAnywhere) float A;\n};",
     "Test.h(3): error: 'VisibleAnywhere' conflicts with 'EditAnywhere'"},
    {"assignable plain property",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UPROPERTY(BlueprintAssignable) float A;\n};",
     "Test.h(3): error: BlueprintAssignable is only valid on a multicast delegate property ('A' is not one)"},
    {"unknown super class", "UCLASS()\nclass UThing : public UNowhere { GENERATED_BODY() };",
     "Test.h(2): error: unknown super class 'UNowhere' of 'UThing'"},
    {"delegate inside a class",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInside);\n};",
     "Test.h(3): error: declare dynamic delegates at file scope, not inside 'UThing'"},
    {"property after a macro without semicolon",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "struct FInner { UPROPERTY() int32 X; };\n};",
     "Test.h(3): error: 'UPROPERTY' inside a nested declaration that is not reflected"},
    {"body word of another kind", "USTRUCT()\nstruct FThing\n{\n\tGENERATED_UCLASS_BODY()\n};",
     "Test.h(4): error: 'GENERATED_UCLASS_BODY' in 'FThing'; use GENERATED_BODY() or GENERATED_USTRUCT_BODY()"},
    {"class name without prefix", "UCLASS()\nclass Thing : public UObject { GENERATED_BODY() };",
     "Test.h(2): error: UCLASS name 'Thing' must start with U or A"},
    {"multicast delegate parameter",
     "UCLASS() class UThing : public UObject {\nGENERATED_BODY()\n"
     "UFUNCTION() void Bind(FOnEngineTick Tick);\n};",
     "Test.h(3): error: multicast delegate 'FOnEngineTick' can only be a property"},
};

void PrintTo(const FErrorCase& Case, std::ostream* Stream)
{
	*Stream << Case.What;
}

class HeaderErrors : public testing::TestWithParam<FErrorCase>
{
};
}

TEST_P(HeaderErrors, NamesFileLineAndProblem)
{
	const std::string Message = ErrorOf(GetParam().Source);
	EXPECT_EQ(Message.substr(0, Message.find('\n')), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(HeaderTool, HeaderErrors, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FErrorCase>& Info)
                         {
	                         std::string Name;
	                         for (const char C : std::string(Info.param.What))
	                         {
		                         Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
	                         }
	                         return Name;
                         });

TEST(HeaderErrorsInContext, AcceptedConstructsNeedNoEngineWordsBeyondTheirOwn)
{
	// Inline bodies, defaults with commas and brackets, and plain members around reflected ones.
	EXPECT_EQ(ErrorOf(InClass("\tint32 Plain = 3; float Other{2.f};\n"
	                          "\tUFUNCTION() void Go(FString S = FString(TEXT(\"a, b\")), int32 N = (1 + 2)) {}\n"
	                          "\tvoid Helper() const { if (Plain > 1) { return; } }\n"
	                          "\tUPROPERTY() TMap<FName, int32> Counts;\n")),
	          "");
}
