#include "UObject/UObjectHash.h"

#include "UObjectAllocator.h"
#include "UObject/Class.h"
#include "UObject/UObjectIterator.h"

namespace
{
TMap<FName, TArray<UObjectBase*>>& GetNameHash()
{
	static TMap<FName, TArray<UObjectBase*>> Hash;
	return Hash;
}
}

void HashObject(UObjectBase* Object, FName Name)
{
	GetNameHash().FindOrAdd(Name).Add(Object);
}

void UnhashObject(UObjectBase* Object)
{
	if (TArray<UObjectBase*>* Bucket = GetNameHash().Find(Object->GetFName()))
	{
		Bucket->RemoveSingle(Object);
	}
}

const TArray<UObjectBase*>* FindHashBucket(FName Name)
{
	return GetNameHash().Find(Name);
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects)
{
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		UObject* Object = static_cast<UObject*>(GUObjectArray.IndexToObject(Index)->Object);
		if (Object && Object->GetClass() && (bIncludeNestedObjects ? Object->IsIn(Outer) : Object->GetOuter() == Outer))
		{
			Results.Add(Object);
		}
	}
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses,
                       EObjectFlags ExclusionFlags)
{
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		UObject* Object = static_cast<UObject*>(GUObjectArray.IndexToObject(Index)->Object);
		if (!Object || !Object->GetClass() || Object->HasAnyFlags(ExclusionFlags))
		{
			continue;
		}
		if (bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor)
		{
			Results.Add(Object);
		}
	}
}
