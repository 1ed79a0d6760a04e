#pragma once

// Iterates the properties of a struct (or the functions of a class): the struct's own first, in
// declaration order, then each super's in turn (a function's parameters only: see
// UStruct::GetInheritanceSuper).
//
//   for (TFieldIterator<UProperty> It(Struct); It; ++It) { UProperty* Property = *It; }
//   for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It) { ... }

#include <type_traits>

#include "CoreMinimal.h"
#include "UObject/Class.h"

class UProperty;

namespace EFieldIteratorFlags
{
enum SuperClassFlags
{
	ExcludeSuper = 0,
	IncludeSuper
};
}

template <class T>
class TFieldIterator
{
	static_assert(std::is_same_v<T, UProperty> || std::is_same_v<T, UFunction>,
	              "TFieldIterator walks properties or functions");

public:
	explicit TFieldIterator(const UStruct* InStruct,
	                        EFieldIteratorFlags::SuperClassFlags InSuperFlags = EFieldIteratorFlags::IncludeSuper)
	    : Struct(InStruct), bIncludeSuper(InSuperFlags == EFieldIteratorFlags::IncludeSuper)
	{
		SkipEmpty();
	}

	explicit operator bool() const { return Struct != nullptr; }
	bool operator!() const { return Struct == nullptr; }

	TFieldIterator& operator++()
	{
		++Index;
		SkipEmpty();
		return *this;
	}

	T* operator*() const { return At(Index); }
	T* operator->() const { return At(Index); }

private:
	int32 NumAtThisLevel() const
	{
		if constexpr (std::is_same_v<T, UFunction>)
		{
			return Struct->IsA<UClass>() ? static_cast<const UClass*>(Struct)->GetFunctionMap().Num() : 0;
		}
		else
		{
			return Struct->GetOwnProperties().Num();
		}
	}

	T* At(int32 AtIndex) const
	{
		if constexpr (std::is_same_v<T, UFunction>)
		{
			return static_cast<const UClass*>(Struct)->GetFunctionMap().GetPairAt(AtIndex).Value;
		}
		else
		{
			return Struct->GetOwnProperties()[AtIndex];
		}
	}

	void SkipEmpty()
	{
		while (Struct && Index >= NumAtThisLevel())
		{
			Struct = bIncludeSuper ? Struct->GetInheritanceSuper() : nullptr;
			Index = 0;
		}
	}

	const UStruct* Struct;
	int32 Index = 0;
	bool bIncludeSuper;
};
