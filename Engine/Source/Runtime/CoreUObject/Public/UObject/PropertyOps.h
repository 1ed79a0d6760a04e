#pragma once

// Type-erased value operations of one C++ type, used wherever the runtime handles a reflected
// value it does not know statically: parameter records, class defaults set by content, copies of
// default objects, containers inside properties.
//
//   const FPropertyOps* Ops = UE_PROPERTY_OPS(TArray<UObject*>);
//   Ops->Construct(Memory); Ops->Resize(Memory, 3); Ops->Destruct(Memory);
//
// The tables are constant-initialised, so generated registration tables can point at them from
// static storage without ordering concerns.

#include <concepts>
#include <new>
#include <type_traits>

#include "CoreTypes.h"

template <typename T>
class TArray;
template <typename K, typename V>
class TMap;

struct FPropertyOps
{
	int32 Size;
	int32 Alignment;
	void (*Construct)(void* Dest);
	void (*Destruct)(void* Dest);
	void (*Copy)(void* Dest, const void* Src);
	// Null where the type has no equality.
	bool (*Identical)(const void* A, const void* B);

	// Containers only (null otherwise). A map's elements are its pairs in iteration order.
	int32 (*Num)(const void* Container);
	void* (*GetElement)(void* Container, int32 Index);
	void* (*GetMapValue)(void* Container, int32 Index);
	void (*Resize)(void* Container, int32 NewNum);
	void* (*FindOrAddMapValue)(void* Container, const void* Key);
};

namespace UE4PropertyOps_Private
{
template <typename T>
concept TEqualityComparable = requires(const T& A, const T& B)
{
	{
		A == B
		} -> std::convertible_to<bool>;
};

template <typename T>
struct TContainerOps
{
	static constexpr int32 (*Num)(const void*) = nullptr;
	static constexpr void* (*GetElement)(void*, int32) = nullptr;
	static constexpr void* (*GetMapValue)(void*, int32) = nullptr;
	static constexpr void (*Resize)(void*, int32) = nullptr;
	static constexpr void* (*FindOrAddMapValue)(void*, const void*) = nullptr;
};

template <typename E>
struct TContainerOps<TArray<E>>
{
	static int32 NumImpl(const void* C) { return static_cast<const TArray<E>*>(C)->Num(); }
	static void* GetElementImpl(void* C, int32 Index) { return &(*static_cast<TArray<E>*>(C))[Index]; }
	static void ResizeImpl(void* C, int32 NewNum) { static_cast<TArray<E>*>(C)->SetNum(NewNum); }
	static constexpr int32 (*Num)(const void*) = &NumImpl;
	static constexpr void* (*GetElement)(void*, int32) = &GetElementImpl;
	static constexpr void* (*GetMapValue)(void*, int32) = nullptr;
	static constexpr void (*Resize)(void*, int32) = &ResizeImpl;
	static constexpr void* (*FindOrAddMapValue)(void*, const void*) = nullptr;
};

template <typename K, typename V>
struct TContainerOps<TMap<K, V>>
{
	static int32 NumImpl(const void* C) { return static_cast<const TMap<K, V>*>(C)->Num(); }
	static void* GetElementImpl(void* C, int32 Index) { return &static_cast<TMap<K, V>*>(C)->GetPairAt(Index).Key; }
	static void* GetMapValueImpl(void* C, int32 Index) { return &static_cast<TMap<K, V>*>(C)->GetPairAt(Index).Value; }
	static void ResizeImpl(void* C, int32 NewNum)
	{
		// Maps only shrink to empty through reflection; pairs are added by key.
		if (NewNum == 0)
		{
			static_cast<TMap<K, V>*>(C)->Empty();
		}
	}
	static void* FindOrAddImpl(void* C, const void* Key)
	{
		return &static_cast<TMap<K, V>*>(C)->FindOrAdd(*static_cast<const K*>(Key));
	}
	static constexpr int32 (*Num)(const void*) = &NumImpl;
	static constexpr void* (*GetElement)(void*, int32) = &GetElementImpl;
	static constexpr void* (*GetMapValue)(void*, int32) = &GetMapValueImpl;
	static constexpr void (*Resize)(void*, int32) = &ResizeImpl;
	static constexpr void* (*FindOrAddMapValue)(void*, const void*) = &FindOrAddImpl;
};

template <typename T>
struct TPropertyOps
{
	static void Construct(void* Dest) { ::new (Dest) T(); }
	static void Destruct(void* Dest) { static_cast<T*>(Dest)->~T(); }
	static void Copy(void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
	static bool Identical(const void* A, const void* B)
	{
		return *static_cast<const T*>(A) == *static_cast<const T*>(B);
	}
	static constexpr bool (*IdenticalOrNull())(const void*, const void*)
	{
		if constexpr (TEqualityComparable<T>)
		{
			return &Identical;
		}
		else
		{
			return nullptr;
		}
	}

	static constexpr FPropertyOps Ops = {
	    int32(sizeof(T)),
	    int32(alignof(T)),
	    &Construct,
	    &Destruct,
	    &Copy,
	    IdenticalOrNull(),
	    TContainerOps<T>::Num,
	    TContainerOps<T>::GetElement,
	    TContainerOps<T>::GetMapValue,
	    TContainerOps<T>::Resize,
	    TContainerOps<T>::FindOrAddMapValue,
	};
};
}

#define UE_PROPERTY_OPS(...) (&UE4PropertyOps_Private::TPropertyOps<__VA_ARGS__>::Ops)
