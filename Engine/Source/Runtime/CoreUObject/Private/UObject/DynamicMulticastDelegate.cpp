#include "UObject/DynamicMulticastDelegate.h"

#include "UObjectAllocator.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
FString DescribeParameters(const UFunction* Function)
{
	TArray<FString> Types;
	for (const UProperty* Property : Function->GetOwnProperties())
	{
		Types.Add(Property->GetCPPType() + TEXT(" ") + Property->GetName());
	}
	return TEXT("(") + FString::Join(Types, TEXT(", ")) + TEXT(")");
}

FString DescribeDelegate(const FMulticastScriptDelegate* Delegate)
{
	UObject* Owner = nullptr;
	UProperty* Property = nullptr;
	if (FindDelegateOwner(Delegate, Owner, Property))
	{
		if (UFunction* Signature = Property->GetSignatureFunction())
		{
			return FString::Printf(TEXT("'%s' %s (property %s of %s)"), *Signature->GetName(),
			                       *DescribeParameters(Signature), *Property->GetName(), *Owner->GetName());
		}
	}
	return TEXT("of a dynamic delegate");
}

bool ParametersMatch(const UFunction* Function, const FPropertyOps* const* ParamOps, int32 NumParams)
{
	const TArray<UProperty*>& Parameters = Function->GetOwnProperties();
	if (Parameters.Num() != NumParams)
	{
		return false;
	}
	for (int32 Index = 0; Index < NumParams; ++Index)
	{
		if (Parameters[Index]->GetOps() != ParamOps[Index] || Parameters[Index]->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return false;
		}
	}
	return true;
}
}

namespace UE4Delegates_Private
{
FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
{
	const TCHAR* Name = InMacroFunctionName;
	for (const TCHAR* Scan = InMacroFunctionName; *Scan; ++Scan)
	{
		if (Scan[0] == TEXT(':') && Scan[1] == TEXT(':'))
		{
			Name = Scan + 2;
		}
	}
	while (*Name == TEXT('&') || *Name == TEXT(' '))
	{
		++Name;
	}
	return FName(Name);
}

FScriptDelegate MakeCheckedBinding(const FMulticastScriptDelegate* Delegate, UObject* Object, FName FunctionName,
                                   const FPropertyOps* const* ParamOps, int32 NumParams)
{
	UFunction* Function = Object->FindFunction(FunctionName);
	checkf(
	    Function,
	    TEXT("Unable to bind the signature %s to function '%s' of class '%s': the class has no reflected function of "
	         "that name (is it declared UFUNCTION()?)"),
	    *DescribeDelegate(Delegate), *FunctionName.ToString(), *Object->GetClass()->GetName());
	checkf(ParametersMatch(Function, ParamOps, NumParams),
	       TEXT("Unable to bind the signature %s to function '%s' of class '%s' %s: the parameters differ"),
	       *DescribeDelegate(Delegate), *FunctionName.ToString(), *Object->GetClass()->GetName(),
	       *DescribeParameters(Function));
	FScriptDelegate Binding;
	Binding.BindUFunction(Object, FunctionName);
	return Binding;
}
}

bool FindDelegateOwner(const void* Address, UObject*& OutOwner, UProperty*& OutProperty)
{
	const uint8* Target = static_cast<const uint8*>(Address);
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		UObject* Object = static_cast<UObject*>(GUObjectArray.IndexToObject(Index)->Object);
		if (!Object || !Object->GetClass())
		{
			continue;
		}
		const uint8* Begin = reinterpret_cast<const uint8*>(Object);
		if (Target < Begin || Target >= Begin + Object->GetClass()->GetPropertiesSize())
		{
			continue;
		}
		const int32 Offset = int32(Target - Begin);
		for (TFieldIterator<UProperty> It(Object->GetClass()); It; ++It)
		{
			if (It->GetKind() == EPropertyKind::MulticastDelegate && It->GetOffset_ForInternal() == Offset)
			{
				OutOwner = Object;
				OutProperty = *It;
				return true;
			}
		}
		return false;
	}
	return false;
}
