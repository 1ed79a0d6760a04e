#include "Content/ProjectDescriptor.h"

#include <nlohmann/json.hpp>

#include "Content/ContentJson.h"

using json = nlohmann::ordered_json;

namespace
{
const TCHAR* const HostTypes[] = {TEXT("Runtime"),
                                  TEXT("RuntimeNoCommandlet"),
                                  TEXT("RuntimeAndProgram"),
                                  TEXT("CookedOnly"),
                                  TEXT("UncookedOnly"),
                                  TEXT("Developer"),
                                  TEXT("DeveloperTool"),
                                  TEXT("Editor"),
                                  TEXT("EditorNoCommandlet"),
                                  TEXT("EditorAndProgram"),
                                  TEXT("Program"),
                                  TEXT("ServerOnly"),
                                  TEXT("ClientOnly"),
                                  TEXT("ClientOnlyNoCommandlet")};
const TCHAR* const GameHostTypes[] = {TEXT("Runtime"), TEXT("RuntimeNoCommandlet"), TEXT("RuntimeAndProgram"),
                                      TEXT("CookedOnly"), TEXT("ClientOnly")};
// In loading order; None is never loaded.
const TCHAR* const LoadingPhases[] = {TEXT("EarliestPossible"), TEXT("PostConfigInit"),
                                      TEXT("PostSplashScreen"), TEXT("PreEarlyLoadingScreen"),
                                      TEXT("PreLoadingScreen"), TEXT("PreDefault"),
                                      TEXT("Default"),          TEXT("PostDefault"),
                                      TEXT("PostEngineInit"),   TEXT("None")};

template <size_t N>
int32 IndexOf(const TCHAR* const (&Names)[N], const FString& Name)
{
	for (size_t Index = 0; Index < N; ++Index)
	{
		if (Name == Names[Index])
		{
			return int32(Index);
		}
	}
	return INDEX_NONE;
}

template <size_t N>
FString JoinNames(const TCHAR* const (&Names)[N])
{
	FString Result;
	for (const TCHAR* Name : Names)
	{
		Result += Result.IsEmpty() ? FString(Name) : FString(TEXT(", ")) + Name;
	}
	return Result;
}

template <size_t N>
bool ReadChoice(const json& Value, const FContentLocation& Location, const TCHAR* const (&Names)[N], FString& Out,
                FString& OutError)
{
	if (!FContentJson::ReadString(Value, Location, Out, OutError))
	{
		return false;
	}
	if (IndexOf(Names, Out) == INDEX_NONE)
	{
		OutError = Location.Error(FString::Printf(TEXT("unknown value \"%s\" (one of: %s)"), *Out, *JoinNames(Names)));
		return false;
	}
	return true;
}

bool ReadModule(const json& Value, const FContentLocation& Location, FModuleDescriptor& Out, FString& OutError)
{
	if (!FContentJson::CheckObject(Value, Location,
	                               {"Name", "Type", "LoadingPhase", "AdditionalDependencies", "WhitelistPlatforms",
	                                "BlacklistPlatforms", "WhitelistTargets", "BlacklistTargets"},
	                               {"Name", "Type"}, OutError))
	{
		return false;
	}
	FString Name;
	if (!FContentJson::ReadString(Value["Name"], Location.Member(TEXT("Name")), Name, OutError) ||
	    !ReadChoice(Value["Type"], Location.Member(TEXT("Type")), HostTypes, Out.Type, OutError))
	{
		return false;
	}
	Out.Name = FName(*Name);
	Out.LoadingPhase = TEXT("Default");
	if (Value.contains("LoadingPhase") && !ReadChoice(Value["LoadingPhase"], Location.Member(TEXT("LoadingPhase")),
	                                                  LoadingPhases, Out.LoadingPhase, OutError))
	{
		return false;
	}
	if (Value.contains("AdditionalDependencies"))
	{
		const FContentLocation DepsLocation = Location.Member(TEXT("AdditionalDependencies"));
		const json& Deps = Value["AdditionalDependencies"];
		if (!Deps.is_array())
		{
			OutError = DepsLocation.Error(TEXT("expected an array of module names"));
			return false;
		}
		for (size_t Index = 0; Index < Deps.size(); ++Index)
		{
			FString Dep;
			if (!FContentJson::ReadString(Deps[Index], DepsLocation.Element(int32(Index)), Dep, OutError))
			{
				return false;
			}
			Out.AdditionalDependencies.Add(Dep);
		}
	}
	return true;
}
}

bool FProjectDescriptor::Read(const FString& Text, const FString& DisplayName, FString& OutError)
{
	const FContentLocation Root(DisplayName);
	json Json;
	if (!FContentJson::Parse(Text, Root, Json, OutError) ||
	    !FContentJson::CheckObject(Json, Root,
	                               {"FileVersion", "EngineAssociation", "Category", "Description", "Modules", "Plugins",
	                                "TargetPlatforms", "EpicSampleNameHash", "AdditionalRootDirectories",
	                                "AdditionalPluginDirectories", "IsEnterpriseProject",
	                                "DisableEnginePluginsByDefault"},
	                               {"FileVersion"}, OutError))
	{
		return false;
	}
	FProjectDescriptor Parsed;
	const json& Version = Json["FileVersion"];
	if (!Version.is_number_integer() || Version.get<int64>() < 1 || Version.get<int64>() > 3)
	{
		OutError = Root.Member(TEXT("FileVersion")).Error(TEXT("expected 1, 2 or 3"));
		return false;
	}
	Parsed.FileVersion = int32(Version.get<int64>());
	const struct
	{
		const char* Key;
		FString* Target;
	} Strings[] = {{"EngineAssociation", &Parsed.EngineAssociation},
	               {"Category", &Parsed.Category},
	               {"Description", &Parsed.Description}};
	for (const auto& Field : Strings)
	{
		if (Json.contains(Field.Key) &&
		    !FContentJson::ReadString(Json[Field.Key], Root.Member(Field.Key), *Field.Target, OutError, true))
		{
			return false;
		}
	}
	if (Json.contains("Modules"))
	{
		const FContentLocation ModulesLocation = Root.Member(TEXT("Modules"));
		const json& Modules = Json["Modules"];
		if (!Modules.is_array())
		{
			OutError = ModulesLocation.Error(TEXT("expected an array of modules"));
			return false;
		}
		for (size_t Index = 0; Index < Modules.size(); ++Index)
		{
			FModuleDescriptor Module;
			if (!ReadModule(Modules[Index], ModulesLocation.Element(int32(Index)), Module, OutError))
			{
				return false;
			}
			Parsed.Modules.Add(Module);
		}
	}
	*this = MoveTemp(Parsed);
	return true;
}

bool FProjectDescriptor::Load(const FString& FileName, const FString& DisplayName, FString& OutError)
{
	FString Text;
	return FContentJson::ReadTextFile(FileName, FContentLocation(DisplayName), Text, OutError) &&
	       Read(Text, DisplayName, OutError);
}

TArray<FName> FProjectDescriptor::GetGameModulesToLoad() const
{
	TArray<FName> Result;
	for (int32 Phase = 0; Phase < int32(ARRAY_COUNT(LoadingPhases)) - 1; ++Phase)
	{
		for (const FModuleDescriptor& Module : Modules)
		{
			if (IndexOf(LoadingPhases, Module.LoadingPhase) == Phase &&
			    IndexOf(GameHostTypes, Module.Type) != INDEX_NONE)
			{
				Result.Add(Module.Name);
			}
		}
	}
	return Result;
}
