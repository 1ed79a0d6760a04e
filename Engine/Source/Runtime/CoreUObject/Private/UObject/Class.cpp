#include "UObject/Class.h"

#include "UObjectAllocator.h"
#include "UObject/UnrealType.h"

namespace
{
bool RefersToInstancedClass(const UProperty* Property)
{
	if (Property->HasAnyPropertyFlags(CPF_InstancedReference))
	{
		return true;
	}
	if (Property->GetKind() == EPropertyKind::Object)
	{
		const UClass* Target = Property->GetPropertyClass();
		return Target && Target->HasAnyClassFlags(CLASS_DefaultToInstanced);
	}
	return (Property->GetInner() && RefersToInstancedClass(Property->GetInner())) ||
	       (Property->GetValueInner() && RefersToInstancedClass(Property->GetValueInner()));
}
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject() const
{
	if (UClass* SuperClass = GetSuperClass())
	{
		SuperClass->GetDefaultObject();
	}
	// The super's constructor may have asked for this class's default object already.
	if (!ClassDefaultObject)
	{
		UE_LOG(LogUObject, Verbose, TEXT("Making the default object of %s"), *GetPathName());
		StaticConstructObject_Internal(const_cast<UClass*>(this), GetOuter(),
		                               FName(*(FString(TEXT("Default__")) + GetName())),
		                               EObjectFlags(RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject));
	}
	return ClassDefaultObject;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	if (!SomeInterface || !SomeInterface->HasAnyClassFlags(CLASS_Interface))
	{
		return false;
	}
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (Interface.Class && Interface.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

UFunction* UClass::FindFunctionAtThisLevel(FName InName) const
{
	if (UFunction* const* Own = FuncMap.Find(InName))
	{
		return *Own;
	}
	for (const FImplementedInterface& Interface : Interfaces)
	{
		if (Interface.Class)
		{
			if (UFunction* Found = Interface.Class->FindFunctionByName(InName))
			{
				return Found;
			}
		}
	}
	return nullptr;
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* Found = Class->FindFunctionAtThisLevel(InName))
		{
			return Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	check(Function);
	FuncMap.Add(FuncName, Function);
}

void UClass::InitPropertiesFromClassDefaults(UObject* Object) const
{
	(void)Object;
}

void UClass::LinkClass()
{
	UClass* SuperClass = GetSuperClass();
	if (SuperClass)
	{
		ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
		if (ClassConfigName.IsNone())
		{
			ClassConfigName = SuperClass->ClassConfigName;
		}
	}
	bool bHasInstancedReference = HasAnyClassFlags(CLASS_DefaultToInstanced);
	for (const UProperty* Property : GetOwnProperties())
	{
		bHasInstancedReference = bHasInstancedReference || RefersToInstancedClass(Property);
	}
	if (bHasInstancedReference)
	{
		ClassFlags |= CLASS_HasInstancedReference;
	}
	for (int32 Index = 0; Index < FuncMap.Num(); ++Index)
	{
		UFunction* Function = FuncMap.GetPairAt(Index).Value;
		UFunction* Overridden = SuperClass ? SuperClass->FindFunctionByName(Function->GetFName()) : nullptr;
		for (int32 InterfaceIndex = 0; !Overridden && InterfaceIndex < Interfaces.Num(); ++InterfaceIndex)
		{
			if (UClass* InterfaceClass = Interfaces[InterfaceIndex].Class)
			{
				Overridden = InterfaceClass->FindFunctionByName(Function->GetFName());
			}
		}
		if (Overridden != Function)
		{
			Function->SetSuperStruct(Overridden);
		}
	}
}
