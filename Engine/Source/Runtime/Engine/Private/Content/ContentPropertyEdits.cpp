#include "Content/ContentPropertyEdits.h"

#include <nlohmann/json.hpp>

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/UnrealType.h"

using json = nlohmann::ordered_json;
using UE4CodeGen_Private::EPropertyKind;

FString FContentPropertyEdits::WhyNotEditable(const UProperty* Property, EContentEdit Edit)
{
	const FString Name = Property->GetName();
	if (!Property->HasAnyPropertyFlags(CPF_Edit))
	{
		return FString::Printf(TEXT("%s is not editable (declared without Edit or Visible)"), *Name);
	}
	if (Property->HasAnyPropertyFlags(CPF_EditConst))
	{
		return FString::Printf(TEXT("%s is visible but not editable (Visible...)"), *Name);
	}
	if (Edit == EContentEdit::Instance && Property->HasAnyPropertyFlags(CPF_DisableEditOnInstance))
	{
		return FString::Printf(TEXT("%s can be edited in class defaults only (...DefaultsOnly)"), *Name);
	}
	if (Edit == EContentEdit::Defaults && Property->HasAnyPropertyFlags(CPF_DisableEditOnTemplate))
	{
		return FString::Printf(TEXT("%s can be edited on placed instances only (...InstanceOnly)"), *Name);
	}
	return FString();
}

bool FContentPropertyEdits::Apply(UObject* Object, const json& Properties, EContentEdit Edit, bool bValidateOnly,
                                  const FPropertyJsonContext& Context, const FContentLocation& Location,
                                  FString& OutError)
{
	if (!Properties.is_object())
	{
		OutError = Location.Error(FString::Printf(TEXT("expected an object of property values, got %s"),
		                                          *FPropertyJson::Describe(Properties)));
		return false;
	}
	UClass* const Class = Object->GetClass();
	for (auto It = Properties.begin(); It != Properties.end(); ++It)
	{
		const FString Name(It.key());
		const FContentLocation PropertyLocation = Location.Member(Name);
		const UProperty* Property = Class->FindPropertyByName(FName(*Name));
		if (!Property)
		{
			OutError = PropertyLocation.Error(FString::Printf(TEXT("%s has no property %s"), *Class->GetName(), *Name));
			return false;
		}
		const FString Why = WhyNotEditable(Property, Edit);
		if (!Why.IsEmpty())
		{
			OutError = PropertyLocation.Error(Why);
			return false;
		}
		const bool bDone =
		    bValidateOnly
		        ? FPropertyJson::ValidateValue(Property, It.value(), Context, PropertyLocation.ToString(), OutError)
		        : FPropertyJson::ImportValue(Property, It.value(), Property->ContainerPtrToValuePtr<void>(Object),
		                                     Context, PropertyLocation.ToString(), OutError);
		if (!bDone)
		{
			return false;
		}
	}
	return true;
}

bool FContentPropertyEdits::ApplyToComponents(AActor* Actor, const json& Components, EContentEdit Edit,
                                              bool bValidateOnly, const FPropertyJsonContext& Context,
                                              const FContentLocation& Location, FString& OutError)
{
	if (!Components.is_object())
	{
		OutError = Location.Error(FString::Printf(TEXT("expected an object of component name -> properties, got %s"),
		                                          *FPropertyJson::Describe(Components)));
		return false;
	}
	for (auto It = Components.begin(); It != Components.end(); ++It)
	{
		const FString Name(It.key());
		const FContentLocation ComponentLocation = Location.Member(Name);
		FString Why;
		UActorComponent* Component = FindComponent(Actor, Name, Edit, Why);
		if (!Component)
		{
			OutError = ComponentLocation.Error(Why);
			return false;
		}
		if (!Apply(Component, It.value(), Edit, bValidateOnly, Context, ComponentLocation, OutError))
		{
			return false;
		}
	}
	return true;
}

UActorComponent* FContentPropertyEdits::FindComponent(AActor* Actor, const FString& Name, EContentEdit Edit,
                                                      FString& OutWhy)
{
	const UProperty* Property = Actor->GetClass()->FindPropertyByName(FName(*Name));
	if (Property && Property->GetKind() == EPropertyKind::Object &&
	    Property->GetPropertyClass()->IsChildOf(UActorComponent::StaticClass()))
	{
		// A Visible reference still opens the component's own settings.
		const bool bShown = Property->HasAnyPropertyFlags(CPF_Edit) &&
		                    !Property->HasAnyPropertyFlags(Edit == EContentEdit::Instance ? CPF_DisableEditOnInstance
		                                                                                  : CPF_DisableEditOnTemplate);
		if (!bShown)
		{
			OutWhy = FString::Printf(
			    TEXT("component %s of %s is not editable %s"), *Name, *Actor->GetClass()->GetName(),
			    Edit == EContentEdit::Instance ? TEXT("on placed instances") : TEXT("in class defaults"));
			return nullptr;
		}
		UActorComponent* Component = *Property->ContainerPtrToValuePtr<UActorComponent*>(Actor);
		if (!Component)
		{
			OutWhy = FString::Printf(TEXT("%s of %s holds no component"), *Name, *Actor->GetClass()->GetName());
		}
		return Component;
	}
	for (UActorComponent* Component : Actor->GetComponents())
	{
		if (Component && Component->GetName() == Name)
		{
			return Component;
		}
	}
	OutWhy = FString::Printf(TEXT("%s has no component %s"), *Actor->GetClass()->GetName(), *Name);
	return nullptr;
}
