#include "UObject/ContentClassBuilder.h"

#include <nlohmann/json.hpp>

#include "UObject/BlueprintAccess.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
const TCHAR* const DefaultPackageName = TEXT("/Game/ContentClasses");

const UFunction* GetDeclaration(const UFunction* Function)
{
	while (const UFunction* Overridden = Function->GetSuperFunction())
	{
		Function = Overridden;
	}
	return Function;
}

FString DescribeMember(const TCHAR* ComponentName, const TCHAR* PropertyName)
{
	return ComponentName ? FString::Printf(TEXT("%s.%s"), ComponentName, PropertyName) : FString(PropertyName);
}

bool IsValidClassName(const FString& Name)
{
	if (Name.IsEmpty())
	{
		return false;
	}
	for (const TCHAR Character : Name.ToStdString())
	{
		if (Character == TEXT('.') || Character == TEXT(':') || Character == TEXT('/') || Character == TEXT(' ') ||
		    Character == TEXT('\t') || Character == TEXT('\n'))
		{
			return false;
		}
	}
	return true;
}
}

FContentClassBuilder::FContentClassBuilder(const FString& InName, UClass* InParent, UPackage* InPackage)
    : Name(InName), Parent(InParent), Package(InPackage)
{
	if (!Parent)
	{
		Refuse(FString::Printf(TEXT("%s: no parent class was given"), *Name));
	}
	else if (Parent->HasAnyClassFlags(CLASS_Interface))
	{
		Refuse(FString::Printf(TEXT("%s: its parent %s is an interface; a content class derives from a class and "
		                            "implements interfaces"),
		                       *Name, *Parent->GetName()));
		Parent = nullptr;
	}
	else if (!Parent->ClassConstructor)
	{
		Refuse(FString::Printf(TEXT("%s: its parent %s has no constructor"), *Name, *Parent->GetName()));
		Parent = nullptr;
	}
}

FContentClassBuilder::~FContentClassBuilder() = default;

FString FContentClassBuilder::WhyNotEditableInDefaults(const UProperty* Property)
{
	if (!Property->HasAnyPropertyFlags(CPF_Edit))
	{
		return TEXT("it is not editable (declared without Edit or Visible)");
	}
	if (Property->HasAnyPropertyFlags(CPF_EditConst))
	{
		return TEXT("it is visible but not editable (Visible...)");
	}
	if (Property->HasAnyPropertyFlags(CPF_DisableEditOnTemplate))
	{
		return TEXT("it can be edited on placed instances only (...InstanceOnly)");
	}
	return FString();
}

bool FContentClassBuilder::SetDefaultFromJson(const TCHAR* PropertyName, const nlohmann::ordered_json& Value,
                                              const FPropertyJsonContext& Context, const FString& Location)
{
	return SetJsonDefault(nullptr, PropertyName, Value, Context, Location);
}

bool FContentClassBuilder::SetComponentDefaultFromJson(const TCHAR* ComponentName, const TCHAR* PropertyName,
                                                       const nlohmann::ordered_json& Value,
                                                       const FPropertyJsonContext& Context, const FString& Location)
{
	return SetJsonDefault(ComponentName, PropertyName, Value, Context, Location);
}

bool FContentClassBuilder::SetTypedDefault(const TCHAR* ComponentName, const TCHAR* PropertyName,
                                           const UE4ContentValue_Private::FValueSource& Source)
{
	FDefaultTarget Target;
	FString Why;
	if (FindDefaultTarget(ComponentName, PropertyName, Target, Why))
	{
		Why = UE4ContentValue_Private::CheckStore(Target.Property, Source);
	}
	if (!Why.IsEmpty())
	{
		return Refuse(FString::Printf(TEXT("%s: cannot set the default of %s: %s"), *Name,
		                              *DescribeMember(ComponentName, PropertyName), *Why));
	}
	TUniquePtr<FContentValue> Value = MakeUnique<FContentValue>(Target.Property);
	UE4ContentValue_Private::Store(Target.Property, Value->Get(), Source);
	AddDefault(Target, MoveTemp(Value));
	return true;
}

bool FContentClassBuilder::SetJsonDefault(const TCHAR* ComponentName, const TCHAR* PropertyName,
                                          const nlohmann::ordered_json& Json, const FPropertyJsonContext& Context,
                                          const FString& Location)
{
	const FString Where = Location.IsEmpty() ? FString::Printf(TEXT("%s: default %s"), *Name,
	                                                           *DescribeMember(ComponentName, PropertyName))
	                                         : Location;
	FDefaultTarget Target;
	FString Why;
	if (!FindDefaultTarget(ComponentName, PropertyName, Target, Why))
	{
		return Refuse(Where + TEXT(": ") + Why);
	}
	TUniquePtr<FContentValue> Value = MakeUnique<FContentValue>(Target.Property);
	Target.Property->CopyCompleteValue(Value->Get(), Target.ParentValue);
	if (!FPropertyJson::ImportValue(Target.Property, Json, Value->Get(), Context, Where, Why))
	{
		return Refuse(Why);
	}
	AddDefault(Target, MoveTemp(Value));
	return true;
}

bool FContentClassBuilder::FindDefaultTarget(const TCHAR* ComponentName, const TCHAR* PropertyName,
                                             FDefaultTarget& OutTarget, FString& OutWhy) const
{
	if (!Parent)
	{
		OutWhy = TEXT("the class has no usable parent");
		return false;
	}
	UObject* const ParentDefaults = Parent->GetDefaultObject();
	UObject* Holder = ParentDefaults;
	if (ComponentName)
	{
		const FName Component(ComponentName);
		const UProperty* Reference = Parent->FindPropertyByName(Component);
		if (Reference && Reference->GetKind() == EPropertyKind::Object)
		{
			// Visible references count: they show the component, whose own settings stay editable.
			if (!Reference->HasAnyPropertyFlags(CPF_Edit) || Reference->HasAnyPropertyFlags(CPF_DisableEditOnTemplate))
			{
				OutWhy = FString::Printf(TEXT("component %s of %s is not shown in class defaults (declared without "
				                              "Edit or Visible, or ...InstanceOnly)"),
				                         ComponentName, *Parent->GetName());
				return false;
			}
			Holder = *Reference->ContainerPtrToValuePtr<UObject*>(ParentDefaults);
			if (!Holder || !Holder->IsIn(ParentDefaults))
			{
				OutWhy =
				    FString::Printf(TEXT("%s of %s holds no component of its own"), ComponentName, *Parent->GetName());
				return false;
			}
			OutTarget.ComponentProperty = Reference;
		}
		else
		{
			Holder = StaticFindObjectFast(nullptr, ParentDefaults, Component);
			if (!Holder || !Holder->HasAnyFlags(RF_DefaultSubObject))
			{
				OutWhy = FString::Printf(TEXT("%s has no component %s"), *Parent->GetName(), ComponentName);
				return false;
			}
			OutTarget.ComponentName = Component;
		}
	}
	const UProperty* Property = Holder->GetClass()->FindPropertyByName(FName(PropertyName));
	if (!Property)
	{
		OutWhy = FString::Printf(TEXT("%s has no property %s"), *Holder->GetClass()->GetName(), PropertyName);
		return false;
	}
	OutWhy = WhyNotEditableInDefaults(Property);
	if (!OutWhy.IsEmpty())
	{
		return false;
	}
	OutTarget.Property = Property;
	OutTarget.ParentValue = Property->ContainerPtrToValuePtr<void>(Holder);
	return true;
}

void FContentClassBuilder::AddDefault(const FDefaultTarget& Target, TUniquePtr<FContentValue> Value)
{
	for (FContentClassDefault& Existing : Defaults)
	{
		if (Existing.Property == Target.Property && Existing.ComponentProperty == Target.ComponentProperty &&
		    Existing.ComponentName == Target.ComponentName)
		{
			Existing.Value = MoveTemp(Value);
			return;
		}
	}
	FContentClassDefault Default;
	Default.ComponentProperty = Target.ComponentProperty;
	Default.ComponentName = Target.ComponentName;
	Default.Property = Target.Property;
	Default.Value = MoveTemp(Value);
	Defaults.Add(MoveTemp(Default));
}

bool FContentClassBuilder::ImplementEvent(const TCHAR* EventName, FContentScriptBody Body)
{
	return AddEvent(EventName, MoveTemp(Body), EEventBody::Implement);
}

bool FContentClassBuilder::OverrideNativeEvent(const TCHAR* EventName, FContentScriptBody Body)
{
	return AddEvent(EventName, MoveTemp(Body), EEventBody::Override);
}

bool FContentClassBuilder::ImplementOrOverrideEvent(const TCHAR* EventName, FContentScriptBody Body)
{
	return AddEvent(EventName, MoveTemp(Body), EEventBody::Either);
}

bool FContentClassBuilder::AddEvent(const TCHAR* EventName, FContentScriptBody Body, EEventBody Kind)
{
	const FName EventFName(EventName);
	if (!Parent)
	{
		return Refuse(
		    FString::Printf(TEXT("%s: cannot implement %s: the class has no usable parent"), *Name, EventName));
	}
	if (!Body)
	{
		return Refuse(FString::Printf(TEXT("%s: cannot implement %s without a script body"), *Name, EventName));
	}
	if (HasPendingFunction(EventFName))
	{
		return Refuse(FString::Printf(TEXT("%s: %s is implemented twice"), *Name, EventName));
	}
	const UFunction* Inherited = FindInheritedFunction(EventFName);
	if (!Inherited)
	{
		return Refuse(FString::Printf(TEXT("%s: neither %s nor the interfaces it implements have an event %s"), *Name,
		                              *Parent->GetName(), EventName));
	}
	const UFunction* Declaration = GetDeclaration(Inherited);
	const UClass* Owner = Declaration->GetOwnerClass();
	const FString Member = FString::Printf(TEXT("%s.%s"), *Owner->GetName(), EventName);
	if (!Inherited->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		return Refuse(FString::Printf(TEXT("%s: cannot implement %s: it is not a Blueprint event "
		                                   "(BlueprintImplementableEvent or BlueprintNativeEvent)"),
		                              *Name, *Member));
	}
	const bool bHasNativeBody = Declaration->HasAnyFunctionFlags(FUNC_Native) &&
	                            (!Owner->HasAnyClassFlags(CLASS_Interface) || ImplementsNatively(Owner));
	if (Kind == EEventBody::Override && !bHasNativeBody)
	{
		return Refuse(FString::Printf(
		    TEXT("%s: cannot override %s: it has no native body here; implement it with ImplementEvent"), *Name,
		    *Member));
	}
	if (Kind == EEventBody::Implement && bHasNativeBody)
	{
		return Refuse(FString::Printf(
		    TEXT("%s: %s is a BlueprintNativeEvent with a native body; override it with OverrideNativeEvent"), *Name,
		    *Member));
	}
	Functions.Add({EventFName, Inherited, EFunctionFlags(Inherited->FunctionFlags & ~FUNC_Native), MoveTemp(Body)});
	return true;
}

bool FContentClassBuilder::ImplementInterface(UClass* InterfaceClass)
{
	if (!InterfaceClass || !InterfaceClass->HasAnyClassFlags(CLASS_Interface))
	{
		return Refuse(FString::Printf(TEXT("%s: %s is not an interface"), *Name,
		                              InterfaceClass ? *InterfaceClass->GetName() : TEXT("None")));
	}
	if (!Parent)
	{
		return Refuse(FString::Printf(TEXT("%s: cannot implement %s: the class has no usable parent"), *Name,
		                              *InterfaceClass->GetName()));
	}
	bool bAlready = Parent->ImplementsInterface(InterfaceClass);
	for (const UClass* Added : ContentInterfaces)
	{
		bAlready = bAlready || Added->IsChildOf(InterfaceClass);
	}
	if (bAlready)
	{
		return Refuse(FString::Printf(TEXT("%s: it implements %s already"), *Name, *InterfaceClass->GetName()));
	}
	ContentInterfaces.Add(InterfaceClass);
	return true;
}

bool FContentClassBuilder::AddFunction(const TCHAR* FunctionName, const UFunction* Signature, FContentScriptBody Body)
{
	const FName FunctionFName(FunctionName);
	if (!Signature || !Signature->HasAnyFunctionFlags(FUNC_Delegate))
	{
		return Refuse(FString::Printf(TEXT("%s: function %s needs a delegate signature for its parameters"), *Name,
		                              FunctionName));
	}
	if (!Body)
	{
		return Refuse(FString::Printf(TEXT("%s: function %s needs a script body"), *Name, FunctionName));
	}
	if (HasPendingFunction(FunctionFName) || (Parent && FindInheritedFunction(FunctionFName)))
	{
		return Refuse(FString::Printf(TEXT("%s: it has a function %s already"), *Name, FunctionName));
	}
	// As a custom event of a Blueprint graph.
	const EFunctionFlags Flags = EFunctionFlags(FUNC_Public | FUNC_Event | FUNC_BlueprintEvent |
	                                            FUNC_BlueprintCallable | (Signature->FunctionFlags & FUNC_HasOutParms));
	Functions.Add({FunctionFName, Signature, Flags, MoveTemp(Body)});
	return true;
}

const UFunction* FContentClassBuilder::FindInheritedFunction(FName FunctionName) const
{
	if (const UFunction* Found = Parent->FindFunctionByName(FunctionName))
	{
		return Found;
	}
	for (const UClass* Interface : ContentInterfaces)
	{
		if (const UFunction* Found = Interface->FindFunctionByName(FunctionName))
		{
			return Found;
		}
	}
	return nullptr;
}

bool FContentClassBuilder::ImplementsNatively(const UClass* InterfaceClass) const
{
	for (const UClass* Class = Parent; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (!Interface.bImplementedByK2 && Interface.Class && Interface.Class->IsChildOf(InterfaceClass))
			{
				return true;
			}
		}
	}
	return false;
}

bool FContentClassBuilder::HasPendingFunction(FName FunctionName) const
{
	return Functions.ContainsByPredicate([FunctionName](const FPendingFunction& Pending)
	                                     { return Pending.Name == FunctionName; });
}

bool FContentClassBuilder::Refuse(const FString& Why)
{
	LastError = Why;
	Refusals.Add(Why);
	return false;
}

UFunction* FContentClassBuilder::MakeFunction(UClass* Class, const FPendingFunction& Pending) const
{
	UFunction* Function = NewObject<UFunction>(Class, Pending.Name, RF_Public);
	const UFunction* Signature = Pending.Signature;
	Function->FunctionFlags = Pending.Flags;
	Function->ParmsSize = Signature->ParmsSize;
	Function->SetPropertiesSize(Signature->GetPropertiesSize());
	Function->SetMinAlignment(Signature->GetMinAlignment());
	for (const UProperty* Parameter : Signature->GetOwnProperties())
	{
		Function->AddCppProperty(Parameter->DuplicateInto(Function));
	}
	Function->SetScriptBody(MakeFunctionScriptBody(Pending.Body));
	Class->AddFunctionToFunctionMap(Function, Pending.Name);
	return Function;
}

UClass* FContentClassBuilder::Register(FString& OutError)
{
	if (bRegistered)
	{
		OutError = FString::Printf(TEXT("%s: registered already"), *Name);
		return nullptr;
	}
	if (!IsValidClassName(Name))
	{
		Refuse(FString::Printf(TEXT("'%s' is not a class name (empty, or with '.', ':', '/' or spaces)"), *Name));
	}
	else if (const UClass* Existing = FindObject<UClass>(ANY_PACKAGE, *Name))
	{
		Refuse(FString::Printf(TEXT("%s: a class of that name exists already (%s)"), *Name, *Existing->GetPathName()));
	}
	UPackage* const Outer = Package ? Package : CreatePackage(nullptr, DefaultPackageName);
	if (IsValidClassName(Name))
	{
		if (const UObject* Existing = StaticFindObjectFast(nullptr, Outer, FName(*Name)))
		{
			Refuse(FString::Printf(TEXT("%s: the name is taken in %s by %s"), *Name, *Outer->GetName(),
			                       *Existing->GetFullName()));
		}
	}
	if (Refusals.Num() > 0)
	{
		TArray<FString> Distinct;
		for (const FString& Refusal : Refusals)
		{
			Distinct.AddUnique(Refusal);
		}
		OutError = FString::Join(Distinct, TEXT("\n"));
		return nullptr;
	}

	UBlueprintGeneratedClass* Class = static_cast<UBlueprintGeneratedClass*>(StaticConstructObject_Internal(
	    UBlueprintGeneratedClass::StaticClass(), Outer, FName(*Name), EObjectFlags(RF_Public | RF_Standalone)));
	Class->SetSuperStruct(Parent);
	Class->CppName = Name;
	Class->ClassFlags = EClassFlags(CLASS_CompiledFromBlueprint | (bAbstract ? CLASS_Abstract : CLASS_None));
	Class->ClassConstructor = Parent->ClassConstructor;
	Class->SetPropertiesSize(Parent->GetPropertiesSize());
	Class->SetMinAlignment(Parent->GetMinAlignment());
	for (UClass* Interface : ContentInterfaces)
	{
		Class->Interfaces.Emplace(Interface, 0, true);
	}
	for (FContentClassDefault& Default : Defaults)
	{
		Class->AddContentDefault(MoveTemp(Default));
	}
	Defaults.Empty();
	// As compiling a Blueprint does, every event of an interface implemented here gets a body, an
	// empty one where content gave none: the event must never fall through to the interface's native
	// entry, which needs a native part that this class does not have.
	for (UClass* Interface : ContentInterfaces)
	{
		for (const TPair<FName, UFunction*>& Pair : Interface->GetFunctionMap())
		{
			const UFunction* Event = Pair.Value;
			if (Event->HasAnyFunctionFlags(FUNC_BlueprintEvent) && !HasPendingFunction(Pair.Key))
			{
				Functions.Add({Pair.Key, Event, EFunctionFlags(Event->FunctionFlags & ~FUNC_Native),
				               [](UObject*, FContentParms&) {
				               }});
			}
		}
	}
	for (const FPendingFunction& Pending : Functions)
	{
		MakeFunction(Class, Pending);
	}
	Class->LinkClass();
	Class->ClassFlags |= CLASS_Constructed;
	// Made now, as a compile would: GetDefault reads the content's values from here on.
	Class->GetDefaultObject();
	bRegistered = true;
	UE_LOG(LogScript, Verbose, TEXT("Registered content class %s (parent %s)"), *Class->GetPathName(),
	       *Parent->GetName());
	return Class;
}
