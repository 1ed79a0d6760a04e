#include "UObjectAllocator.h"
#include "UObject/Class.h"
#include "UObject/CodeGenParams.h"
#include "UObject/Package.h"

// Defined with the intrinsic classes and the core structs.
void RegisterCoreUObjectTypes();

namespace
{
struct FDeferredClass
{
	UClass* (*ConstructFn)();
	const char* PackageName;
	const char* CppName;
};

struct FDeferredStruct
{
	UScriptStruct* (*ConstructFn)();
	const char* PackageName;
	const char* CppName;
};

struct FDeferredEnum
{
	UEnum* (*ConstructFn)();
	const char* PackageName;
	const char* CppName;
};

struct FDeferredPackage
{
	UPackage* (*ConstructFn)();
	const char* PackageName;
};

// Each queue is worked from its first unprocessed entry; the static registrants append during
// static initialisation, hence the function-local statics.
template <typename T>
struct TQueue
{
	TArray<T> Entries;
	int32 NumProcessed = 0;
};

TQueue<FDeferredClass>& GetClassQueue()
{
	static TQueue<FDeferredClass> Queue;
	return Queue;
}

TQueue<FDeferredStruct>& GetStructQueue()
{
	static TQueue<FDeferredStruct> Queue;
	return Queue;
}

TQueue<FDeferredEnum>& GetEnumQueue()
{
	static TQueue<FDeferredEnum> Queue;
	return Queue;
}

TQueue<FDeferredPackage>& GetPackageQueue()
{
	static TQueue<FDeferredPackage> Queue;
	return Queue;
}

void LinkWithSupers(UClass* Class, TArray<UClass*>& Linked)
{
	if (!Class || Linked.Contains(Class))
	{
		return;
	}
	LinkWithSupers(Class->GetSuperClass(), Linked);
	Class->LinkClass();
	Linked.Add(Class);
}

int32 DefaultObjectRank(const UClass* Class)
{
	const FName Package = Class->GetOutermost()->GetFName();
	if (Package == FName(TEXT("/Script/CoreUObject")))
	{
		return 0;
	}
	return Package == FName(TEXT("/Script/Engine")) ? 1 : 2;
}
}

void UObjectCompiledInDefer(UClass* (*ConstructFn)(), const char* PackageName, const char* CppName, uint32 Size,
                            uint32 Hash)
{
	(void)Size;
	(void)Hash;
	GetClassQueue().Entries.Add({ConstructFn, PackageName, CppName});
}

void UObjectCompiledInDeferStruct(UScriptStruct* (*ConstructFn)(), const char* PackageName, const char* CppName)
{
	GetStructQueue().Entries.Add({ConstructFn, PackageName, CppName});
}

void UObjectCompiledInDeferEnum(UEnum* (*ConstructFn)(), const char* PackageName, const char* CppName)
{
	GetEnumQueue().Entries.Add({ConstructFn, PackageName, CppName});
}

void UObjectCompiledInDeferPackage(UPackage* (*ConstructFn)(), const char* PackageName)
{
	GetPackageQueue().Entries.Add({ConstructFn, PackageName});
}

UPackage* FindOrConstructCompiledInPackage(const TCHAR* PackageName)
{
	for (const FDeferredPackage& Entry : GetPackageQueue().Entries)
	{
		if (FCString::Stricmp(Entry.PackageName, PackageName) == 0)
		{
			return Entry.ConstructFn();
		}
	}
	UPackage* Package = CreatePackage(nullptr, PackageName);
	Package->SetPackageFlags(PKG_CompiledIn);
	return Package;
}

void ProcessNewlyLoadedUObjects()
{
	static bool bIsProcessing = false;
	if (bIsProcessing)
	{
		return;
	}
	bIsProcessing = true;

	TArray<UClass*> NewClasses;
	static bool bRegisteredCoreUObject = false;
	if (!bRegisteredCoreUObject)
	{
		bRegisteredCoreUObject = true;
		RegisterCoreUObjectTypes();
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			UObject* Object = static_cast<UObject*>(GUObjectArray.IndexToObject(Index)->Object);
			if (Object && Object->GetClass() == UClass::StaticClass())
			{
				NewClasses.Add(static_cast<UClass*>(Object));
			}
		}
	}

	TQueue<FDeferredPackage>& Packages = GetPackageQueue();
	for (; Packages.NumProcessed < Packages.Entries.Num(); ++Packages.NumProcessed)
	{
		Packages.Entries[Packages.NumProcessed].ConstructFn();
	}
	TQueue<FDeferredClass>& Classes = GetClassQueue();
	for (; Classes.NumProcessed < Classes.Entries.Num(); ++Classes.NumProcessed)
	{
		UClass* Class = Classes.Entries[Classes.NumProcessed].ConstructFn();
		checkf(Class, TEXT("Class %s of %s could not be built"), Classes.Entries[Classes.NumProcessed].CppName,
		       Classes.Entries[Classes.NumProcessed].PackageName);
		NewClasses.AddUnique(Class);
	}
	TQueue<FDeferredStruct>& Structs = GetStructQueue();
	for (; Structs.NumProcessed < Structs.Entries.Num(); ++Structs.NumProcessed)
	{
		Structs.Entries[Structs.NumProcessed].ConstructFn();
	}
	TQueue<FDeferredEnum>& Enums = GetEnumQueue();
	for (; Enums.NumProcessed < Enums.Entries.Num(); ++Enums.NumProcessed)
	{
		Enums.Entries[Enums.NumProcessed].ConstructFn();
	}

	TArray<UClass*> Linked;
	for (UClass* Class : NewClasses)
	{
		LinkWithSupers(Class, Linked);
	}

	// Default objects: /Script/CoreUObject, then /Script/Engine, then the rest in queue order, so
	// every engine class a game constructor makes subobjects of is complete by then.
	for (int32 Rank = 0; Rank < 3; ++Rank)
	{
		for (UClass* Class : NewClasses)
		{
			if (DefaultObjectRank(Class) == Rank)
			{
				Class->GetDefaultObject();
			}
		}
	}
	UE_LOG(LogUObject, Verbose, TEXT("Processed %d newly loaded classes"), NewClasses.Num());
	bIsProcessing = false;
}
