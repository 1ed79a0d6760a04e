#pragma once

// TSet: unique elements with hashed lookup, iterated in insertion order.
//
//   TSet<FName> Seen;
//   Seen.Add(TEXT("A"));
//   if (Seen.Contains(TEXT("A"))) { ... }
//
// Iteration order is the order in which keys were first added; removing an element keeps the
// order of the others. This order is deterministic, so dumps and tests can rely on it (the
// engine's own sets do not promise any order). Adding an element whose key is already present
// replaces it in place. KeyFuncs decides what the key of an element is (TMap keys its pairs by
// their Key).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <type_traits>

template <typename ElementType>
struct DefaultKeyFuncs
{
	typedef ElementType KeyType;
	typedef const ElementType& KeyInitType;
	typedef const ElementType& ElementInitType;

	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element; }

	static FORCEINLINE bool Matches(KeyInitType A, KeyInitType B) { return A == B; }

	static FORCEINLINE uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

// Index of an element in a set; stable until the set is changed.
class FSetElementId
{
public:
	FSetElementId() = default;

	static FSetElementId FromInteger(int32 Integer)
	{
		FSetElementId Id;
		Id.Index = Integer;
		return Id;
	}

	bool IsValidId() const { return Index != INDEX_NONE; }

	int32 AsInteger() const { return Index; }

	bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }

private:
	int32 Index = INDEX_NONE;
};

template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>>
class TSet
{
	typedef typename KeyFuncs::KeyInitType KeyInitType;

	struct FEntry
	{
		InElementType Value;
		uint32 Hash;
		int32 HashNext;
	};

public:
	typedef InElementType ElementType;

	TSet() = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	// Element access by position in iteration order.

	FORCEINLINE int32 Num() const { return Entries.Num(); }

	FORCEINLINE bool IsEmpty() const { return Entries.IsEmpty(); }

	FORCEINLINE bool IsValidId(FSetElementId Id) const { return Entries.IsValidIndex(Id.AsInteger()); }

	FORCEINLINE ElementType& operator[](FSetElementId Id) { return Entries[Id.AsInteger()].Value; }

	FORCEINLINE const ElementType& operator[](FSetElementId Id) const { return Entries[Id.AsInteger()].Value; }

	// Adding.

	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(Element, bIsAlreadyInSetPtr);
	}

	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTemp(Element), bIsAlreadyInSetPtr);
	}

	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Element(Forward<ArgType>(Arg));
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		const int32 Existing = FindIndex(KeyFuncs::GetSetKey(Element), Hash);
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			Entries[Existing].Value = MoveTemp(Element);
			return FSetElementId::FromInteger(Existing);
		}
		const int32 Index = Entries.Emplace(FEntry{MoveTemp(Element), Hash, INDEX_NONE});
		if (Entries.Num() > Buckets.Num())
		{
			Rehash();
		}
		else
		{
			Link(Index);
		}
		return FSetElementId::FromInteger(Index);
	}

	void Append(const TSet& Other)
	{
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	template <typename ArrayElementType>
	void Append(const TArray<ArrayElementType>& Elements)
	{
		for (const ArrayElementType& Element : Elements)
		{
			Add(Element);
		}
	}

	// Lookup.

	FSetElementId FindId(KeyInitType Key) const
	{
		return FSetElementId::FromInteger(FindIndex(Key, KeyFuncs::GetKeyHash(Key)));
	}

	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		return Index != INDEX_NONE ? &Entries[Index].Value : nullptr;
	}

	const ElementType* Find(KeyInitType Key) const { return const_cast<TSet*>(this)->Find(Key); }

	bool Contains(KeyInitType Key) const { return FindIndex(Key, KeyFuncs::GetKeyHash(Key)) != INDEX_NONE; }

	// Removing keeps the order of the other elements; returns how many went (0 or 1).

	int32 Remove(KeyInitType Key)
	{
		const int32 Index = FindIndex(Key, KeyFuncs::GetKeyHash(Key));
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtIndex(Index);
		return 1;
	}

	void Remove(FSetElementId Id) { RemoveAtIndex(Id.AsInteger()); }

	void Empty(int32 ExpectedNumElements = 0)
	{
		Entries.Empty(ExpectedNumElements);
		Buckets.Empty();
	}

	void Reset()
	{
		Entries.Reset();
		Rehash();
	}

	void Reserve(int32 Number) { Entries.Reserve(Number); }

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		Entries.Sort([&Predicate](const FEntry& A, const FEntry& B) { return Predicate(A.Value, B.Value); });
		Rehash();
	}

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		Entries.StableSort([&Predicate](const FEntry& A, const FEntry& B) { return Predicate(A.Value, B.Value); });
		Rehash();
	}

	// Iteration.

	template <bool bConst>
	class TBaseIterator
	{
		typedef std::conditional_t<bConst, const TSet, TSet> SetType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> ItElementType;

	public:
		explicit TBaseIterator(SetType& InSet, int32 StartIndex = 0) : Set(&InSet), Index(StartIndex) {}

		TBaseIterator& operator++()
		{
			++Index;
			return *this;
		}

		ItElementType& operator*() const { return Set->Entries.GetData()[Index].Value; }

		ItElementType* operator->() const { return &Set->Entries.GetData()[Index].Value; }

		explicit operator bool() const { return Set->Entries.IsValidIndex(Index); }

		bool operator==(const TBaseIterator& Other) const { return Index == Other.Index && Set == Other.Set; }

		bool operator!=(const TBaseIterator& Other) const { return !(*this == Other); }

		FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

		// The next ++ lands on the element that followed the removed one.
		void RemoveCurrent() requires(!bConst)
		{
			Set->RemoveAtIndex(Index);
			--Index;
		}

	protected:
		SetType* Set;
		int32 Index;
	};

	typedef TBaseIterator<false> TIterator;
	typedef TBaseIterator<true> TConstIterator;

	TIterator CreateIterator() { return TIterator(*this); }

	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	TIterator begin() { return TIterator(*this); }

	TIterator end() { return TIterator(*this, Num()); }

	TConstIterator begin() const { return TConstIterator(*this); }

	TConstIterator end() const { return TConstIterator(*this, Num()); }

private:
	int32 FindIndex(KeyInitType Key, uint32 Hash) const
	{
		if (Buckets.IsEmpty())
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[Hash & (Buckets.Num() - 1)]; Index != INDEX_NONE; Index = Entries[Index].HashNext)
		{
			const FEntry& Entry = Entries[Index];
			if (Entry.Hash == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(Entry.Value), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	void Link(int32 Index)
	{
		int32& Head = Buckets[Entries[Index].Hash & (Buckets.Num() - 1)];
		Entries[Index].HashNext = Head;
		Head = Index;
	}

	// Keeps at most one element per bucket on average; the count is a power of two.
	void Rehash()
	{
		int32 NumBuckets = 8;
		while (NumBuckets < Entries.Num())
		{
			NumBuckets *= 2;
		}
		Buckets.Reset(NumBuckets);
		for (int32 Index = 0; Index < NumBuckets; ++Index)
		{
			Buckets.Add(INDEX_NONE);
		}
		for (int32 Index = 0; Index < Entries.Num(); ++Index)
		{
			Link(Index);
		}
	}

	// Removal shifts the later elements down, so their chains are rebuilt.
	void RemoveAtIndex(int32 Index)
	{
		Entries.RemoveAt(Index);
		Rehash();
	}

	TArray<FEntry> Entries;
	TArray<int32> Buckets;
};
