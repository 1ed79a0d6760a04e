#include "Content/ContentClassReader.h"

#include <nlohmann/json.hpp>

#include "Content/ContentJson.h"
#include "Content/ContentLoader.h"
#include "Content/ContentScriptRegistry.h"
#include "UObject/ContentClassBuilder.h"

using json = nlohmann::ordered_json;

namespace
{
bool ReadNameList(const json& Value, const FContentLocation& Location, TArray<FString>& Out, FString& OutError)
{
	if (!Value.is_array())
	{
		OutError = Location.Error(TEXT("expected an array of names"));
		return false;
	}
	for (size_t Index = 0; Index < Value.size(); ++Index)
	{
		FString Name;
		if (!FContentJson::ReadString(Value[Index], Location.Element(int32(Index)), Name, OutError))
		{
			return false;
		}
		Out.Add(Name);
	}
	return true;
}

bool RequireObject(const json& Value, const FContentLocation& Location, FString& OutError)
{
	if (!Value.is_object())
	{
		OutError = Location.Error(FString::Printf(TEXT("expected an object, got %s"), *FPropertyJson::Describe(Value)));
		return false;
	}
	return true;
}

class FClassFileReader
{
public:
	FClassFileReader(const json& InRoot, const FContentLocation& InFile, const FPropertyJsonContext& InContext)
	    : Root(InRoot), File(InFile), Context(InContext)
	{
	}

	UClass* Read(const FString& ClassName, UPackage* Package, FString& OutError);

private:
	bool ReadInterfaces(FContentClassBuilder& Builder, TArray<UClass*>& OutInterfaces, FString& OutError);
	bool ReadDefaults(FContentClassBuilder& Builder, FString& OutError);
	bool ReadEvents(FContentClassBuilder& Builder, const TArray<UClass*>& Interfaces, FString& OutError);
	bool Refused(const FContentClassBuilder& Builder, const FContentLocation& Location, FString& OutError) const
	{
		OutError = Location.Error(Builder.GetLastError());
		return false;
	}

	const json& Root;
	FContentLocation File;
	const FPropertyJsonContext& Context;
};

UClass* FClassFileReader::Read(const FString& ClassName, UPackage* Package, FString& OutError)
{
	if (!FContentJson::CheckObject(Root, File,
	                               {"type", "parent", "abstract", "defaults", "components", "interfaces", "events"},
	                               {"type", "parent"}, OutError))
	{
		return nullptr;
	}
	const FContentLocation ParentLocation = File.Member(TEXT("parent"));
	FString ParentName;
	FString Error;
	if (!FContentJson::ReadString(Root["parent"], ParentLocation, ParentName, OutError))
	{
		return nullptr;
	}
	UClass* Parent = Context.ResolveClass(ParentName, Error);
	if (!Parent)
	{
		OutError = ParentLocation.Error(Error);
		return nullptr;
	}
	if (Parent->HasAnyClassFlags(CLASS_Interface))
	{
		OutError = ParentLocation.Error(
		    FString::Printf(TEXT("%s is an interface: list it under \"interfaces\""), *Parent->GetName()));
		return nullptr;
	}

	FContentClassBuilder Builder(ClassName, Parent, Package);
	if (Root.contains("abstract"))
	{
		if (!Root["abstract"].is_boolean())
		{
			OutError = File.Member(TEXT("abstract")).Error(TEXT("expected true or false"));
			return nullptr;
		}
		Builder.SetAbstract(Root["abstract"].get<bool>());
	}
	TArray<UClass*> Interfaces;
	if (!ReadInterfaces(Builder, Interfaces, OutError) || !ReadDefaults(Builder, OutError) ||
	    !ReadEvents(Builder, Interfaces, OutError))
	{
		return nullptr;
	}
	UClass* Class = Builder.Register(Error);
	if (!Class)
	{
		OutError = File.Error(Error);
	}
	return Class;
}

bool FClassFileReader::ReadInterfaces(FContentClassBuilder& Builder, TArray<UClass*>& OutInterfaces, FString& OutError)
{
	if (!Root.contains("interfaces"))
	{
		return true;
	}
	const FContentLocation Location = File.Member(TEXT("interfaces"));
	TArray<FString> Names;
	if (!ReadNameList(Root["interfaces"], Location, Names, OutError))
	{
		return false;
	}
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		const FContentLocation InterfaceLocation = Location.Element(Index);
		FString Error;
		UClass* Interface = Context.ResolveClass(Names[Index], Error);
		if (!Interface)
		{
			OutError = InterfaceLocation.Error(Error);
			return false;
		}
		if (!Builder.ImplementInterface(Interface))
		{
			return Refused(Builder, InterfaceLocation, OutError);
		}
		OutInterfaces.Add(Interface);
	}
	return true;
}

bool FClassFileReader::ReadDefaults(FContentClassBuilder& Builder, FString& OutError)
{
	if (Root.contains("defaults"))
	{
		const FContentLocation Location = File.Member(TEXT("defaults"));
		const json& Defaults = Root["defaults"];
		if (!RequireObject(Defaults, Location, OutError))
		{
			return false;
		}
		for (auto It = Defaults.begin(); It != Defaults.end(); ++It)
		{
			const FString Name(It.key());
			const FContentLocation PropertyLocation = Location.Member(Name);
			if (!Builder.SetDefaultFromJson(*Name, It.value(), Context, PropertyLocation.ToString()))
			{
				OutError = Builder.GetLastError();
				return false;
			}
		}
	}
	if (Root.contains("components"))
	{
		const FContentLocation Location = File.Member(TEXT("components"));
		const json& Components = Root["components"];
		if (!RequireObject(Components, Location, OutError))
		{
			return false;
		}
		for (auto Component = Components.begin(); Component != Components.end(); ++Component)
		{
			const FString ComponentName(Component.key());
			const FContentLocation ComponentLocation = Location.Member(ComponentName);
			if (!RequireObject(Component.value(), ComponentLocation, OutError))
			{
				return false;
			}
			for (auto It = Component.value().begin(); It != Component.value().end(); ++It)
			{
				const FString Name(It.key());
				if (!Builder.SetComponentDefaultFromJson(*ComponentName, *Name, It.value(), Context,
				                                         ComponentLocation.Member(Name).ToString()))
				{
					OutError = Builder.GetLastError();
					return false;
				}
			}
		}
	}
	return true;
}

bool FClassFileReader::ReadEvents(FContentClassBuilder& Builder, const TArray<UClass*>& Interfaces, FString& OutError)
{
	if (!Root.contains("events"))
	{
		return true;
	}
	const FContentLocation Location = File.Member(TEXT("events"));
	const json& Events = Root["events"];
	if (!RequireObject(Events, Location, OutError))
	{
		return false;
	}
	for (auto It = Events.begin(); It != Events.end(); ++It)
	{
		const FString EventName(It.key());
		const FContentLocation EventLocation = Location.Member(EventName);
		FString BodyName;
		if (!FContentJson::ReadString(It.value(), EventLocation, BodyName, OutError))
		{
			return false;
		}
		const FContentScriptBody* Body = FContentScriptRegistry::Find(FName(*BodyName));
		if (!Body)
		{
			OutError = EventLocation.Error(FString::Printf(TEXT("no script body is registered as '%s'"), *BodyName));
			return false;
		}
		// A native event of the parent is overridden; events of interfaces implemented here have no
		// native body to override.
		bool bOfContentInterface = false;
		for (const UClass* Interface : Interfaces)
		{
			bOfContentInterface = bOfContentInterface || Interface->FindFunctionByName(FName(*EventName));
		}
		const UFunction* Inherited = Builder.GetParent()->FindFunctionByName(FName(*EventName));
		const bool bOverride = !bOfContentInterface && Inherited && Inherited->HasAnyFunctionFlags(FUNC_Native);
		const bool bAccepted =
		    bOverride ? Builder.OverrideNativeEvent(*EventName, *Body) : Builder.ImplementEvent(*EventName, *Body);
		if (!bAccepted)
		{
			return Refused(Builder, EventLocation, OutError);
		}
	}
	return true;
}
}

UClass* FContentClassReader::Read(const json& Root, const FContentLocation& File, const FString& ClassName,
                                  UPackage* Package, const FPropertyJsonContext& Context, FString& OutError)
{
	return FClassFileReader(Root, File, Context).Read(ClassName, Package, OutError);
}
