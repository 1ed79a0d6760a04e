#include "UObject/PackageDump.h"

#include <nlohmann/json.hpp>

#include "UObject/Class.h"
#include "UObject/ContentValue.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"

using json = nlohmann::ordered_json;

namespace
{
template <typename FlagType>
struct TFlagName
{
	FlagType Flag;
	const char* Name;
};

#define FLAG_NAME(Flag)                                                                                                \
	{                                                                                                                  \
		Flag, #Flag                                                                                                    \
	}

const TFlagName<EClassFlags> ClassFlagNames[] = {FLAG_NAME(CLASS_Abstract),
                                                 FLAG_NAME(CLASS_DefaultConfig),
                                                 FLAG_NAME(CLASS_Config),
                                                 FLAG_NAME(CLASS_Transient),
                                                 FLAG_NAME(CLASS_Native),
                                                 FLAG_NAME(CLASS_NotPlaceable),
                                                 FLAG_NAME(CLASS_Interface),
                                                 FLAG_NAME(CLASS_Const),
                                                 FLAG_NAME(CLASS_CompiledFromBlueprint),
                                                 FLAG_NAME(CLASS_MinimalAPI),
                                                 FLAG_NAME(CLASS_RequiredAPI),
                                                 FLAG_NAME(CLASS_DefaultToInstanced),
                                                 FLAG_NAME(CLASS_HasInstancedReference),
                                                 FLAG_NAME(CLASS_Hidden),
                                                 FLAG_NAME(CLASS_Deprecated),
                                                 FLAG_NAME(CLASS_Intrinsic),
                                                 FLAG_NAME(CLASS_Constructed)};

const TFlagName<EPropertyFlags> PropertyFlagNames[] = {FLAG_NAME(CPF_Edit),
                                                       FLAG_NAME(CPF_ConstParm),
                                                       FLAG_NAME(CPF_BlueprintVisible),
                                                       FLAG_NAME(CPF_ExportObject),
                                                       FLAG_NAME(CPF_BlueprintReadOnly),
                                                       FLAG_NAME(CPF_Parm),
                                                       FLAG_NAME(CPF_OutParm),
                                                       FLAG_NAME(CPF_ZeroConstructor),
                                                       FLAG_NAME(CPF_ReturnParm),
                                                       FLAG_NAME(CPF_DisableEditOnTemplate),
                                                       FLAG_NAME(CPF_Transient),
                                                       FLAG_NAME(CPF_Config),
                                                       FLAG_NAME(CPF_DisableEditOnInstance),
                                                       FLAG_NAME(CPF_EditConst),
                                                       FLAG_NAME(CPF_InstancedReference),
                                                       FLAG_NAME(CPF_SaveGame),
                                                       FLAG_NAME(CPF_ReferenceParm),
                                                       FLAG_NAME(CPF_BlueprintAssignable),
                                                       FLAG_NAME(CPF_Protected),
                                                       FLAG_NAME(CPF_BlueprintCallable),
                                                       FLAG_NAME(CPF_ExposeOnSpawn),
                                                       FLAG_NAME(CPF_NativeAccessSpecifierPublic),
                                                       FLAG_NAME(CPF_NativeAccessSpecifierProtected),
                                                       FLAG_NAME(CPF_NativeAccessSpecifierPrivate)};

const TFlagName<EFunctionFlags> FunctionFlagNames[] = {FLAG_NAME(FUNC_Final),
                                                       FLAG_NAME(FUNC_RequiredAPI),
                                                       FLAG_NAME(FUNC_Native),
                                                       FLAG_NAME(FUNC_Event),
                                                       FLAG_NAME(FUNC_Static),
                                                       FLAG_NAME(FUNC_MulticastDelegate),
                                                       FLAG_NAME(FUNC_Public),
                                                       FLAG_NAME(FUNC_Private),
                                                       FLAG_NAME(FUNC_Protected),
                                                       FLAG_NAME(FUNC_Delegate),
                                                       FLAG_NAME(FUNC_HasOutParms),
                                                       FLAG_NAME(FUNC_HasDefaults),
                                                       FLAG_NAME(FUNC_BlueprintCallable),
                                                       FLAG_NAME(FUNC_BlueprintEvent),
                                                       FLAG_NAME(FUNC_BlueprintPure),
                                                       FLAG_NAME(FUNC_Const)};

const TFlagName<EPackageFlags> PackageFlagNames[] = {FLAG_NAME(PKG_CompiledIn)};

#undef FLAG_NAME

// Flags by name; bits without a name are written as one hexadecimal number, never dropped.
template <typename FlagType, size_t N>
json FlagsToJson(FlagType Flags, const TFlagName<FlagType> (&Names)[N])
{
	json Result = json::array();
	uint64 Remaining = uint64(Flags);
	for (const TFlagName<FlagType>& Name : Names)
	{
		if (Remaining & uint64(Name.Flag))
		{
			Result.push_back(Name.Name);
			Remaining &= ~uint64(Name.Flag);
		}
	}
	if (Remaining)
	{
		Result.push_back(FString::Printf(TEXT("0x%llx"), (unsigned long long)Remaining).ToStdString());
	}
	return Result;
}

std::string NameOf(const UObject* Object)
{
	return Object ? Object->GetName().ToStdString() : std::string();
}

json NameOrNull(const UObject* Object)
{
	return Object ? json(NameOf(Object)) : json(nullptr);
}

json TypeToJson(const UProperty* Property)
{
	json Type = json::object();
	Type["kind"] = UE4ContentValue_Private::GetKindName(Property->GetKind());
	Type["cppType"] = Property->GetCPPType().ToStdString();
	switch (Property->GetKind())
	{
		case EPropertyKind::Object:
		case EPropertyKind::WeakObject:
			Type["class"] = NameOrNull(Property->GetPropertyClass());
			break;
		case EPropertyKind::Class:
			Type["metaClass"] = NameOrNull(Property->GetPropertyClass());
			break;
		case EPropertyKind::Struct:
			Type["struct"] = NameOrNull(Property->GetStruct());
			break;
		case EPropertyKind::Enum:
			Type["enum"] = NameOrNull(Property->GetEnum());
			break;
		case EPropertyKind::MulticastDelegate:
			Type["signature"] = NameOrNull(Property->GetSignatureFunction());
			break;
		case EPropertyKind::Array:
			Type["inner"] = TypeToJson(Property->GetInner());
			break;
		case EPropertyKind::Map:
			Type["key"] = TypeToJson(Property->GetInner());
			Type["value"] = TypeToJson(Property->GetValueInner());
			break;
		default:
			break;
	}
	return Type;
}

json PropertyToJson(const UProperty* Property, bool bWithOffset)
{
	json Result = json::object();
	Result["name"] = NameOf(Property);
	Result["type"] = TypeToJson(Property);
	Result["flags"] = FlagsToJson(Property->GetPropertyFlags(), PropertyFlagNames);
	if (bWithOffset)
	{
		Result["offset"] = Property->GetOffset_ForInternal();
	}
	return Result;
}

json PropertiesToJson(const UStruct* Struct)
{
	json Result = json::array();
	for (const UProperty* Property : Struct->GetOwnProperties())
	{
		Result.push_back(PropertyToJson(Property, true));
	}
	return Result;
}

json FunctionToJson(const UFunction* Function)
{
	json Result = json::object();
	Result["name"] = NameOf(Function);
	Result["flags"] = FlagsToJson(Function->FunctionFlags, FunctionFlagNames);
	json Parameters = json::array();
	json ReturnValue = nullptr;
	for (const UProperty* Property : Function->GetOwnProperties())
	{
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValue = PropertyToJson(Property, false);
		}
		else
		{
			Parameters.push_back(PropertyToJson(Property, false));
		}
	}
	Result["parameters"] = Parameters;
	Result["returnValue"] = ReturnValue;
	return Result;
}

json ClassToJson(const UClass* Class)
{
	json Result = json::object();
	Result["name"] = NameOf(Class);
	Result["cppName"] = Class->GetCppName().ToStdString();
	Result["super"] = NameOrNull(Class->GetSuperClass());
	Result["flags"] = FlagsToJson(Class->GetClassFlags(), ClassFlagNames);
	Result["configName"] = Class->GetConfigName().ToString().ToStdString();
	json Interfaces = json::array();
	for (const FImplementedInterface& Interface : Class->Interfaces)
	{
		Interfaces.push_back({{"name", NameOf(Interface.Class)}, {"implementedInContent", Interface.bImplementedByK2}});
	}
	Result["interfaces"] = Interfaces;
	Result["properties"] = PropertiesToJson(Class);
	json Functions = json::array();
	for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Functions.push_back(FunctionToJson(*It));
	}
	Result["functions"] = Functions;
	return Result;
}

json EnumToJson(const UEnum* Enum)
{
	json Values = json::array();
	for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
	{
		Values.push_back(
		    {{"name", Enum->GetNameByIndex(Index).ToString().ToStdString()}, {"value", Enum->GetValueByIndex(Index)}});
	}
	return {{"name", NameOf(Enum)},
	        {"cppForm", Enum->GetCppForm() == UEnum::ECppForm::EnumClass ? "EnumClass" : "Regular"},
	        {"values", Values}};
}
}

bool FPackageDump::DumpPackage(const FString& PackageName, FString& OutJson, FString& OutError)
{
	const UPackage* Package = FindPackage(nullptr, *PackageName);
	if (!Package)
	{
		OutError = FString::Printf(TEXT("no package %s is loaded"), *PackageName);
		return false;
	}
	TArray<UObject*> Inner;
	GetObjectsWithOuter(Package, Inner, false);
	TArray<UClass*> Classes;
	TArray<UScriptStruct*> Structs;
	TArray<UEnum*> Enums;
	TArray<UFunction*> Signatures;
	for (UObject* Object : Inner)
	{
		if (UClass* Class = Cast<UClass>(Object))
		{
			Classes.Add(Class);
		}
		else if (UScriptStruct* Struct = Cast<UScriptStruct>(Object))
		{
			Structs.Add(Struct);
		}
		else if (UEnum* Enum = Cast<UEnum>(Object))
		{
			Enums.Add(Enum);
		}
		else if (UFunction* Function = Cast<UFunction>(Object))
		{
			Signatures.Add(Function);
		}
	}

	json Root = json::object();
	Root["package"] = PackageName.ToStdString();
	Root["flags"] = FlagsToJson(Package->GetPackageFlags(), PackageFlagNames);
	json ClassesJson = json::array();
	for (const UClass* Class : Classes)
	{
		ClassesJson.push_back(ClassToJson(Class));
	}
	json StructsJson = json::array();
	for (const UScriptStruct* Struct : Structs)
	{
		StructsJson.push_back(
		    {{"name", NameOf(Struct)},
		     {"cppName", Struct->GetCppName().ToStdString()},
		     {"super", Struct->GetSuperStruct() ? json(NameOf(Struct->GetSuperStruct())) : json(nullptr)},
		     {"properties", PropertiesToJson(Struct)}});
	}
	json EnumsJson = json::array();
	for (const UEnum* Enum : Enums)
	{
		EnumsJson.push_back(EnumToJson(Enum));
	}
	json DelegatesJson = json::array();
	for (const UFunction* Signature : Signatures)
	{
		DelegatesJson.push_back(FunctionToJson(Signature));
	}
	Root["classes"] = ClassesJson;
	Root["structs"] = StructsJson;
	Root["enums"] = EnumsJson;
	Root["delegates"] = DelegatesJson;
	OutJson = FString(Root.dump(1, '\t'));
	return true;
}
