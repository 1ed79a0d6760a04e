#include "UObject/UObjectHash.h"

#include <algorithm>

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
	// Depth below Outer: 1 for direct inners. Results go by depth, then slot order, so every object
	// comes after its outer.
	TArray<TPair<int32, UObject*>> Found;
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		UObject* Object = static_cast<UObject*>(GUObjectArray.IndexToObject(Index)->Object);
		if (!Object || !Object->GetClass())
		{
			continue;
		}
		int32 Depth = 1;
		const UObject* Above = Object->GetOuter();
		while (Above && Above != Outer && bIncludeNestedObjects)
		{
			Above = Above->GetOuter();
			++Depth;
		}
		if (Above == Outer && Outer)
		{
			Found.Emplace(Depth, Object);
		}
	}
	std::stable_sort(Found.GetData(), Found.GetData() + Found.Num(),
	                 [](const TPair<int32, UObject*>& A, const TPair<int32, UObject*>& B) { return A.Key < B.Key; });
	for (const TPair<int32, UObject*>& Entry : Found)
	{
		Results.Add(Entry.Value);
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
