#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/CoreUObjectDelegates.h"

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	(void)ObjectInitializer;
}

void UObject::BeginDestroy() {}

void UObject::FinishDestroy() {}

UWorld* UObject::GetWorld() const
{
	UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	if (UNLIKELY(bool(FCoreUObjectDelegates::OnProcessBlueprintEvent)) &&
	    Function->HasAnyFunctionFlags(FUNC_BlueprintEvent))
	{
		FCoreUObjectDelegates::OnProcessBlueprintEvent(this, Function, Parms);
	}
	if (Function->HasScriptBody())
	{
		Function->GetScriptBody()(this, Function, Parms);
	}
	else if (FNativeFuncPtr Native = Function->GetNativeFunc())
	{
		Native(this, Parms);
	}
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function, TEXT("Failed to find function %s in class %s (object %s)"), *InName.ToString(),
	       *GetClass()->GetName(), *GetPathName());
	return Function;
}

void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass)
{
	for (const UClass* Class = GetClass(); Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (!Interface.bImplementedByK2 && Interface.Class && Interface.Class->IsChildOf(InterfaceClass))
			{
				return reinterpret_cast<uint8*>(this) + Interface.PointerOffset;
			}
		}
	}
	return nullptr;
}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	SetFlags(RF_BeginDestroyed);
	BeginDestroy();
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	if (HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	SetFlags(RF_FinishDestroyed);
	FinishDestroy();
	return true;
}

UObject* UObject::CreateDefaultSubobjectInternal(FName SubobjectName, UClass* ReturnType,
                                                 UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient)
{
	FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	checkf(Current && Current->GetObj() == this,
	       TEXT("CreateDefaultSubobject (%s of %s) can only be used inside the constructor of the object it is "
	            "called on"),
	       *SubobjectName.ToString(), *GetFullName());
	return Current->CreateDefaultSubobject(this, SubobjectName, ReturnType, ClassToCreateByDefault, bIsRequired,
	                                       bTransient);
}
