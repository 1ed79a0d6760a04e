#pragma once

// C++ values against reflected properties, for code that reaches reflected data by name as content
// does: parameter records of script bodies, Blueprint access, class defaults. A value fits a
// property when it has the property's exact C++ type, when it is an object pointer whose class fits
// the property's class, or when it is text for an FString or FName.
//
//   using namespace UE4ContentValue_Private;
//   float Speed = 0.f;
//   FString Why = LoadInto(Property, Property->ContainerPtrToValuePtr<void>(Object), Speed);
//   Why = Store(Property, Property->ContainerPtrToValuePtr<void>(Object), MakeSource(2.f));
//
// An empty answer means done; otherwise it says why not, without naming the property (callers name
// it, with what they were doing). FContentValue owns one value of a property's type.

#include <string>
#include <type_traits>

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/PropertyOps.h"

class UProperty;

namespace UE4ContentValue_Private
{
enum class EValueForm : uint8
{
	Exact,  // a value of a C++ type, compared by its value operations
	Object, // an object pointer (a class, for class references)
	Text,   // text for FString or FName
};

// A C++ value offered to a property.
struct FValueSource
{
	EValueForm Form = EValueForm::Exact;
	const char* TypeName = "";
	const FPropertyOps* Ops = nullptr; // Exact
	const void* Value = nullptr;       // Exact
	UObject* Object = nullptr;         // Object
	FString Text;                      // Text
};

// Where a value read from a property goes.
struct FValueTarget
{
	EValueForm Form = EValueForm::Exact;
	const char* TypeName = "";
	const FPropertyOps* Ops = nullptr; // Exact
	void* Value = nullptr;             // Exact: memory of the C++ type
	UClass* ObjectClass = nullptr;     // Object: the class pointed to
	UObject* Object = nullptr;         // Object: the value read
};

// "float" from the function signature text of the compiler.
COREUOBJECT_API std::string ParseTypeName(const char* PrettyFunction);

template <typename T>
const char* TypeNameOf()
{
	static const std::string Name = ParseTypeName(__PRETTY_FUNCTION__);
	return Name.c_str();
}

template <typename T>
inline constexpr bool TIsObjectPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<UObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <typename T>
FValueSource MakeSource(const T& Value)
{
	FValueSource Source;
	Source.TypeName = TypeNameOf<T>();
	if constexpr (std::is_null_pointer_v<T>)
	{
		Source.Form = EValueForm::Object;
	}
	else if constexpr (TIsObjectPointer<T>)
	{
		Source.Form = EValueForm::Object;
		Source.Object = const_cast<UObject*>(static_cast<const UObject*>(Value));
	}
	else if constexpr (std::is_convertible_v<const T&, const TCHAR*>)
	{
		Source.Form = EValueForm::Text;
		Source.Text = FString(static_cast<const TCHAR*>(Value));
	}
	else
	{
		Source.Ops = UE_PROPERTY_OPS(T);
		Source.Value = &Value;
	}
	return Source;
}

// The property's value at ValuePtr (the value itself, not its container) from Source.
COREUOBJECT_API FString Store(const UProperty* Property, void* ValuePtr, const FValueSource& Source);
// Whether Store would take Source, changing nothing.
COREUOBJECT_API FString CheckStore(const UProperty* Property, const FValueSource& Source);
COREUOBJECT_API FString Load(const UProperty* Property, const void* ValuePtr, FValueTarget& Target);

template <typename T>
FString LoadInto(const UProperty* Property, const void* ValuePtr, T& Out)
{
	FValueTarget Target;
	Target.TypeName = TypeNameOf<T>();
	if constexpr (TIsObjectPointer<T>)
	{
		Target.Form = EValueForm::Object;
		Target.ObjectClass = std::remove_cv_t<std::remove_pointer_t<T>>::StaticClass();
		FString Why = Load(Property, ValuePtr, Target);
		if (Why.IsEmpty())
		{
			Out = static_cast<T>(Target.Object);
		}
		return Why;
	}
	else
	{
		Target.Ops = UE_PROPERTY_OPS(T);
		Target.Value = &Out;
		return Load(Property, ValuePtr, Target);
	}
}

// "FloatProperty".
COREUOBJECT_API const TCHAR* GetKindName(EPropertyKind Kind);
// "float (FloatProperty)".
COREUOBJECT_API FString DescribeType(const UProperty* Property);
}

// One value of a property's type, constructed with it and destroyed with it.
class COREUOBJECT_API FContentValue
{
public:
	explicit FContentValue(const UProperty* InProperty);
	~FContentValue();
	FContentValue(const FContentValue&) = delete;
	FContentValue& operator=(const FContentValue&) = delete;

	const UProperty* GetProperty() const { return Property; }
	void* Get() const { return Memory; }

private:
	const UProperty* Property;
	void* Memory;
};
