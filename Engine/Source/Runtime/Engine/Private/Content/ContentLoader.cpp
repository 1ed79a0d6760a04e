#include "Content/ContentLoader.h"

#include <nlohmann/json.hpp>

#include "Content/ContentClassReader.h"
#include "Content/ContentJson.h"
#include "Content/ContentPaths.h"
#include "Content/CurveAssetReader.h"
#include "Curves/CurveFloat.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

using json = nlohmann::ordered_json;

namespace
{
UObject* FindLoadedAsset(const FString& PackagePath)
{
	UPackage* Package = FindPackage(nullptr, *PackagePath);
	if (!Package)
	{
		return nullptr;
	}
	const FString AssetName = FContentPaths::GetAssetName(PackagePath);
	if (UObject* Asset = StaticFindObjectFast(nullptr, Package, FName(*AssetName)))
	{
		return Asset;
	}
	return StaticFindObjectFast(nullptr, Package, FName(*(AssetName + TEXT("_C"))));
}

UObject* LoadCurve(const FString& PackagePath, const json& Root, const FContentLocation& File, FString& OutError)
{
	FRichCurve Curve;
	if (!FCurveAssetReader::Read(Root, File, Curve, OutError))
	{
		return nullptr;
	}
	UPackage* Package = CreatePackage(nullptr, *PackagePath);
	UCurveFloat* Asset = NewObject<UCurveFloat>(Package, FName(*FContentPaths::GetAssetName(PackagePath)));
	Asset->FloatCurve = MoveTemp(Curve);
	return Asset;
}

// The content classes being read, innermost last: a class whose parent chain comes back to it has
// no end.
TArray<FString>& GetClassesBeingRead()
{
	static TArray<FString> Paths;
	return Paths;
}

UObject* LoadClass(const FString& PackagePath, const json& Root, const FContentLocation& File, FString& OutError)
{
	TArray<FString>& BeingRead = GetClassesBeingRead();
	if (BeingRead.Contains(PackagePath))
	{
		OutError = File.Error(FString::Printf(TEXT("the class %s derives from itself"), *PackagePath));
		return nullptr;
	}
	BeingRead.Add(PackagePath);
	UClass* Class =
	    FContentClassReader::Read(Root, File, FContentPaths::GetAssetName(PackagePath) + TEXT("_C"),
	                              CreatePackage(nullptr, *PackagePath), FContentLoader::MakeAssetContext(), OutError);
	BeingRead.Pop();
	return Class;
}
}

bool FContentLoader::LoadContentFile(const FString& Reference, FString& OutPackagePath, FContentLocation& OutFile,
                                     json& OutRoot, FString& OutError)
{
	FString Relative;
	if (!FContentPaths::ResolveGamePath(Reference, OutPackagePath, Relative, OutError))
	{
		return false;
	}
	OutFile = FContentLocation(Relative);
	return FContentJson::LoadFile(FPaths::Combine(FPaths::ProjectDir(), Relative), OutFile, OutRoot, OutError);
}

bool FContentLoader::ReadFileType(const json& Root, const FContentLocation& File, FString& OutType, FString& OutError)
{
	if (!Root.is_object() || !Root.contains("type"))
	{
		OutError = File.Error(TEXT("a content file is an object with a \"type\" (Level, CurveFloat or Class)"));
		return false;
	}
	return FContentJson::ReadString(Root["type"], File.Member(TEXT("type")), OutType, OutError);
}

UObject* FContentLoader::LoadAsset(const FString& Reference, FString& OutError)
{
	FString PackagePath;
	FString Relative;
	if (!FContentPaths::ResolveGamePath(Reference, PackagePath, Relative, OutError))
	{
		return nullptr;
	}
	if (UObject* Loaded = FindLoadedAsset(PackagePath))
	{
		return Loaded;
	}
	FContentLocation File;
	json Root;
	FString Type;
	if (!LoadContentFile(Reference, PackagePath, File, Root, OutError) || !ReadFileType(Root, File, Type, OutError))
	{
		return nullptr;
	}
	if (Type == TEXT("CurveFloat"))
	{
		return LoadCurve(PackagePath, Root, File, OutError);
	}
	if (Type == TEXT("Class"))
	{
		return LoadClass(PackagePath, Root, File, OutError);
	}
	OutError = File.Member(TEXT("type"))
	               .Error(Type == TEXT("Level")
	                          ? FString(TEXT("a level is not an asset: load it as a map"))
	                          : FString::Printf(TEXT("unknown content type '%s' (CurveFloat or Class)"), *Type));
	return nullptr;
}

UClass* FContentLoader::ResolveClass(const FString& Reference, FString& OutError)
{
	if (FContentPaths::IsGamePath(Reference))
	{
		UObject* Asset = LoadAsset(Reference, OutError);
		UClass* Class = Cast<UClass>(Asset);
		if (Asset && !Class)
		{
			OutError = FString::Printf(TEXT("'%s' is a %s, not a class"), *Reference, *Asset->GetClass()->GetName());
		}
		return Class;
	}
	UClass* Class = FPropertyJson::FindClassByName(Reference);
	if (!Class)
	{
		OutError = FString::Printf(TEXT("unknown class '%s'"), *Reference);
	}
	return Class;
}

FPropertyJsonContext FContentLoader::MakeAssetContext()
{
	FPropertyJsonContext Context;
	Context.ResolveObject = [](const FString& Reference, UClass*, FString& OutError) -> UObject*
	{
		if (!FContentPaths::IsGamePath(Reference))
		{
			OutError = FString::Printf(TEXT("'%s' is not an asset path (/Game/...)"), *Reference);
			return nullptr;
		}
		return LoadAsset(Reference, OutError);
	};
	Context.ResolveClass = [](const FString& Reference, FString& OutError)
	{
		return ResolveClass(Reference, OutError);
	};
	return Context;
}
