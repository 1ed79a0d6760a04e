#include "SpecifierTable.h"

#include <algorithm>
#include <cctype>

#include "HeaderToolError.h"

namespace
{
struct FWordFlags
{
	std::string_view Word;
	std::vector<std::string_view> Flags;
};

using FWordList = std::vector<std::string_view>;

const FWordFlags* FindWord(const std::vector<FWordFlags>& Table, std::string_view Word)
{
	for (const FWordFlags& Entry : Table)
	{
		if (FSpecifierTable::EqualsNoCase(Entry.Word, Word))
		{
			return &Entry;
		}
	}
	return nullptr;
}

bool IsListed(const FWordList& Words, std::string_view Word)
{
	return std::any_of(Words.begin(), Words.end(),
	                   [Word](std::string_view Listed) { return FSpecifierTable::EqualsNoCase(Listed, Word); });
}

[[noreturn]] void Refuse(const FSpecifier& Specifier, const std::string& File, const std::string& Message)
{
	throw FHeaderToolError(File, Specifier.Line, Message);
}

void RequireNoValue(const FSpecifier& Specifier, const std::string& File)
{
	if (Specifier.bHasValue)
	{
		Refuse(Specifier, File, "specifier '" + Specifier.Key + "' takes no value");
	}
}

// Shared handling: metadata words are dropped, refused words name why, anything else unknown.
// Returns the flag entry of a flag word.
const FWordFlags* Classify(const FSpecifier& Specifier, const std::vector<FWordFlags>& FlagWords,
                           const FWordList& MetadataWords, const FWordList& UnsupportedWords, std::string_view What,
                           const std::string& File)
{
	if (const FWordFlags* Entry = FindWord(FlagWords, Specifier.Key))
	{
		RequireNoValue(Specifier, File);
		return Entry;
	}
	if (IsListed(MetadataWords, Specifier.Key))
	{
		return nullptr;
	}
	if (IsListed(UnsupportedWords, Specifier.Key))
	{
		Refuse(Specifier, File, std::string(What) + " specifier '" + Specifier.Key + "' is not supported");
	}
	Refuse(Specifier, File, "unknown " + std::string(What) + " specifier '" + Specifier.Key + "'");
}

void AddAll(FFlagSet& Set, const std::vector<std::string_view>& Flags)
{
	for (std::string_view Flag : Flags)
	{
		Set.Add(Flag);
	}
}

const std::vector<FWordFlags>& ClassFlagWords()
{
	static const std::vector<FWordFlags> Words = {
	    {"Abstract", {"CLASS_Abstract"}},
	    {"DefaultConfig", {"CLASS_DefaultConfig"}},
	    {"Transient", {"CLASS_Transient"}},
	    {"NotPlaceable", {"CLASS_NotPlaceable"}},
	    {"DefaultToInstanced", {"CLASS_DefaultToInstanced"}},
	    {"MinimalAPI", {"CLASS_MinimalAPI"}},
	    {"Const", {"CLASS_Const"}},
	    {"Deprecated", {"CLASS_Deprecated"}},
	};
	return Words;
}

const FWordList& ClassMetadataWords()
{
	static const FWordList Words = {"BlueprintType",          "Blueprintable",        "NotBlueprintable",
	                                "NotBlueprintType",       "ClassGroup",           "meta",
	                                "HideCategories",         "ShowCategories",       "HideDropdown",
	                                "EditInlineNew",          "NotEditInlineNew",     "CollapseCategories",
	                                "DontCollapseCategories", "AutoExpandCategories", "AutoCollapseCategories",
	                                "HideFunctions",          "ShowFunctions",        "Placeable",
	                                "ComponentWrapperClass",  "AdvancedClassDisplay", "ConversionRoot",
	                                "CustomConstructor",      "DisplayName"};
	return Words;
}

const FWordList& ClassUnsupportedWords()
{
	static const FWordList Words = {"Within",
	                                "NonTransient",
	                                "NoExport",
	                                "Intrinsic",
	                                "PerObjectConfig",
	                                "GlobalUserConfig",
	                                "ConfigDoNotCheckDefaults",
	                                "DependsOn"};
	return Words;
}

const std::vector<FWordFlags>& PropertyFlagWords()
{
	static const std::vector<FWordFlags> Words = {
	    {"EditAnywhere", {"CPF_Edit"}},
	    {"EditDefaultsOnly", {"CPF_Edit", "CPF_DisableEditOnInstance"}},
	    {"EditInstanceOnly", {"CPF_Edit", "CPF_DisableEditOnTemplate"}},
	    {"VisibleAnywhere", {"CPF_Edit", "CPF_EditConst"}},
	    {"VisibleDefaultsOnly", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"}},
	    {"VisibleInstanceOnly", {"CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"}},
	    {"BlueprintReadOnly", {"CPF_BlueprintVisible", "CPF_BlueprintReadOnly"}},
	    {"BlueprintReadWrite", {"CPF_BlueprintVisible"}},
	    {"BlueprintAssignable", {"CPF_BlueprintAssignable"}},
	    {"BlueprintCallable", {"CPF_BlueprintCallable"}},
	    {"Transient", {"CPF_Transient"}},
	    {"Config", {"CPF_Config"}},
	    {"SaveGame", {"CPF_SaveGame"}},
	    {"Instanced", {"CPF_InstancedReference", "CPF_ExportObject"}},
	    {"ExposeOnSpawn", {"CPF_ExposeOnSpawn"}},
	};
	return Words;
}

const FWordList& PropertyMetadataWords()
{
	static const FWordList Words = {"Category",        "meta",    "DisplayName",   "AdvancedDisplay",
	                                "SimpleDisplay",   "NoClear", "EditFixedSize", "AssetRegistrySearchable",
	                                "NonTransactional"};
	return Words;
}

const FWordList& PropertyUnsupportedWords()
{
	static const FWordList Words = {"Replicated",
	                                "ReplicatedUsing",
	                                "NotReplicated",
	                                "RepRetry",
	                                "Interp",
	                                "GlobalConfig",
	                                "BlueprintGetter",
	                                "BlueprintSetter",
	                                "DuplicateTransient",
	                                "TextExportTransient",
	                                "NonPIEDuplicateTransient",
	                                "Export",
	                                "Localized",
	                                "Native",
	                                "SkipSerialization"};
	return Words;
}

const FWordList& FunctionMetadataWords()
{
	static const FWordList Words = {"Category", "meta", "DisplayName", "CallInEditor", "AdvancedDisplay"};
	return Words;
}

const FWordList& FunctionUnsupportedWords()
{
	static const FWordList Words = {"Server",
	                                "Client",
	                                "NetMulticast",
	                                "Reliable",
	                                "Unreliable",
	                                "WithValidation",
	                                "ServiceRequest",
	                                "ServiceResponse",
	                                "BlueprintAuthorityOnly",
	                                "BlueprintCosmetic",
	                                "Exec",
	                                "SealedEvent",
	                                "CustomThunk",
	                                "BlueprintGetter",
	                                "BlueprintSetter"};
	return Words;
}

bool IsEditWord(std::string_view Word)
{
	static const FWordList Words = {"EditAnywhere",    "EditDefaultsOnly",    "EditInstanceOnly",
	                                "VisibleAnywhere", "VisibleDefaultsOnly", "VisibleInstanceOnly"};
	return IsListed(Words, Word);
}

bool IsBlueprintAccessWord(std::string_view Word)
{
	return FSpecifierTable::EqualsNoCase(Word, "BlueprintReadOnly") ||
	       FSpecifierTable::EqualsNoCase(Word, "BlueprintReadWrite");
}

// Edit words exclude each other, and so do the two Blueprint access words.
void RememberExclusive(const FSpecifier*& Slot, const FSpecifier& Specifier, const std::string& File)
{
	if (Slot)
	{
		Refuse(Specifier, File, "'" + Specifier.Key + "' conflicts with '" + Slot->Key + "'");
	}
	Slot = &Specifier;
}

void ApplyFunctionWord(FParsedFunction& Function, const FSpecifier& Specifier, const std::string& File)
{
	auto SetKind = [&](EFunctionKind Kind)
	{
		if (Function.Kind != EFunctionKind::Native)
		{
			Refuse(Specifier, File,
			       "a function is either BlueprintImplementableEvent or BlueprintNativeEvent, not both");
		}
		Function.Kind = Kind;
	};
	const std::string& Key = Specifier.Key;
	if (FSpecifierTable::EqualsNoCase(Key, "BlueprintCallable"))
	{
		Function.bBlueprintCallable = true;
	}
	else if (FSpecifierTable::EqualsNoCase(Key, "BlueprintPure"))
	{
		Function.bBlueprintCallable = true;
		Function.bBlueprintPure = true;
	}
	else if (FSpecifierTable::EqualsNoCase(Key, "BlueprintImplementableEvent"))
	{
		SetKind(EFunctionKind::ImplementableEvent);
	}
	else if (FSpecifierTable::EqualsNoCase(Key, "BlueprintNativeEvent"))
	{
		SetKind(EFunctionKind::NativeEvent);
	}
	else if (FSpecifierTable::EqualsNoCase(Key, "Const"))
	{
		Function.bConstWord = true;
	}
}
}

bool FSpecifierTable::EqualsNoCase(std::string_view A, std::string_view B)
{
	return A.size() == B.size() &&
	       std::equal(A.begin(), A.end(), B.begin(),
	                  [](unsigned char X, unsigned char Y) { return std::tolower(X) == std::tolower(Y); });
}

void FSpecifierTable::ApplyToClass(FParsedClass& Class, const std::vector<FSpecifier>& Specifiers,
                                   const std::string& File)
{
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (EqualsNoCase(Specifier.Key, "Config"))
		{
			if (!Specifier.bHasValue || Specifier.Value.empty())
			{
				Refuse(Specifier, File, "specifier 'config' needs a configuration name, as in config=Game");
			}
			Class.Flags.Add("CLASS_Config");
			Class.ConfigName = Specifier.Value;
			continue;
		}
		if (const FWordFlags* Entry =
		        Classify(Specifier, ClassFlagWords(), ClassMetadataWords(), ClassUnsupportedWords(), "class", File))
		{
			AddAll(Class.Flags, Entry->Flags);
		}
	}
}

void FSpecifierTable::ApplyToInterface(FParsedClass& Interface, const std::vector<FSpecifier>& Specifiers,
                                       const std::string& File)
{
	static const std::vector<FWordFlags> FlagWords = {{"MinimalAPI", {"CLASS_MinimalAPI"}}};
	static const FWordList MetadataWords = {"Blueprintable", "BlueprintType", "NotBlueprintable", "meta"};
	for (const FSpecifier& Specifier : Specifiers)
	{
		if (const FWordFlags* Entry = Classify(Specifier, FlagWords, MetadataWords, {}, "interface", File))
		{
			AddAll(Interface.Flags, Entry->Flags);
		}
	}
}

void FSpecifierTable::ApplyToStruct(const std::vector<FSpecifier>& Specifiers, const std::string& File)
{
	static const FWordList MetadataWords = {"BlueprintType", "Atomic", "Immutable", "meta"};
	static const FWordList UnsupportedWords = {"NoExport"};
	for (const FSpecifier& Specifier : Specifiers)
	{
		Classify(Specifier, {}, MetadataWords, UnsupportedWords, "struct", File);
	}
}

void FSpecifierTable::ApplyToEnum(const std::vector<FSpecifier>& Specifiers, const std::string& File)
{
	static const FWordList MetadataWords = {"BlueprintType", "meta"};
	static const FWordList UnsupportedWords = {"Flags"};
	for (const FSpecifier& Specifier : Specifiers)
	{
		Classify(Specifier, {}, MetadataWords, UnsupportedWords, "enum", File);
	}
}

void FSpecifierTable::ApplyToProperty(FParsedProperty& Property, const std::vector<FSpecifier>& Specifiers,
                                      EAccess Access, const std::string& File)
{
	const FSpecifier* EditWord = nullptr;
	const FSpecifier* AccessWord = nullptr;
	for (const FSpecifier& Specifier : Specifiers)
	{
		const FWordFlags* Entry = Classify(Specifier, PropertyFlagWords(), PropertyMetadataWords(),
		                                   PropertyUnsupportedWords(), "property", File);
		if (!Entry)
		{
			continue;
		}
		if (IsEditWord(Specifier.Key))
		{
			RememberExclusive(EditWord, Specifier, File);
		}
		else if (IsBlueprintAccessWord(Specifier.Key))
		{
			RememberExclusive(AccessWord, Specifier, File);
		}
		AddAll(Property.Flags, Entry->Flags);
	}
	switch (Access)
	{
		case EAccess::Public:
			Property.Flags.Add("CPF_NativeAccessSpecifierPublic");
			break;
		case EAccess::Protected:
			Property.Flags.Add("CPF_Protected");
			Property.Flags.Add("CPF_NativeAccessSpecifierProtected");
			break;
		case EAccess::Private:
			Property.Flags.Add("CPF_NativeAccessSpecifierPrivate");
			break;
	}
}

void FSpecifierTable::ApplyToFunction(FParsedFunction& Function, const std::vector<FSpecifier>& Specifiers,
                                      const std::string& File)
{
	static const std::vector<FWordFlags> FlagWords = {{"BlueprintCallable", {}},
	                                                  {"BlueprintPure", {}},
	                                                  {"BlueprintImplementableEvent", {}},
	                                                  {"BlueprintNativeEvent", {}},
	                                                  {"Const", {}}};
	for (const FSpecifier& Specifier : Specifiers)
	{
		// BlueprintPure=false is the engine's way to call a const function with an execution pin.
		if (EqualsNoCase(Specifier.Key, "BlueprintPure") && Specifier.bHasValue)
		{
			if (!EqualsNoCase(Specifier.Value, "true") && !EqualsNoCase(Specifier.Value, "false"))
			{
				Refuse(Specifier, File, "BlueprintPure takes true or false");
			}
			Function.bBlueprintCallable = true;
			Function.bBlueprintPure = Function.bBlueprintPure || EqualsNoCase(Specifier.Value, "true");
			continue;
		}
		if (Classify(Specifier, FlagWords, FunctionMetadataWords(), FunctionUnsupportedWords(), "function", File))
		{
			ApplyFunctionWord(Function, Specifier, File);
		}
	}
}

void FSpecifierTable::ApplyToParameter(const std::vector<FSpecifier>& Specifiers, const std::string& File)
{
	static const FWordList MetadataWords = {"ref", "DisplayName"};
	for (const FSpecifier& Specifier : Specifiers)
	{
		Classify(Specifier, {}, MetadataWords, {}, "parameter", File);
	}
}

FFlagSet FSpecifierTable::ParameterFlags(const FParsedType& Type)
{
	FFlagSet Flags;
	Flags.Add("CPF_Parm");
	if (Type.bConst)
	{
		Flags.Add("CPF_ConstParm");
	}
	else if (Type.bReference)
	{
		Flags.Add("CPF_OutParm");
		Flags.Add("CPF_ReferenceParm");
	}
	return Flags;
}

FFlagSet FSpecifierTable::ReturnValueFlags()
{
	FFlagSet Flags;
	AddAll(Flags, {"CPF_Parm", "CPF_OutParm", "CPF_ReturnParm"});
	return Flags;
}

void FSpecifierTable::AddFunctionFlags(FParsedFunction& Function)
{
	AddKindFlags(Function);
	FFlagSet& Flags = Function.Flags;
	if (Function.bStatic)
	{
		Flags.Add("FUNC_Static");
	}
	if (Function.bBlueprintCallable)
	{
		Flags.Add("FUNC_BlueprintCallable");
	}
	if (Function.bBlueprintPure)
	{
		Flags.Add("FUNC_BlueprintPure");
	}
	if (Function.bConst || Function.bConstWord)
	{
		Flags.Add("FUNC_Const");
	}
	const bool bOutParams = std::any_of(Function.Params.begin(), Function.Params.end(),
	                                    [](const FParsedProperty& Param) { return Param.Type.IsNonConstReference(); });
	if (Function.ReturnValue || bOutParams)
	{
		Flags.Add("FUNC_HasOutParms");
	}
	const bool bDefaults = std::any_of(Function.Params.begin(), Function.Params.end(),
	                                   [](const FParsedProperty& Param) { return !Param.DefaultValue.empty(); });
	if (bDefaults)
	{
		Flags.Add("FUNC_HasDefaults");
	}
}

// Native, event and final flags follow from the kind; access from the section.
void FSpecifierTable::AddKindFlags(FParsedFunction& Function)
{
	FFlagSet& Flags = Function.Flags;
	if (Function.Kind != EFunctionKind::ImplementableEvent)
	{
		Flags.Add("FUNC_Native");
	}
	if (Function.IsEvent())
	{
		Flags.Add("FUNC_Event");
		Flags.Add("FUNC_BlueprintEvent");
	}
	else if (!Function.bVirtual)
	{
		Flags.Add("FUNC_Final");
	}
	Flags.Add(Function.Access == EAccess::Public      ? "FUNC_Public"
	          : Function.Access == EAccess::Protected ? "FUNC_Protected"
	                                                  : "FUNC_Private");
}

FFlagSet FSpecifierTable::DelegateSignatureFlags(const std::vector<FParsedProperty>& Params)
{
	FFlagSet Flags;
	AddAll(Flags, {"FUNC_Public", "FUNC_Delegate", "FUNC_MulticastDelegate"});
	const bool bOutParams = std::any_of(Params.begin(), Params.end(),
	                                    [](const FParsedProperty& Param) { return Param.Type.IsNonConstReference(); });
	if (bOutParams)
	{
		Flags.Add("FUNC_HasOutParms");
	}
	return Flags;
}

const std::vector<std::string_view>& FSpecifierTable::PropertyFlagOrder()
{
	static const std::vector<std::string_view> Order = {"CPF_Edit",
	                                                    "CPF_EditConst",
	                                                    "CPF_DisableEditOnInstance",
	                                                    "CPF_DisableEditOnTemplate",
	                                                    "CPF_BlueprintVisible",
	                                                    "CPF_BlueprintReadOnly",
	                                                    "CPF_BlueprintAssignable",
	                                                    "CPF_BlueprintCallable",
	                                                    "CPF_Transient",
	                                                    "CPF_Config",
	                                                    "CPF_SaveGame",
	                                                    "CPF_InstancedReference",
	                                                    "CPF_ExportObject",
	                                                    "CPF_ExposeOnSpawn",
	                                                    "CPF_Parm",
	                                                    "CPF_ConstParm",
	                                                    "CPF_OutParm",
	                                                    "CPF_ReferenceParm",
	                                                    "CPF_ReturnParm",
	                                                    "CPF_Protected",
	                                                    "CPF_NativeAccessSpecifierPublic",
	                                                    "CPF_NativeAccessSpecifierProtected",
	                                                    "CPF_NativeAccessSpecifierPrivate"};
	return Order;
}

const std::vector<std::string_view>& FSpecifierTable::FunctionFlagOrder()
{
	static const std::vector<std::string_view> Order = {"FUNC_Final",
	                                                    "FUNC_Native",
	                                                    "FUNC_Event",
	                                                    "FUNC_Static",
	                                                    "FUNC_Public",
	                                                    "FUNC_Protected",
	                                                    "FUNC_Private",
	                                                    "FUNC_Delegate",
	                                                    "FUNC_MulticastDelegate",
	                                                    "FUNC_BlueprintCallable",
	                                                    "FUNC_BlueprintPure",
	                                                    "FUNC_BlueprintEvent",
	                                                    "FUNC_Const",
	                                                    "FUNC_HasOutParms",
	                                                    "FUNC_HasDefaults"};
	return Order;
}

const std::vector<std::string_view>& FSpecifierTable::ClassFlagOrder()
{
	static const std::vector<std::string_view> Order = {
	    "CLASS_Abstract",      "CLASS_Interface",  "CLASS_Native",       "CLASS_Config",
	    "CLASS_DefaultConfig", "CLASS_Transient",  "CLASS_NotPlaceable", "CLASS_DefaultToInstanced",
	    "CLASS_Const",         "CLASS_Deprecated", "CLASS_MinimalAPI",   "CLASS_RequiredAPI"};
	return Order;
}
