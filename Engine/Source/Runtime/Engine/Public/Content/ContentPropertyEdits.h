#pragma once

// Property values that content files set by name on objects: on placed instances (a level's
// "properties") or on class defaults (a content class's "defaults"), and on the components of an
// actor by component name. The same call validates (on a stand-in of the right class, changing
// nothing) and applies, so what was validated is exactly what is applied.
//
// Edit rules: an instance edit needs CPF_Edit without CPF_DisableEditOnInstance and without
// CPF_EditConst; a defaults edit needs CPF_Edit without CPF_DisableEditOnTemplate and without
// CPF_EditConst. A component is named by the actor's property that refers to it (which may be
// Visible: the component's own settings stay editable) or by its object name; its settings follow
// the same rules.

#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"
#include "Content/ContentLocation.h"
#include "UObject/PropertyJson.h"

class AActor;
class UActorComponent;
class UProperty;

enum class EContentEdit : uint8
{
	Instance,
	Defaults,
};

struct ENGINE_API FContentPropertyEdits
{
	// Empty when Property may be edited that way, else why not.
	static FString WhyNotEditable(const UProperty* Property, EContentEdit Edit);

	// Properties: an object of property name -> value. With bValidateOnly, Object only stands for
	// its class (a default object) and nothing is written.
	static bool Apply(UObject* Object, const nlohmann::ordered_json& Properties, EContentEdit Edit, bool bValidateOnly,
	                  const FPropertyJsonContext& Context, const FContentLocation& Location, FString& OutError);

	// Components: an object of component name -> properties object.
	static bool ApplyToComponents(AActor* Actor, const nlohmann::ordered_json& Components, EContentEdit Edit,
	                              bool bValidateOnly, const FPropertyJsonContext& Context,
	                              const FContentLocation& Location, FString& OutError);

	// The component of Actor that Name designates, or null with a message.
	static UActorComponent* FindComponent(AActor* Actor, const FString& Name, EContentEdit Edit, FString& OutWhy);
};
