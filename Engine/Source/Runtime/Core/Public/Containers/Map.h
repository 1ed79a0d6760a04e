#pragma once

// TMap: unique keys to values, hashed by GetTypeHash(Key), iterated in insertion order.
//
//   TMap<FName, int32> Slots;
//   Slots.Add(TEXT("A"), 1);                 // replaces the value of an existing key in place
//   if (int32* Found = Slots.Find(TEXT("A"))) { ... }
//   for (TPair<FName, int32>& Pair : Slots) { Pair.Key; Pair.Value; }
//   for (auto It = Slots.CreateIterator(); It; ++It) { if (It.Value() < 0) It.RemoveCurrent(); }
//
// Iteration order is the order in which keys were first added, and removing a key keeps the order
// of the others; dumps and tests rely on it (the engine's own maps do not promise any order).
// Pointers and references to values are invalidated by adding or removing keys.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>

template <typename KeyType, typename ValueType>
struct TDefaultMapKeyFuncs
{
	typedef const KeyType& KeyInitType;
	typedef const TPair<KeyType, ValueType>& ElementInitType;

	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }

	static FORCEINLINE bool Matches(KeyInitType A, KeyInitType B) { return A == B; }

	static FORCEINLINE uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

template <typename InKeyType, typename InValueType>
class TMap
{
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef TPair<KeyType, ValueType> ElementType;

private:
	typedef TSet<ElementType, TDefaultMapKeyFuncs<KeyType, ValueType>> ElementSetType;

public:
	TMap() = default;

	TMap(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	FORCEINLINE int32 Num() const { return Pairs.Num(); }

	FORCEINLINE bool IsEmpty() const { return Pairs.IsEmpty(); }

	// Adding.

	ValueType& Add(const KeyType& Key, const ValueType& Value) { return Emplace(Key, Value); }

	ValueType& Add(const KeyType& Key, ValueType&& Value) { return Emplace(Key, MoveTemp(Value)); }

	ValueType& Add(KeyType&& Key, const ValueType& Value) { return Emplace(MoveTemp(Key), Value); }

	ValueType& Add(KeyType&& Key, ValueType&& Value) { return Emplace(MoveTemp(Key), MoveTemp(Value)); }

	ValueType& Add(const KeyType& Key) { return Emplace(Key, ValueType()); }

	ValueType& Add(const ElementType& Pair) { return Emplace(Pair.Key, Pair.Value); }

	template <typename KeyArg, typename ValueArg>
	ValueType& Emplace(KeyArg&& Key, ValueArg&& Value)
	{
		return Pairs[Pairs.Emplace(ElementType(Forward<KeyArg>(Key), Forward<ValueArg>(Value)))].Value;
	}

	template <typename KeyArg>
	ValueType& Emplace(KeyArg&& Key)
	{
		return Emplace(Forward<KeyArg>(Key), ValueType());
	}

	// The value of Key, added (value-initialised) when missing.
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ElementType* Pair = Pairs.Find(Key))
		{
			return Pair->Value;
		}
		return Emplace(Key, ValueType());
	}

	void Append(const TMap& Other)
	{
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Lookup.

	ValueType* Find(const KeyType& Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	const ValueType* Find(const KeyType& Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	// A copy of the value, or a value-initialised one when Key is missing.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}

	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		check(Value != nullptr);
		return *Value;
	}

	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		check(Value != nullptr);
		return *Value;
	}

	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }

	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

	// The first key, in iteration order, whose value equals Value.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	bool Contains(const KeyType& Key) const { return Pairs.Contains(Key); }

	// Removing keeps the order of the other pairs.

	int32 Remove(const KeyType& Key) { return Pairs.Remove(Key); }

	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		OutRemovedValue = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(const KeyType& Key)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		check(Id.IsValidId());
		ValueType Result = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }

	void Reset() { Pairs.Reset(); }

	void Reserve(int32 Number) { Pairs.Reserve(Number); }

	// Views.

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	int32 GenerateKeyArray(TArray<KeyType>& OutArray) const { return GetKeys(OutArray); }

	int32 GenerateValueArray(TArray<ValueType>& OutArray) const
	{
		OutArray.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
		return OutArray.Num();
	}

	// Not an engine API: the pair at a position in iteration order, for the reflection code
	// that walks map properties by index.
	ElementType& GetPairAt(int32 Index) { return Pairs[FSetElementId::FromInteger(Index)]; }

	const ElementType& GetPairAt(int32 Index) const { return Pairs[FSetElementId::FromInteger(Index)]; }

	template <typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template <typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B)
		                 { return Predicate(A.Value, B.Value); });
	}

	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	// Iteration.

	template <bool bConst>
	class TBaseIterator
	{
		typedef std::conditional_t<bConst, typename ElementSetType::TConstIterator, typename ElementSetType::TIterator>
		    SetIteratorType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> ItElementType;
		typedef std::conditional_t<bConst, const ValueType, ValueType> ItValueType;

	public:
		explicit TBaseIterator(const SetIteratorType& InIt) : It(InIt) {}

		TBaseIterator& operator++()
		{
			++It;
			return *this;
		}

		explicit operator bool() const { return (bool)It; }

		ItElementType& operator*() const { return *It; }

		ItElementType* operator->() const { return &*It; }

		const KeyType& Key() const { return It->Key; }

		ItValueType& Value() const { return It->Value; }

		bool operator==(const TBaseIterator& Other) const { return It == Other.It; }

		bool operator!=(const TBaseIterator& Other) const { return It != Other.It; }

		// The next ++ lands on the pair that followed the removed one.
		void RemoveCurrent() requires(!bConst) { It.RemoveCurrent(); }

	private:
		SetIteratorType It;
	};

	typedef TBaseIterator<false> TIterator;
	typedef TBaseIterator<true> TConstIterator;

	TIterator CreateIterator() { return TIterator(Pairs.CreateIterator()); }

	TConstIterator CreateConstIterator() const { return TConstIterator(Pairs.CreateConstIterator()); }

	TIterator begin() { return TIterator(Pairs.begin()); }

	TIterator end() { return TIterator(Pairs.end()); }

	TConstIterator begin() const { return TConstIterator(Pairs.begin()); }

	TConstIterator end() const { return TConstIterator(Pairs.end()); }

private:
	ElementSetType Pairs;
};
