#include "Content/LevelLoader.h"

#include <nlohmann/json.hpp>

#include "Content/ContentJson.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyEdits.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/UObjectGlobals.h"

using json = nlohmann::ordered_json;

namespace
{
struct FActorPlan
{
	UClass* Class = nullptr;
	FName Name;
	FTransform Transform;
	const json* Properties = nullptr;
	const json* Components = nullptr;
	FContentLocation Location;
	AActor* Spawned = nullptr;
};

bool IsValidActorName(const FString& Name)
{
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		const TCHAR C = Name[Index];
		if (!FChar::IsAlnum(C) && C != '_' && C != '-')
		{
			return false;
		}
	}
	return !Name.IsEmpty();
}

bool ReadTransform(const json& Value, const FContentLocation& Location, FTransform& Out, FString& OutError)
{
	if (!FContentJson::CheckObject(Value, Location, {"location", "rotation", "scale"}, {}, OutError))
	{
		return false;
	}
	const FPropertyJsonContext NoReferences;
	FVector Translation = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Scale = FVector(1.f);
	const auto ReadPart = [&](const char* Key, UScriptStruct* Struct, void* Part)
	{
		return !Value.contains(Key) || FPropertyJson::ImportStruct(Struct, Value[Key], Part, NoReferences,
		                                                           Location.Member(FString(Key)).ToString(), OutError);
	};
	if (!ReadPart("location", StaticStruct<FVector>(), &Translation) ||
	    !ReadPart("rotation", StaticStruct<FRotator>(), &Rotation) ||
	    !ReadPart("scale", StaticStruct<FVector>(), &Scale))
	{
		return false;
	}
	Out = FTransform(Rotation, Translation, Scale);
	return true;
}

class FLevelBuilder
{
public:
	FLevelBuilder(UWorld* InWorld, const FContentLocation& InFile) : World(InWorld), File(InFile) {}

	bool Validate(const json& Root, FString& OutError);
	bool Apply(FString& OutError);

private:
	bool ReadActor(const json& Value, const FContentLocation& Location, FActorPlan& Out, FString& OutError);
	bool ApplyEdits(bool bValidateOnly, FString& OutError);
	FPropertyJsonContext MakeContext(bool bValidateOnly) const;
	void DestroySpawned();

	UWorld* World;
	FContentLocation File;
	const json* WorldSettings = nullptr;
	TArray<FActorPlan> Plans;
	TMap<FName, int32> PlansByName;
};

bool FLevelBuilder::ReadActor(const json& Value, const FContentLocation& Location, FActorPlan& Out, FString& OutError)
{
	if (!FContentJson::CheckObject(Value, Location, {"class", "name", "transform", "properties", "components"},
	                               {"class"}, OutError))
	{
		return false;
	}
	const FContentLocation ClassLocation = Location.Member(TEXT("class"));
	FString ClassName;
	if (!FContentJson::ReadString(Value["class"], ClassLocation, ClassName, OutError))
	{
		return false;
	}
	FString Error;
	Out.Class = FContentLoader::ResolveClass(ClassName, Error);
	if (!Out.Class)
	{
		OutError = ClassLocation.Error(Error);
		return false;
	}
	const TCHAR* Refusal = !Out.Class->IsChildOf(AActor::StaticClass())      ? TEXT("is not an actor class")
	                       : Out.Class->HasAnyClassFlags(CLASS_Abstract)     ? TEXT("is abstract")
	                       : Out.Class->HasAnyClassFlags(CLASS_NotPlaceable) ? TEXT("cannot be placed in a level")
	                                                                         : nullptr;
	if (Refusal)
	{
		OutError = ClassLocation.Error(FString::Printf(TEXT("%s %s"), *Out.Class->GetName(), Refusal));
		return false;
	}
	if (Value.contains("name"))
	{
		const FContentLocation NameLocation = Location.Member(TEXT("name"));
		FString Name;
		if (!FContentJson::ReadString(Value["name"], NameLocation, Name, OutError))
		{
			return false;
		}
		if (!IsValidActorName(Name))
		{
			OutError = NameLocation.Error(
			    FString::Printf(TEXT("'%s' is not an actor name (letters, digits, '_' and '-')"), *Name));
			return false;
		}
		Out.Name = FName(*Name);
		if (PlansByName.Contains(Out.Name) || StaticFindObjectFast(nullptr, World->PersistentLevel, Out.Name))
		{
			OutError = NameLocation.Error(FString::Printf(TEXT("the name '%s' is already taken"), *Name));
			return false;
		}
	}
	if (Value.contains("transform") &&
	    !ReadTransform(Value["transform"], Location.Member(TEXT("transform")), Out.Transform, OutError))
	{
		return false;
	}
	Out.Properties = Value.contains("properties") ? &Value["properties"] : nullptr;
	Out.Components = Value.contains("components") ? &Value["components"] : nullptr;
	Out.Location = Location;
	return true;
}

bool FLevelBuilder::Validate(const json& Root, FString& OutError)
{
	FString Type;
	if (!FContentJson::CheckObject(Root, File, {"type", "worldSettings", "actors"}, {"type"}, OutError) ||
	    !FContentLoader::ReadFileType(Root, File, Type, OutError))
	{
		return false;
	}
	if (Type != TEXT("Level"))
	{
		OutError = File.Member(TEXT("type")).Error(FString::Printf(TEXT("expected a Level, got a %s"), *Type));
		return false;
	}
	WorldSettings = Root.contains("worldSettings") ? &Root["worldSettings"] : nullptr;
	if (Root.contains("actors"))
	{
		const FContentLocation ActorsLocation = File.Member(TEXT("actors"));
		const json& Actors = Root["actors"];
		if (!Actors.is_array())
		{
			OutError = ActorsLocation.Error(TEXT("expected an array of actors"));
			return false;
		}
		for (size_t Index = 0; Index < Actors.size(); ++Index)
		{
			FActorPlan Plan;
			if (!ReadActor(Actors[Index], ActorsLocation.Element(int32(Index)), Plan, OutError))
			{
				return false;
			}
			if (!Plan.Name.IsNone())
			{
				PlansByName.Add(Plan.Name, Plans.Num());
			}
			Plans.Add(Plan);
		}
	}
	// Values may name any actor of the level, so they are read once every actor is known.
	return ApplyEdits(true, OutError);
}

FPropertyJsonContext FLevelBuilder::MakeContext(bool bValidateOnly) const
{
	FPropertyJsonContext Context = FContentLoader::MakeAssetContext();
	const FPropertyJsonContext Assets = Context;
	Context.ResolveObject = [this, Assets, bValidateOnly](const FString& Reference, UClass* Expected,
	                                                      FString& OutError) -> UObject*
	{
		if (Reference.StartsWith(TEXT("/")))
		{
			return Assets.ResolveObject(Reference, Expected, OutError);
		}
		const int32* Index = PlansByName.Find(FName(*Reference));
		if (!Index)
		{
			OutError = FString::Printf(TEXT("no actor named '%s' in this level"), *Reference);
			return nullptr;
		}
		// Before anything is spawned, the class default object stands in for the actor.
		const FActorPlan& Plan = Plans[*Index];
		return bValidateOnly ? Plan.Class->GetDefaultObject() : Plan.Spawned;
	};
	return Context;
}

bool FLevelBuilder::ApplyEdits(bool bValidateOnly, FString& OutError)
{
	const FPropertyJsonContext Context = MakeContext(bValidateOnly);
	if (WorldSettings &&
	    !FContentPropertyEdits::Apply(World->GetWorldSettings(), *WorldSettings, EContentEdit::Instance, bValidateOnly,
	                                  Context, File.Member(TEXT("worldSettings")), OutError))
	{
		return false;
	}
	for (const FActorPlan& Plan : Plans)
	{
		AActor* Target = bValidateOnly ? Plan.Class->GetDefaultObject<AActor>() : Plan.Spawned;
		if ((Plan.Properties &&
		     !FContentPropertyEdits::Apply(Target, *Plan.Properties, EContentEdit::Instance, bValidateOnly, Context,
		                                   Plan.Location.Member(TEXT("properties")), OutError)) ||
		    (Plan.Components &&
		     !FContentPropertyEdits::ApplyToComponents(Target, *Plan.Components, EContentEdit::Instance, bValidateOnly,
		                                               Context, Plan.Location.Member(TEXT("components")), OutError)))
		{
			return false;
		}
	}
	return true;
}

bool FLevelBuilder::Apply(FString& OutError)
{
	for (FActorPlan& Plan : Plans)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Plan.Name;
		Parameters.bDeferConstruction = true;
		Plan.Spawned = World->SpawnActor(Plan.Class, &Plan.Transform, Parameters);
		if (!Plan.Spawned)
		{
			OutError = Plan.Location.Error(FString::Printf(TEXT("%s could not be spawned"), *Plan.Class->GetName()));
			DestroySpawned();
			return false;
		}
	}
	if (!ApplyEdits(false, OutError))
	{
		DestroySpawned();
		return false;
	}
	for (const FActorPlan& Plan : Plans)
	{
		Plan.Spawned->FinishSpawning(Plan.Transform);
	}
	return true;
}

void FLevelBuilder::DestroySpawned()
{
	for (FActorPlan& Plan : Plans)
	{
		if (Plan.Spawned)
		{
			World->DestroyActor(Plan.Spawned);
			Plan.Spawned = nullptr;
		}
	}
}
}

bool FLevelLoader::LoadLevel(UWorld* World, const json& Root, const FContentLocation& File, FString& OutError)
{
	FLevelBuilder Builder(World, File);
	return Builder.Validate(Root, OutError) && Builder.Apply(OutError);
}

bool FLevelLoader::LoadMap(UWorld* World, const FString& MapPath, FString& OutError)
{
	FString PackagePath;
	FContentLocation File;
	json Root;
	return FContentLoader::LoadContentFile(MapPath, PackagePath, File, Root, OutError) &&
	       LoadLevel(World, Root, File, OutError);
}
