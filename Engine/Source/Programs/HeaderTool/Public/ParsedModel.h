#pragma once

// What FHeaderParser reads from a reflected header: plain data, filled by the parser (syntax and
// specifier flags) and completed by FTypeResolver (the kind of every type and the module that
// declares each type referred to).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An ordered set of flag names (CPF_*, FUNC_*, CLASS_*), written as the runtime spells them.
class FFlagSet
{
public:
	void Add(std::string_view Flag);
	bool Has(std::string_view Flag) const;
	bool IsEmpty() const { return Flags.empty(); }
	const std::vector<std::string>& GetFlags() const { return Flags; }

	// "A | B" in the order of CanonicalOrder (unknown names last); EmptyText when empty.
	std::string Join(const std::vector<std::string_view>& CanonicalOrder, std::string_view EmptyText) const;

private:
	std::vector<std::string> Flags;
};

enum class EAccess : uint8_t
{
	Public,
	Protected,
	Private,
};

enum class ETypeKind : uint8_t
{
	Unresolved,
	Bool,
	Byte,
	Int,
	Float,
	Name,
	Str,
	Enum,
	Struct,
	Object,
	Class,
	WeakObject,
	Array,
	Map,
	MulticastDelegate,
};

// A C++ type as a header writes it: `[const] Name[<Args>][*][&]`.
struct FParsedType
{
	std::string Name;
	std::vector<FParsedType> Args;
	bool bConst = false; // of the value, or of what a pointer points to
	bool bPointer = false;
	bool bReference = false;

	ETypeKind Kind = ETypeKind::Unresolved;
	std::string RefType;   // the class, struct, enum or delegate that the type names
	std::string RefModule; // the module that declares RefType

	// "const FVector&", "TMap<int32, UThing*>".
	std::string DeclaredText() const;
	// The type of a parameter record member: reference and top-level const dropped; a pointer
	// keeps the const of what it points to ("const UObject*").
	std::string ValueText() const;
	bool IsNonConstReference() const { return bReference && !bConst; }
};

// A property, a parameter or a ReturnValue.
struct FParsedProperty
{
	std::string Name;
	FParsedType Type;
	int32_t Line = 0;
	FFlagSet Flags;
	std::string DefaultValue; // parameters only, as written
};

enum class EFunctionKind : uint8_t
{
	Native,
	ImplementableEvent, // BlueprintImplementableEvent: no native body
	NativeEvent,        // BlueprintNativeEvent: native body in Name_Implementation
};

struct FParsedFunction
{
	std::string Name;
	int32_t Line = 0;
	EAccess Access = EAccess::Public;
	EFunctionKind Kind = EFunctionKind::Native;
	std::vector<FParsedProperty> Params;
	std::optional<FParsedProperty> ReturnValue;
	bool bStatic = false;
	bool bVirtual = false;
	bool bConst = false;     // a const member function
	bool bConstWord = false; // the Const specifier
	bool bBlueprintCallable = false;
	bool bBlueprintPure = false;
	bool bImplementationDeclared = false; // the class body declares Name_Implementation itself
	FFlagSet Flags;

	bool IsEvent() const { return Kind != EFunctionKind::Native; }
	bool HasNativeEntry() const { return Kind != EFunctionKind::ImplementableEvent; }
	bool HasRecord() const { return !Params.empty() || ReturnValue.has_value(); }
	// Parameters in order, then ReturnValue.
	std::vector<const FParsedProperty*> RecordMembers() const;
};

// Which word opened a generated body, where, and the access it leaves behind.
struct FGeneratedBody
{
	int32_t Line = 0;
	int32_t EndLine = 0; // of the closing parenthesis
	std::string Word;    // GENERATED_BODY, GENERATED_UCLASS_BODY, ...
	EAccess AccessBefore = EAccess::Private;
	EAccess AccessAfter = EAccess::Private;
};

struct FInterfaceRef
{
	std::string ClassName;  // UPunchable
	std::string NativeName; // IPunchable
	std::string Module;
};

struct FParsedClass
{
	std::string CppName;
	int32_t Line = 0;
	bool bInterface = false;
	bool bExported = false; // declared with the module's export macro
	std::string SuperName;  // first base; empty only for a root class
	std::string SuperModule;
	std::vector<std::string> BaseNames;    // every base after the first, as written
	std::vector<FInterfaceRef> Interfaces; // bases that are native sides of known interfaces
	FFlagSet Flags;
	std::string ConfigName; // empty: inherited
	std::vector<FParsedProperty> Properties;
	std::vector<FParsedFunction> Functions; // of an interface: those of its native side
	FGeneratedBody Body;

	// Interfaces only: the native side (IPunchable).
	std::string NativeName;
	int32_t NativeLine = 0;
	FGeneratedBody NativeBody;

	std::string RegisteredName() const { return CppName.substr(1); }
};

struct FParsedStruct
{
	std::string CppName;
	int32_t Line = 0;
	bool bExported = false;
	std::string SuperName;
	std::vector<FParsedProperty> Properties;
	FGeneratedBody Body;

	std::string RegisteredName() const { return CppName.substr(1); }
};

struct FParsedEnumerator
{
	std::string Name;
	int64_t Value = 0;
};

struct FParsedEnum
{
	std::string CppName;
	int32_t Line = 0;
	bool bEnumClass = true;
	std::vector<FParsedEnumerator> Enumerators;
};

struct FParsedDelegate
{
	std::string CppName; // FOnThing
	int32_t Line = 0;
	int32_t EndLine = 0; // of the closing parenthesis
	std::vector<FParsedProperty> Params;

	std::string RegisteredName() const { return CppName.substr(1); }
};

struct FParsedHeader
{
	std::string FilePath;     // as given on the command line, for messages
	std::string RelativePath; // to the project root, for the file id
	std::string IncludePath;  // what the gen.cpp includes
	std::string BaseName;     // "Sample" for Sample.h
	std::vector<FParsedClass> Classes;
	std::vector<FParsedStruct> Structs;
	std::vector<FParsedEnum> Enums;
	std::vector<FParsedDelegate> Delegates;
};

// The module that a run generates for.
struct FModuleInfo
{
	std::string Name;        // MOXU
	std::string PackageName; // /Script/MOXU

	std::string ApiMacro() const;
};
