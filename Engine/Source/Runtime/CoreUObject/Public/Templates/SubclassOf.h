#pragma once

// A class reference restricted to TClass and its subclasses. It holds any UClass*, but reads as
// null when the class held is not TClass or derived from it.
//
//   UPROPERTY(EditAnywhere) TSubclassOf<AActor> SpawnClass;
//   if (UClass* Class = SpawnClass) { ... }
//   const AActor* Defaults = SpawnClass.GetDefaultObject();

#include <type_traits>

#include "CoreMinimal.h"
#include "UObject/Class.h"

template <class TClass>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* From) : Class(From) {}
	template <class TOther, typename = std::enable_if_t<std::is_convertible_v<TOther*, TClass*>>>
	TSubclassOf(const TSubclassOf<TOther>& From) : Class(*From)
	{
	}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}
	template <class TOther, typename = std::enable_if_t<std::is_convertible_v<TOther*, TClass*>>>
	TSubclassOf& operator=(const TSubclassOf<TOther>& From)
	{
		Class = *From;
		return *this;
	}

	UClass* operator*() const
	{
		if (!Class || !Class->IsChildOf(TClass::StaticClass()))
		{
			return nullptr;
		}
		return Class;
	}
	UClass* Get() const { return **this; }
	UClass* operator->() const { return **this; }
	operator UClass*() const { return **this; }

	TClass* GetDefaultObject() const
	{
		UClass* Result = **this;
		return Result ? static_cast<TClass*>(Result->GetDefaultObject()) : nullptr;
	}

	friend uint32 GetTypeHash(const TSubclassOf& Ref) { return GetTypeHash(Ref.Class); }

	template <class T>
	friend bool operator==(const TSubclassOf<T>& A, const TSubclassOf<T>& B);

private:
	UClass* Class = nullptr;
};

// Two references compare the classes they hold, which needs no complete TClass (reflected copies of
// a TSubclassOf member compile where TClass is only declared). A template, so that comparisons
// with a UClass* or nullptr still go through the conversion.
template <class T>
bool operator==(const TSubclassOf<T>& A, const TSubclassOf<T>& B)
{
	return A.Class == B.Class;
}
