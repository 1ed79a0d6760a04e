#include "UObject/UObjectGlobals.h"

#include "UObjectAllocator.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogUObject);

// The base fields are written before any constructor has run, which the sanitizer's dynamic type
// check (rightly) sees as use of an object whose lifetime has not begun; it is the point here.
#if defined(__clang__)
__attribute__((no_sanitize("vptr")))
#endif
void* FUObjectAllocator::AllocateUObject(
	UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, int32 Size, int32 Alignment)
{
	void* Memory = FMemory::Malloc(SIZE_T(Size), uint32(Alignment));
	checkf(Memory, TEXT("Out of memory making %s (%d bytes)"), *Name.ToString(), Size);
	// The zero fill that constructors rely on for members they leave alone.
	FMemory::Memzero(Memory, SIZE_T(Size));
	UObjectBase* Object = static_cast<UObjectBase*>(Memory);
	Object->ClassPrivate = Class;
	Object->OuterPrivate = Outer;
	Object->ObjectFlags = Flags;
	Object->InternalIndex = GUObjectArray.AllocateUObjectIndex(Object, Name);
	HashObject(Object, Name);
	return Memory;
}

void FUObjectAllocator::FreeUObject(UObjectBase* Object)
{
	UnhashObject(Object);
	const int32 Index = Object->InternalIndex;
	Object->~UObjectBase();
	GUObjectArray.FreeUObjectIndex(Index);
	FMemory::Free(Object);
}

namespace
{
bool IsAnyPackageOuter(UObject* Outer)
{
	return Outer == ANY_PACKAGE;
}

UObject* ConstructObject(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, UObject* Template)
{
	const bool bIsDefaultObject = (SetFlags & RF_ClassDefaultObject) != 0;
	// Not an object before its constructor has run: only its address is passed on.
	UObject* Object = static_cast<UObject*>(FUObjectAllocator::AllocateUObject(
	    Class, InOuter, Name, SetFlags, Class->GetPropertiesSize(), Class->GetMinAlignment()));
	if (bIsDefaultObject)
	{
		// Visible to GetDefaultObject while its own constructor runs.
		Class->ClassDefaultObject = Object;
	}
	{
		FObjectInitializer Initializer(Object, Template);
		Class->ClassConstructor(Initializer);
		if (Template)
		{
			// Values come from the template in place of the class defaults; subobjects of the
			// template stay the template's, the new object keeps its own.
			for (TFieldIterator<UProperty> It(Template->GetClass()); It; ++It)
			{
				UProperty* Property = *It;
				if (Property->GetKind() == EPropertyKind::Object)
				{
					UObject* Value = *Property->ContainerPtrToValuePtr<UObject*>(Template);
					if (Value && Value->IsIn(Template))
					{
						continue;
					}
				}
				Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Object),
				                            Property->ContainerPtrToValuePtr<void>(Template));
			}
		}
		else
		{
			Class->InitPropertiesFromClassDefaults(Object);
		}
	}
	Object->PostInitProperties();
	UE_LOG(LogUObject, VeryVerbose, TEXT("Made %s"), *Object->GetFullName());
	return Object;
}
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags,
                                        UObject* Template)
{
	checkf(Class, TEXT("NewObject: no class given"));
	checkf(!Class->HasAnyClassFlags(CLASS_Abstract) || (SetFlags & RF_ClassDefaultObject) != 0,
	       TEXT("NewObject: class %s is abstract and cannot have instances; make an instance of a subclass"),
	       *Class->GetName());
	checkf(InOuter || Class->IsChildOf(UPackage::StaticClass()),
	       TEXT("NewObject: an object of class %s needs an outer; only packages have none"), *Class->GetName());
	checkf(!IsAnyPackageOuter(InOuter), TEXT("NewObject: ANY_PACKAGE is not an outer (class %s)"), *Class->GetName());
	checkf(Class->ClassConstructor, TEXT("NewObject: class %s has no constructor"), *Class->GetName());
	checkf(!Template || Class->IsChildOf(Template->GetClass()),
	       TEXT("NewObject: template %s is not of class %s or one of its supers"), *Template->GetFullName(),
	       *Class->GetName());
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	else
	{
		UObject* Existing = StaticFindObjectFast(nullptr, InOuter, Name);
		checkf(!Existing, TEXT("NewObject: %s already exists; an object of class %s cannot take its name"),
		       *Existing->GetFullName(), *Class->GetName());
	}
	return ConstructObject(Class, InOuter, Name, SetFlags, Template);
}

UObject* StaticConstructReflectionObject(UClass* Class, UObject* Outer, FName Name)
{
	return ConstructObject(Class, Outer, Name, EObjectFlags(RF_Public | RF_Standalone), nullptr);
}

void CheckNewObjectClass(UClass* Class, UClass* Expected)
{
	checkf(Class, TEXT("NewObject: no class given for a %s"), *Expected->GetName());
	checkf(Class->IsChildOf(Expected), TEXT("NewObject: class %s is not a %s"), *Class->GetName(),
	       *Expected->GetName());
}

UObject* GetClassDefaultObject(UClass* Class)
{
	return Class->GetDefaultObject();
}

FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName)
{
	const FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.ToString();
	for (;;)
	{
		const FName Candidate(FString::Printf(TEXT("%s_%d"), *Base, Class->ClassUnique++));
		if (!StaticFindObjectFast(nullptr, Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass, bool bAnyPackage)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	if (IsAnyPackageOuter(InOuter))
	{
		InOuter = nullptr;
		bAnyPackage = true;
	}
	const TArray<UObjectBase*>* Bucket = FindHashBucket(InName);
	if (!Bucket)
	{
		return nullptr;
	}
	UClass* PackageClass = bAnyPackage ? UPackage::StaticClass() : nullptr;
	for (UObjectBase* Candidate : *Bucket)
	{
		UObject* Object = static_cast<UObject*>(Candidate);
		UObject* Outer = Object->GetOuter();
		const bool bOuterMatches = bAnyPackage ? (!Outer || Outer->IsA(PackageClass)) : Outer == InOuter;
		const bool bClassMatches = !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
		if (bOuterMatches && bClassMatches)
		{
			return Object;
		}
	}
	return nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Path(Name);
	// "Package.Object:Sub.Inner": walk the segments from the package (or from InOuter).
	int32 Start = 0;
	UObject* Outer = InOuter;
	const int32 Length = Path.Len();
	for (int32 Index = 0; Index <= Length; ++Index)
	{
		const bool bEnd = Index == Length;
		if (!bEnd && Path[Index] != TEXT('.') && Path[Index] != TEXT(':'))
		{
			continue;
		}
		const FString Segment = Path.Mid(Start, Index - Start);
		if (Segment.IsEmpty())
		{
			return nullptr;
		}
		if (bEnd)
		{
			return StaticFindObjectFast(Class, Outer, FName(*Segment), bExactClass, false);
		}
		Outer = StaticFindObjectFast(nullptr, Outer, FName(*Segment), false, false);
		if (!Outer)
		{
			return nullptr;
		}
		Start = Index + 1;
	}
	return nullptr;
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName)));
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	checkf(PackageName && *PackageName, TEXT("CreatePackage: no name given"));
	// Asking for the class first: while the reflection types bootstrap, that may itself make the
	// package.
	UClass* PackageClass = UPackage::StaticClass();
	if (UPackage* Existing = FindPackage(InOuter, PackageName))
	{
		return Existing;
	}
	return static_cast<UPackage*>(StaticConstructObject_Internal(PackageClass, InOuter, FName(PackageName), RF_Public));
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		TransientPackage->SetFlags(RF_Transient);
	}
	return TransientPackage;
}

UObject* GetTransientPackageAsObject()
{
	return GetTransientPackage();
}

void FreeObjectImmediately(UObject* Object)
{
	checkf(Object && GUObjectArray.IsValid(Object), TEXT("FreeObjectImmediately: not a live object"));
	checkf(!Object->HasAnyFlags(RF_ClassDefaultObject), TEXT("FreeObjectImmediately: %s is a class default object"),
	       *Object->GetFullName());
	Object->ConditionalBeginDestroy();
	Object->ConditionalFinishDestroy();
	FUObjectAllocator::FreeUObject(Object);
}
