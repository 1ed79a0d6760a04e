#include "UObject/ContentParms.h"

#include "UObject/BlueprintAccess.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

FContentParms::FContentParms(UObject* InSelf, UFunction* InFunction, void* InRecord)
    : Self(InSelf), Function(InFunction), Record(InRecord)
{
	check(Self && Function);
}

const UProperty* FContentParms::FindParameterChecked(const TCHAR* Name) const
{
	const FName ParameterName(Name);
	for (const UProperty* Parameter : Function->GetOwnProperties())
	{
		if (Parameter->GetFName() == ParameterName)
		{
			return Parameter;
		}
	}
	TArray<FString> Names;
	for (const UProperty* Parameter : Function->GetOwnProperties())
	{
		Names.Add(Parameter->GetName());
	}
	UE_LOG(LogScript, Fatal, TEXT("Script of %s.%s: no parameter %s (it has: %s)"), *Self->GetClass()->GetName(),
	       *Function->GetName(), Name, Names.Num() ? *FString::Join(Names, TEXT(", ")) : TEXT("none"));
	return nullptr;
}

void* FContentParms::ValuePtr(const UProperty* Parameter) const
{
	return Parameter->ContainerPtrToValuePtr<void>(Record);
}

void FContentParms::CheckAccess(const FString& Why, const UProperty* Parameter, bool bWrite) const
{
	if (!Why.IsEmpty())
	{
		UE_LOG(LogScript, Fatal, TEXT("Script of %s.%s: cannot %s parameter %s: %s"), *Self->GetClass()->GetName(),
		       *Function->GetName(), bWrite ? TEXT("write") : TEXT("read"), *Parameter->GetName(), *Why);
	}
}

void FContentParms::CallParent()
{
	UFunction* Parent = Function->GetSuperFunction();
	if (!Parent)
	{
		return;
	}
	if (Parent->HasScriptBody())
	{
		Parent->GetScriptBody()(Self, Parent, Record);
		return;
	}
	FNativeFuncPtr Native = Parent->GetNativeFunc();
	UClass* Owner = Parent->GetOwnerClass();
	const bool bInterfaceWithoutNativePart =
	    Owner && Owner->HasAnyClassFlags(CLASS_Interface) && !Self->GetNativeInterfaceAddress(Owner);
	if (Native && !bInterfaceWithoutNativePart)
	{
		Native(Self, Record);
	}
}

FFunctionScriptBody MakeFunctionScriptBody(FContentScriptBody Body)
{
	check(Body);
	return [Body = MoveTemp(Body)](UObject* Self, UFunction* Function, void* Record)
	{
		FContentParms Parms(Self, Function, Record);
		Body(Self, Parms);
	};
}
