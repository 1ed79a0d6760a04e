#pragma once

// TArray: a contiguous, growable array of elements of one type.
//
//   TArray<int32> Values = {3, 1, 2};
//   Values.Add(4);                          // returns the new element's index
//   Values.Sort();                          // arrays of pointers sort by the pointed-to values
//   const int32 Index = Values.Find(2);     // INDEX_NONE when absent
//   for (int32& Value : Values) { ... }
//
// Every element is an addressable object (TArray<bool> included), so reflection can hand out
// pointers to them. Indexing is checked. References to elements are invalidated by any call
// that adds elements.

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <type_traits>

// Iterator of the engine's explicit style: `for (auto It = Array.CreateIterator(); It; ++It)`.
template <typename ContainerType, typename ElementType>
class TIndexedContainerIterator
{
public:
	TIndexedContainerIterator(ContainerType& InContainer, int32 StartIndex = 0)
	    : Container(InContainer), Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}

	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}

	ElementType& operator*() const { return Container[Index]; }

	ElementType* operator->() const { return &Container[Index]; }

	explicit operator bool() const { return Container.IsValidIndex(Index); }

	int32 GetIndex() const { return Index; }

	void Reset() { Index = 0; }

	// The next ++ lands on the element that followed the removed one.
	void RemoveCurrent()
	{
		Container.RemoveAt(Index);
		--Index;
	}

private:
	ContainerType& Container;
	int32 Index;
};

template <typename InElementType>
class TArray
{
public:
	typedef InElementType ElementType;
	typedef TIndexedContainerIterator<TArray, ElementType> TIterator;
	typedef TIndexedContainerIterator<const TArray, const ElementType> TConstIterator;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList) { Append(InitList.begin(), (int32)InitList.size()); }

	TArray(const ElementType* Ptr, int32 Count) { Append(Ptr, Count); }

	TArray(const TArray& Other) { Append(Other.Data, Other.ArrayNum); }

	TArray(TArray&& Other) noexcept : Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructItems(0, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			Reset(Other.ArrayNum);
			Append(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			DestructItems(0, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Reset((int32)InitList.size());
		Append(InitList.begin(), (int32)InitList.size());
		return *this;
	}

	// Size and storage.

	FORCEINLINE int32 Num() const { return ArrayNum; }

	FORCEINLINE int32 Max() const { return ArrayMax; }

	FORCEINLINE int32 GetSlack() const { return ArrayMax - ArrayNum; }

	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }

	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	FORCEINLINE ElementType* GetData() { return Data; }

	FORCEINLINE const ElementType* GetData() const { return Data; }

	static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }

	SIZE_T GetAllocatedSize() const { return (SIZE_T)ArrayMax * sizeof(ElementType); }

	// Access.

	FORCEINLINE ElementType& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const ElementType& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	ElementType& Last(int32 IndexFromTheEnd = 0)
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	const ElementType& Last(int32 IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return Data[ArrayNum - IndexFromTheEnd - 1];
	}

	ElementType& Top() { return Last(); }

	const ElementType& Top() const { return Last(); }

	// Search.

	template <typename ComparisonType>
	int32 Find(const ComparisonType& Item) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename ComparisonType>
	bool Find(const ComparisonType& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}

	template <typename ComparisonType>
	int32 FindLast(const ComparisonType& Item) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename ComparisonType>
	bool FindLast(const ComparisonType& Item, int32& OutIndex) const
	{
		OutIndex = FindLast(Item);
		return OutIndex != INDEX_NONE;
	}

	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		return Find(Key);
	}

	template <typename Predicate>
	int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename Predicate>
	int32 FindLastByPredicate(Predicate Pred) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = Find(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		return const_cast<TArray*>(this)->FindByKey(Key);
	}

	template <typename Predicate>
	ElementType* FindByPredicate(Predicate Pred)
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template <typename Predicate>
	const ElementType* FindByPredicate(Predicate Pred) const
	{
		return const_cast<TArray*>(this)->FindByPredicate(Pred);
	}

	template <typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (const ElementType& Element : *this)
		{
			if (Pred(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const
	{
		return Find(Item) != INDEX_NONE;
	}

	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const
	{
		return IndexOfByPredicate(Pred) != INDEX_NONE;
	}

	// Adding.

	template <typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		const int32 Index = ArrayNum;
		if (ArrayNum == ArrayMax)
		{
			// Build the new element before the old storage goes: Args may refer into it.
			const int32 NewMax = GrowMax(ArrayNum + 1);
			ElementType* NewData = Allocate(NewMax);
			new (NewData + Index) ElementType(Forward<ArgsType>(Args)...);
			RelocateTo(NewData, NewMax);
		}
		else
		{
			new (Data + Index) ElementType(Forward<ArgsType>(Args)...);
		}
		++ArrayNum;
		return Index;
	}

	template <typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		const int32 Index = Emplace(Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	int32 Add(const ElementType& Item) { return Emplace(Item); }

	int32 Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }

	ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }

	ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTemp(Item)); }

	void Push(const ElementType& Item) { Emplace(Item); }

	void Push(ElementType&& Item) { Emplace(MoveTemp(Item)); }

	int32 AddUnique(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Emplace(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Emplace(MoveTemp(Item));
	}

	// Value-initialises the new elements (zero for arithmetic types); returns the first index.
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = AddUninitialized(Count);
		for (int32 I = Index; I < ArrayNum; ++I)
		{
			new (Data + I) ElementType();
		}
		return Index;
	}

	ElementType& AddDefaulted_GetRef()
	{
		// Data is read after the call: the call may move the elements.
		const int32 Index = AddDefaulted();
		return Data[Index];
	}

	// Zero-fills the new elements of trivial types; other types are value-initialised, since an
	// all-zero object of such a type need not be a valid one.
	int32 AddZeroed(int32 Count = 1)
	{
		if constexpr (std::is_trivially_default_constructible_v<ElementType>)
		{
			const int32 Index = AddUninitialized(Count);
			FMemory::Memzero(Data + Index, (SIZE_T)Count * sizeof(ElementType));
			return Index;
		}
		else
		{
			return AddDefaulted(Count);
		}
	}

	// Raw room for Count elements; the caller constructs them in place.
	int32 AddUninitialized(int32 Count = 1)
	{
		check(Count >= 0);
		const int32 Index = ArrayNum;
		Reserve(GrowMax(ArrayNum + Count));
		ArrayNum += Count;
		return Index;
	}

	void Append(const ElementType* Ptr, int32 Count)
	{
		check(Count >= 0);
		check(Count == 0 || Ptr != nullptr);
		if (Count == 0)
		{
			return;
		}
		if (ArrayNum + Count > ArrayMax)
		{
			const int32 NewMax = GrowMax(ArrayNum + Count);
			ElementType* NewData = Allocate(NewMax);
			ConstructCopies(NewData + ArrayNum, Ptr, Count);
			RelocateTo(NewData, NewMax);
		}
		else
		{
			ConstructCopies(Data + ArrayNum, Ptr, Count);
		}
		ArrayNum += Count;
	}

	void Append(const TArray& Other) { Append(Other.Data, Other.ArrayNum); }

	void Append(TArray&& Other)
	{
		if (ArrayNum == 0)
		{
			*this = MoveTemp(Other);
			return;
		}
		Reserve(ArrayNum + Other.ArrayNum);
		for (ElementType& Element : Other)
		{
			new (Data + ArrayNum) ElementType(MoveTemp(Element));
			++ArrayNum;
		}
		Other.Empty();
	}

	void Append(std::initializer_list<ElementType> InitList) { Append(InitList.begin(), (int32)InitList.size()); }

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}

	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	int32 Insert(const ElementType& Item, int32 Index) { return Insert(&Item, 1, Index); }

	int32 Insert(ElementType&& Item, int32 Index)
	{
		check(Index >= 0 && Index <= ArrayNum);
		Emplace(MoveTemp(Item));
		std::rotate(Data + Index, Data + ArrayNum - 1, Data + ArrayNum);
		return Index;
	}

	int32 Insert(const ElementType* Ptr, int32 Count, int32 Index)
	{
		check(Index >= 0 && Index <= ArrayNum);
		const int32 OldNum = ArrayNum;
		Append(Ptr, Count);
		std::rotate(Data + Index, Data + OldNum, Data + ArrayNum);
		return Index;
	}

	int32 Insert(const TArray& Items, int32 Index)
	{
		check(&Items != this);
		return Insert(Items.Data, Items.ArrayNum, Index);
	}

	int32 InsertDefaulted(int32 Index, int32 Count = 1)
	{
		check(Index >= 0 && Index <= ArrayNum);
		const int32 OldNum = ArrayNum;
		AddDefaulted(Count);
		std::rotate(Data + Index, Data + OldNum, Data + ArrayNum);
		return Index;
	}

	// Removing. bAllowShrinking is accepted for the engine's signatures; storage is kept until
	// Empty or Shrink.

	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum,
		       "RemoveAt(%d, %d) out of bounds of an array of size %d", Index, Count, ArrayNum);
		std::move(Data + Index + Count, Data + ArrayNum, Data + Index);
		DestructItems(ArrayNum - Count, Count);
		ArrayNum -= Count;
	}

	// Fills the gap from the end of the array: fast, but changes the order.
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum,
		       "RemoveAtSwap(%d, %d) out of bounds of an array of size %d", Index, Count, ArrayNum);
		const int32 NumToMove = std::min(Count, ArrayNum - Index - Count);
		std::move(Data + ArrayNum - NumToMove, Data + ArrayNum, Data + Index);
		DestructItems(ArrayNum - Count, Count);
		ArrayNum -= Count;
	}

	template <typename Predicate>
	int32 RemoveAll(Predicate Pred)
	{
		ElementType* NewEnd = std::remove_if(Data, Data + ArrayNum, Pred);
		const int32 Removed = (int32)(Data + ArrayNum - NewEnd);
		DestructItems(ArrayNum - Removed, Removed);
		ArrayNum -= Removed;
		return Removed;
	}

	// Removes every element equal to Item, keeping the order; returns how many went.
	int32 Remove(const ElementType& Item)
	{
		CheckNotInside(Item);
		return RemoveAll([&Item](const ElementType& Element) { return Element == Item; });
	}

	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	int32 RemoveSwap(const ElementType& Item)
	{
		CheckNotInside(Item);
		int32 Removed = 0;
		for (int32 Index = 0; Index < ArrayNum;)
		{
			if (Data[Index] == Item)
			{
				RemoveAtSwap(Index);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		return Removed;
	}

	ElementType Pop(bool bAllowShrinking = true)
	{
		RangeCheck(0);
		ElementType Result = MoveTemp(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, bAllowShrinking);
		return Result;
	}

	// Destroys the elements; keeps storage for Slack elements only.
	void Empty(int32 Slack = 0)
	{
		DestructItems(0, ArrayNum);
		ArrayNum = 0;
		if (Slack != ArrayMax)
		{
			RelocateTo(Slack > 0 ? Allocate(Slack) : nullptr, Slack);
		}
	}

	// Destroys the elements and keeps the storage (growing it to NewSize if needed).
	void Reset(int32 NewSize = 0)
	{
		DestructItems(0, ArrayNum);
		ArrayNum = 0;
		Reserve(NewSize);
	}

	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void Reserve(int32 Number)
	{
		if (Number > ArrayMax)
		{
			RelocateTo(Allocate(Number), Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			RelocateTo(ArrayNum > 0 ? Allocate(ArrayNum) : nullptr, ArrayNum);
		}
	}

	// Order.

	void Swap(int32 FirstIndex, int32 SecondIndex)
	{
		RangeCheck(FirstIndex);
		RangeCheck(SecondIndex);
		if (FirstIndex != SecondIndex)
		{
			::Swap(Data[FirstIndex], Data[SecondIndex]);
		}
	}

	void Sort() { Sort(TLess<>()); }

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		std::sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>{Predicate});
	}

	void StableSort() { StableSort(TLess<>()); }

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, PredicateType>{Predicate});
	}

	// Comparison and iteration.

	// Only arrays of comparable elements compare, so type traits (and reflection) see the truth.
	bool operator==(const TArray& Other) const
		requires requires(const ElementType& A) { A == A; }
	{
		return ArrayNum == Other.ArrayNum && std::equal(Data, Data + ArrayNum, Other.Data);
	}

	bool operator!=(const TArray& Other) const
		requires requires(const ElementType& A) { A == A; }
	{
		return !(*this == Other);
	}

	TIterator CreateIterator() { return TIterator(*this); }

	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	FORCEINLINE ElementType* begin() { return Data; }

	FORCEINLINE const ElementType* begin() const { return Data; }

	FORCEINLINE ElementType* end() { return Data + ArrayNum; }

	FORCEINLINE const ElementType* end() const { return Data + ArrayNum; }

private:
	FORCEINLINE void RangeCheck(int32 Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, "Array index out of bounds: %d from an array of size %d", Index,
		       ArrayNum);
	}

	void CheckNotInside(const ElementType& Item) const
	{
		checkf(&Item < Data || &Item >= Data + ArrayMax, "The item to remove must not be an element of the array");
	}

	int32 GrowMax(int32 Required) const
	{
		if (Required <= ArrayMax)
		{
			return ArrayMax;
		}
		const int64 Grown = (int64)ArrayMax + ArrayMax / 2 + 4;
		return (int32)std::min<int64>(std::max<int64>(Required, Grown), MAX_int32);
	}

	static ElementType* Allocate(int32 Count)
	{
		constexpr uint32 Alignment =
		    alignof(ElementType) > MIN_ALIGNMENT ? (uint32)alignof(ElementType) : (uint32)DEFAULT_ALIGNMENT;
		void* Memory = FMemory::Malloc((SIZE_T)Count * sizeof(ElementType), Alignment);
		checkf(Memory, "Out of memory allocating %d elements of %d bytes", Count, (int32)sizeof(ElementType));
		return static_cast<ElementType*>(Memory);
	}

	// Moves the live elements into NewData (capacity NewMax) and releases the old storage.
	void RelocateTo(ElementType* NewData, int32 NewMax)
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			new (NewData + Index) ElementType(MoveTemp(Data[Index]));
			Data[Index].~ElementType();
		}
		FMemory::Free(Data);
		Data = NewData;
		ArrayMax = NewMax;
	}

	static void ConstructCopies(ElementType* Dest, const ElementType* Source, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			new (Dest + Index) ElementType(Source[Index]);
		}
	}

	void DestructItems(int32 Index, int32 Count)
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (int32 I = Index; I < Index + Count; ++I)
			{
				Data[I].~ElementType();
			}
		}
	}

	ElementType* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};

template <typename T>
struct TIsTArray
{
	static constexpr bool Value = false;
};

template <typename T>
struct TIsTArray<TArray<T>>
{
	static constexpr bool Value = true;
};
