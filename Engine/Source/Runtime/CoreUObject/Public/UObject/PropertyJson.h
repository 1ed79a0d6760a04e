#pragma once

// Reflected values to and from JSON, for content files, traces and dumps.
//
//   bool, uint8, int32      JSON integers (in range)        FName, FString   strings
//   float                   any JSON number                  enum             enumerator name ("VE_Idle")
//   struct                  object of fields by name; fields not given keep their value
//   object, class, weak     reference string or null (the context resolves them)
//   TArray                  array (replaces the elements)    TMap             object keyed by the key's text
//
//   FPropertyJsonContext Context;
//   Context.ResolveObject = [&](const FString& Reference, UClass* Expected, FString& OutError) -> UObject* {...};
//   FString Error;
//   if (!FPropertyJson::ImportValue(Property, Json, Property->ContainerPtrToValuePtr<void>(Object), Context,
//   		TEXT("Content/Maps/Default.json: actors[2].properties.Speed"), Error)) { ...Error... }
//
// Errors read "<Location><path inside the value>: <what is wrong>", e.g.
// "Level.json: actors[0].properties.Tags[2]: expected a string, got 3".

#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"

class UObject;
class UClass;
class UProperty;
class UScriptStruct;

struct COREUOBJECT_API FPropertyJsonContext
{
	// Finds the object a reference names; null with OutError set when there is none. The class test
	// against the property is made by the caller. Unset: only null references are accepted.
	TFunction<UObject*(const FString& Reference, UClass* ExpectedClass, FString& OutError)> ResolveObject;
	// Finds the class a reference names. Unset: registered class names ("Actor") and script paths
	// ("/Script/Engine.Actor").
	TFunction<UClass*(const FString& Reference, FString& OutError)> ResolveClass;
};

class COREUOBJECT_API FPropertyJson
{
public:
	// Sets the value at ValuePtr (the value itself, not its container). On failure the value is
	// left as it was.
	static bool ImportValue(const UProperty* Property, const nlohmann::ordered_json& Json, void* ValuePtr,
	                        const FPropertyJsonContext& Context, const FString& Location, FString& OutError);
	// A whole struct value at StructPtr from an object of its fields, as ImportValue does for a
	// struct property (for values that no property describes, e.g. a transform's parts).
	static bool ImportStruct(const UScriptStruct* Struct, const nlohmann::ordered_json& Json, void* StructPtr,
	                         const FPropertyJsonContext& Context, const FString& Location, FString& OutError);
	// Checks that Json converts to a value of Property, changing nothing.
	static bool ValidateValue(const UProperty* Property, const nlohmann::ordered_json& Json,
	                          const FPropertyJsonContext& Context, const FString& Location, FString& OutError);

	// The value at ValuePtr in the same form (objects by name, classes by registered name);
	// delegates as null.
	static nlohmann::ordered_json ExportValue(const UProperty* Property, const void* ValuePtr);

	// A float as the number its shortest decimal text reads (null for infinities and NaN).
	static nlohmann::ordered_json FloatToJson(float Value);

	// A value in a message: its JSON text, shortened.
	static FString Describe(const nlohmann::ordered_json& Json);

	// A registered class name or a "/Script/<Package>.<Name>" path; null if there is none.
	static UClass* FindClassByName(const FString& Reference);
};
