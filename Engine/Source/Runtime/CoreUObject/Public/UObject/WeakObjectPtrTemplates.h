#pragma once

// TWeakObjectPtr<T>: the typed FWeakObjectPtr.
//
//   TWeakObjectPtr<AActor> Target = Actor;
//   if (AActor* Live = Target.Get()) { ... }   // null once Actor is freed, reused or pending kill

#include <type_traits>

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

template <class T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(TYPE_OF_NULLPTR) {}
	template <class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(U* Object) : WeakPtr(static_cast<const UObject*>(static_cast<const T*>(Object)))
	{
	}
	template <class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : WeakPtr(Other.GetWeakPtr())
	{
	}

	template <class U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = static_cast<const UObject*>(static_cast<const T*>(Object));
		return *this;
	}
	TWeakObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		WeakPtr.Reset();
		return *this;
	}

	T* Get(bool bEvenIfPendingKill = false) const { return static_cast<T*>(WeakPtr.Get(bEvenIfPendingKill)); }
	T& operator*() const { return *Get(); }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return WeakPtr.IsValid(); }

	bool IsValid(bool bEvenIfPendingKill = false) const { return WeakPtr.IsValid(bEvenIfPendingKill); }
	bool IsStale(bool bIncludingIfPendingKill = true) const { return WeakPtr.IsStale(bIncludingIfPendingKill); }
	bool IsExplicitlyNull() const { return WeakPtr.IsExplicitlyNull(); }
	void Reset() { WeakPtr.Reset(); }

	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

	template <class U>
	bool operator==(const TWeakObjectPtr<U>& Other) const
	{
		return WeakPtr == Other.GetWeakPtr();
	}
	template <class U>
	bool operator!=(const TWeakObjectPtr<U>& Other) const
	{
		return !(WeakPtr == Other.GetWeakPtr());
	}
	// Against a raw pointer: what Get would return.
	template <class U>
	bool operator==(const U* Object) const
	{
		return Get() == Object;
	}
	template <class U>
	bool operator!=(const U* Object) const
	{
		return Get() != Object;
	}
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }
	bool operator!=(TYPE_OF_NULLPTR) const { return IsValid(); }

	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
	FWeakObjectPtr WeakPtr;
};
