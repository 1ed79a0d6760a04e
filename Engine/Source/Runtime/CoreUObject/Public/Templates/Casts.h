#pragma once

// Checked downcasts between reflected types, and to and from the native part of an interface.
//
//   AMyActor* Mine = Cast<AMyActor>(Actor);              // null unless Actor is an AMyActor
//   IPunchable* Punchable = Cast<IPunchable>(Actor);     // null unless implemented natively
//   AActor* Back = Cast<AActor>(Punchable);
//   AMyActor* Sure = CastChecked<AMyActor>(Actor);       // fatal when null or not an AMyActor

#include <type_traits>

#include "CoreMinimal.h"
#include "UObject/Class.h"

namespace UE4Casts_Private
{
// The native side of an interface pair (IFoo), which names its U side.
template <class T>
concept TIsIInterface = requires
{
	typename T::UClassType;
}
&&!std::is_base_of_v<UObject, T>;

template <class From>
UObject* ToUObject(From* Src)
{
	using FromType = std::remove_cv_t<From>;
	if constexpr (std::is_base_of_v<UObject, FromType>)
	{
		return const_cast<UObject*>(static_cast<const UObject*>(Src));
	}
	else
	{
		static_assert(TIsIInterface<FromType>, "Cast needs a UObject or the native part of an interface");
		return Src->_getUObject();
	}
}

COREUOBJECT_API void CastCheckedFailed(const UObject* Src, const UClass* To);
}

template <class To, class From>
To* Cast(From* Src)
{
	static_assert(!std::is_const_v<From> || std::is_const_v<To>, "Cast must not drop const");
	using ToType = std::remove_cv_t<To>;
	if (!Src)
	{
		return nullptr;
	}
	UObject* Object = UE4Casts_Private::ToUObject(Src);
	if constexpr (UE4Casts_Private::TIsIInterface<ToType>)
	{
		return static_cast<To*>(Object->GetNativeInterfaceAddress(ToType::UClassType::StaticClass()));
	}
	else
	{
		return Object->IsA(ToType::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
}

// Only the class itself, not its subclasses.
template <class To, class From>
To* ExactCast(From* Src)
{
	static_assert(!std::is_const_v<From> || std::is_const_v<To>, "ExactCast must not drop const");
	return Src && Src->GetClass() == std::remove_cv_t<To>::StaticClass() ? static_cast<To*>(Src) : nullptr;
}

template <class To, class From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	if (!Result)
	{
		using ToType = std::remove_cv_t<To>;
		UClass* ToClass;
		if constexpr (UE4Casts_Private::TIsIInterface<ToType>)
		{
			ToClass = ToType::UClassType::StaticClass();
		}
		else
		{
			ToClass = ToType::StaticClass();
		}
		UE4Casts_Private::CastCheckedFailed(Src ? UE4Casts_Private::ToUObject(Src) : nullptr, ToClass);
	}
	return Result;
}
