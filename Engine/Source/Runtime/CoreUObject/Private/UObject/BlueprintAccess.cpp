#include "UObject/BlueprintAccess.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogScript);

namespace
{
// Private members are never reached; protected ones from the declaring class and its subclasses.
FString WhyNotAccessible(const UClass* CallingClass, const UClass* Owner, bool bPrivate, bool bProtected)
{
	const FString OwnerName = Owner ? Owner->GetName() : FString(TEXT("None"));
	if (bPrivate)
	{
		return FString::Printf(TEXT("it is private to %s"), *OwnerName);
	}
	if (bProtected && !(CallingClass && Owner && CallingClass->IsChildOf(Owner)))
	{
		return FString::Printf(TEXT("it is protected: only %s and its subclasses reach it"), *OwnerName);
	}
	return FString();
}

UFunction* GetDeclaration(UFunction* Function)
{
	while (UFunction* Overridden = Function->GetSuperFunction())
	{
		Function = Overridden;
	}
	return Function;
}

UProperty* FindAccessibleProperty(const UClass* CallingClass, const UObject* Target, FName PropertyName,
                                  EPropertyFlags RequiredFlags, const TCHAR* RequiredRule, FString& OutWhy)
{
	if (!Target)
	{
		OutWhy = TEXT("there is no target object");
		return nullptr;
	}
	UProperty* Property = Target->GetClass()->FindPropertyByName(PropertyName);
	if (!Property)
	{
		OutWhy =
		    FString::Printf(TEXT("%s has no property %s"), *Target->GetClass()->GetName(), *PropertyName.ToString());
		return nullptr;
	}
	if (!Property->HasAllPropertyFlags(RequiredFlags))
	{
		OutWhy = FString::Printf(TEXT("it is not %s"), RequiredRule);
		return nullptr;
	}
	OutWhy = WhyNotAccessible(CallingClass, Property->GetOwnerClass(),
	                          Property->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate),
	                          Property->HasAnyPropertyFlags(CPF_Protected));
	return OutWhy.IsEmpty() ? Property : nullptr;
}

UProperty* FindDelegate(const UClass* CallingClass, const UObject* Target, FName DelegateName,
                        EPropertyFlags RequiredFlag, const TCHAR* RequiredRule, FString& OutWhy)
{
	UProperty* Property = FindAccessibleProperty(CallingClass, Target, DelegateName, CPF_None, TEXT(""), OutWhy);
	if (Property && Property->GetKind() != EPropertyKind::MulticastDelegate)
	{
		OutWhy = FString::Printf(TEXT("it is %s, not a delegate"), *UE4ContentValue_Private::DescribeType(Property));
		return nullptr;
	}
	if (Property && !Property->HasAnyPropertyFlags(RequiredFlag))
	{
		OutWhy = FString::Printf(TEXT("it is not %s"), RequiredRule);
		return nullptr;
	}
	return Property;
}

FString DescribeParameters(const UFunction* Function)
{
	TArray<FString> Types;
	for (const UProperty* Parameter : Function->GetOwnProperties())
	{
		Types.Add(Parameter->GetCPPType());
	}
	return TEXT("(") + FString::Join(Types, TEXT(", ")) + TEXT(")");
}

// The delegate of Target and Listener's function that may be bound to it.
FMulticastScriptDelegate* FindBinding(UObject* Target, const TCHAR* DelegateName, UObject* Listener,
                                      const TCHAR* FunctionName, FString& OutWhy)
{
	if (!Listener)
	{
		OutWhy = TEXT("there is no listener object");
		return nullptr;
	}
	const UProperty* Property =
	    FBlueprintAccess::FindAssignableDelegate(Listener->GetClass(), Target, FName(DelegateName), OutWhy);
	if (!Property)
	{
		return nullptr;
	}
	const UFunction* Function = Listener->FindFunction(FName(FunctionName));
	if (!Function)
	{
		OutWhy = FString::Printf(TEXT("%s has no function %s"), *Listener->GetClass()->GetName(), FunctionName);
		return nullptr;
	}
	const UFunction* Signature = Property->GetSignatureFunction();
	if (!Function->IsSignatureCompatibleWith(Signature))
	{
		OutWhy = FString::Printf(TEXT("%s takes %s, the delegate passes %s"), FunctionName,
		                         *DescribeParameters(Function), *DescribeParameters(Signature));
		return nullptr;
	}
	return Property->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Target);
}
}

UFunction* FBlueprintAccess::FindCallableFunction(const UClass* CallingClass, const UObject* Target, FName FunctionName,
                                                  FString& OutWhy)
{
	if (!Target)
	{
		OutWhy = TEXT("there is no target object");
		return nullptr;
	}
	UFunction* Function = Target->FindFunction(FunctionName);
	if (!Function)
	{
		OutWhy =
		    FString::Printf(TEXT("%s has no function %s"), *Target->GetClass()->GetName(), *FunctionName.ToString());
		return nullptr;
	}
	// The rules are the declaration's: content overrides take its words.
	const UFunction* Declaration = GetDeclaration(Function);
	if (!Declaration->HasAnyFunctionFlags(FUNC_BlueprintCallable))
	{
		OutWhy = TEXT("it is not BlueprintCallable");
		return nullptr;
	}
	OutWhy =
	    WhyNotAccessible(CallingClass, Declaration->GetOwnerClass(), Declaration->HasAnyFunctionFlags(FUNC_Private),
	                     Declaration->HasAnyFunctionFlags(FUNC_Protected));
	return OutWhy.IsEmpty() ? Function : nullptr;
}

UProperty* FBlueprintAccess::FindReadableProperty(const UClass* CallingClass, const UObject* Target, FName PropertyName,
                                                  FString& OutWhy)
{
	return FindAccessibleProperty(CallingClass, Target, PropertyName, CPF_BlueprintVisible,
	                              TEXT("BlueprintVisible (BlueprintReadOnly or BlueprintReadWrite)"), OutWhy);
}

UProperty* FBlueprintAccess::FindWritableProperty(const UClass* CallingClass, const UObject* Target, FName PropertyName,
                                                  FString& OutWhy)
{
	UProperty* Property = FindReadableProperty(CallingClass, Target, PropertyName, OutWhy);
	if (Property && Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly))
	{
		OutWhy = TEXT("it is BlueprintReadOnly");
		return nullptr;
	}
	return Property;
}

UProperty* FBlueprintAccess::FindAssignableDelegate(const UClass* CallingClass, const UObject* Target,
                                                    FName DelegateName, FString& OutWhy)
{
	return FindDelegate(CallingClass, Target, DelegateName, CPF_BlueprintAssignable, TEXT("BlueprintAssignable"),
	                    OutWhy);
}

UProperty* FBlueprintAccess::FindCallableDelegate(const UClass* CallingClass, const UObject* Target, FName DelegateName,
                                                  FString& OutWhy)
{
	return FindDelegate(CallingClass, Target, DelegateName, CPF_BlueprintCallable, TEXT("BlueprintCallable"), OutWhy);
}

FString FBlueprintAccess::WhyNotInstantiable(const UClass* Class)
{
	if (!Class)
	{
		return TEXT("no class was given");
	}
	if (Class->HasAnyClassFlags(CLASS_Interface))
	{
		return FString::Printf(TEXT("%s is an interface"), *Class->GetName());
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return FString::Printf(TEXT("%s is abstract: only its subclasses have instances"), *Class->GetName());
	}
	return FString();
}

bool FBlueprintAccess::BindDelegate(UObject* Target, const TCHAR* DelegateName, UObject* Listener,
                                    const TCHAR* FunctionName, FString* OutError)
{
	FString Why;
	if (FMulticastScriptDelegate* Delegate = FindBinding(Target, DelegateName, Listener, FunctionName, Why))
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Listener, FName(FunctionName));
		Delegate->AddUnique(Binding);
	}
	return Finish(Listener ? Listener->GetClass() : nullptr, DescribeMember(TEXT("bind to"), Target, DelegateName), Why,
	              OutError);
}

bool FBlueprintAccess::UnbindDelegate(UObject* Target, const TCHAR* DelegateName, UObject* Listener,
                                      const TCHAR* FunctionName, FString* OutError)
{
	FString Why;
	if (FMulticastScriptDelegate* Delegate = FindBinding(Target, DelegateName, Listener, FunctionName, Why))
	{
		Delegate->Remove(Listener, FName(FunctionName));
	}
	return Finish(Listener ? Listener->GetClass() : nullptr, DescribeMember(TEXT("unbind from"), Target, DelegateName),
	              Why, OutError);
}

UObject* FBlueprintAccess::CreateObject(const UClass* CallingClass, UClass* Class, UObject* Outer, FString* OutError)
{
	const FString Why = WhyNotInstantiable(Class);
	const FString What =
	    FString::Printf(TEXT("create an instance of %s"), Class ? *Class->GetName() : TEXT("no class"));
	if (!Finish(CallingClass, What, Why, OutError))
	{
		return nullptr;
	}
	return StaticConstructObject_Internal(Class, Outer ? Outer : GetTransientPackageAsObject());
}

FString FBlueprintAccess::DescribeMember(const TCHAR* Action, const UObject* Target, const TCHAR* MemberName)
{
	return FString::Printf(TEXT("%s %s.%s"), Action, Target ? *Target->GetClass()->GetName() : TEXT("None"),
	                       MemberName);
}

bool FBlueprintAccess::Finish(const UClass* CallingClass, const FString& What, const FString& Why, FString* OutError)
{
	if (Why.IsEmpty())
	{
		return true;
	}
	const FString Message =
	    FString::Printf(TEXT("%s cannot %s: %s"),
	                    CallingClass ? *CallingClass->GetName() : TEXT("Content outside any class"), *What, *Why);
	UE_LOG(LogScript, Error, TEXT("%s"), *Message);
	if (OutError)
	{
		*OutError = Message;
	}
	return false;
}

void* FBlueprintAccess::PropertyValuePtr(const UProperty* Property, const UObject* Target)
{
	return Property->ContainerPtrToValuePtr<void>(const_cast<UObject*>(Target));
}
