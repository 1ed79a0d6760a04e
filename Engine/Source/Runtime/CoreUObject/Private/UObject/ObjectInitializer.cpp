#include "UObject/ObjectInitializer.h"

#include "UObject/Class.h"

namespace
{
thread_local FObjectInitializer* GCurrentInitializer = nullptr;
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype)
    : Obj(InObj), ObjectArchetype(InObjectArchetype), Previous(GCurrentInitializer)
{
	GCurrentInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
	GCurrentInitializer = Previous;
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(GCurrentInitializer,
	       TEXT("FObjectInitializer::Get() is only valid inside a UObject constructor run by NewObject"));
	return *GCurrentInitializer;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return GCurrentInitializer;
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj->GetClass();
}

const FObjectInitializer::FSubobjectOverride* FObjectInitializer::FindOverride(FName SubobjectName) const
{
	return Overrides.FindByPredicate([SubobjectName](const FSubobjectOverride& Override)
	                                 { return Override.Name == SubobjectName; });
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	// The most derived class asks first (its initializer list runs before its base's), so the first
	// request for a name wins.
	if (!FindOverride(SubobjectName))
	{
		Overrides.Add({SubobjectName, nullptr});
	}
	return *this;
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const
{
	checkf(Class, TEXT("SetDefaultSubobjectClass: no class given for subobject %s of %s"), *SubobjectName.ToString(),
	       *Obj->GetClass()->GetName());
	if (!FindOverride(SubobjectName))
	{
		Overrides.Add({SubobjectName, Class});
	}
	return *this;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType,
                                                    UClass* ClassToCreateByDefault, bool bIsRequired,
                                                    bool bTransient) const
{
	checkf(Outer, TEXT("CreateDefaultSubobject: no outer for subobject %s"), *SubobjectName.ToString());
	checkf(!SubobjectName.IsNone(), TEXT("CreateDefaultSubobject: subobjects of %s need a name"),
	       *Outer->GetFullName());
	UClass* ClassToCreate = ClassToCreateByDefault;
	if (const FSubobjectOverride* Override = FindOverride(SubobjectName))
	{
		if (!Override->Class)
		{
			checkf(!bIsRequired,
			       TEXT("DoNotCreateDefaultSubobject: subobject %s of %s is required; only optional subobjects can "
			            "be left out"),
			       *SubobjectName.ToString(), *Outer->GetFullName());
			return nullptr;
		}
		checkf(Override->Class->IsChildOf(ReturnType),
		       TEXT("SetDefaultSubobjectClass: class %s of subobject %s of %s does not derive from %s"),
		       *Override->Class->GetName(), *SubobjectName.ToString(), *Outer->GetFullName(), *ReturnType->GetName());
		ClassToCreate = Override->Class;
	}
	checkf(!ClassToCreate->HasAnyClassFlags(CLASS_Abstract),
	       TEXT("CreateDefaultSubobject: class %s of subobject %s of %s is abstract"), *ClassToCreate->GetName(),
	       *SubobjectName.ToString(), *Outer->GetFullName());
	EObjectFlags Flags = RF_DefaultSubObject;
	if (Outer->IsTemplate())
	{
		Flags |= RF_ArchetypeObject;
	}
	if (bTransient)
	{
		Flags |= RF_Transient;
	}
	return StaticConstructObject_Internal(ClassToCreate, Outer, SubobjectName, Flags);
}
