#pragma once

// Iterates live objects of a class (and, by default, its subclasses), in slot order. Class default
// objects are skipped unless the exclusion flags say otherwise. Objects made during the iteration
// may or may not be visited; freeing the current object is safe.
//
//   for (TObjectIterator<AActor> It; It; ++It) { AActor* Actor = *It; }

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

template <class T>
class TObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags InExclusionFlags = RF_ClassDefaultObject,
	                         bool bInIncludeDerivedClasses = true)
	    : ExclusionFlags(InExclusionFlags), bIncludeDerivedClasses(bInIncludeDerivedClasses)
	{
		Advance();
	}

	explicit operator bool() const { return Current != nullptr; }
	bool operator!() const { return Current == nullptr; }

	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}

	T* operator*() const { return Current; }
	T* operator->() const { return Current; }

private:
	void Advance()
	{
		Current = nullptr;
		UClass* Wanted = T::StaticClass();
		while (++Index < GUObjectArray.GetObjectArrayNum())
		{
			UObjectBase* Base = GUObjectArray.IndexToObject(Index)->Object;
			if (!Base || !Base->GetClass() || (Base->GetFlags() & ExclusionFlags) != 0)
			{
				continue;
			}
			UObject* Object = static_cast<UObject*>(Base);
			if (bIncludeDerivedClasses ? Object->IsA(Wanted) : Object->GetClass() == Wanted)
			{
				Current = static_cast<T*>(Object);
				return;
			}
		}
	}

	EObjectFlags ExclusionFlags;
	bool bIncludeDerivedClasses;
	int32 Index = -1;
	T* Current = nullptr;
};
