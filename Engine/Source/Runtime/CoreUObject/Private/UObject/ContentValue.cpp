#include "UObject/ContentValue.h"

#include <new>

#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

namespace UE4ContentValue_Private
{
namespace
{
FString Mismatch(const UProperty* Property, const char* TypeName)
{
	return FString::Printf(TEXT("it is %s, not %s"), *DescribeType(Property), TypeName);
}

// The class an object reference of the property holds: its class, or UClass for class references.
UClass* ReferredClass(const UProperty* Property)
{
	switch (Property->GetKind())
	{
		case EPropertyKind::Object:
		case EPropertyKind::WeakObject:
			return Property->GetPropertyClass();
		case EPropertyKind::Class:
			return UClass::StaticClass();
		default:
			return nullptr;
	}
}

FString CheckObject(const UProperty* Property, const UObject* Object, const char* TypeName)
{
	UClass* Referred = ReferredClass(Property);
	if (!Referred)
	{
		return Mismatch(Property, TypeName);
	}
	if (!Object)
	{
		return FString();
	}
	if (!Object->IsA(Referred))
	{
		return FString::Printf(TEXT("it refers to a %s, and %s is a %s"), *Referred->GetName(), *Object->GetName(),
		                       *Object->GetClass()->GetName());
	}
	if (Property->GetKind() == EPropertyKind::Class)
	{
		UClass* MetaClass = Property->GetPropertyClass();
		const UClass* Class = static_cast<const UClass*>(Object);
		if (MetaClass && !Class->IsChildOf(MetaClass))
		{
			return FString::Printf(TEXT("it holds subclasses of %s, and %s is not one"), *MetaClass->GetName(),
			                       *Class->GetName());
		}
	}
	return FString();
}

FString CheckOrStore(const UProperty* Property, void* ValuePtr, const FValueSource& Source)
{
	const EPropertyKind Kind = Property->GetKind();
	switch (Source.Form)
	{
		case EValueForm::Exact:
			if (Source.Ops == Property->GetOps())
			{
				if (ValuePtr)
				{
					Property->CopyCompleteValue(ValuePtr, Source.Value);
				}
				return FString();
			}
			if (Kind == EPropertyKind::Name && Source.Ops == UE_PROPERTY_OPS(FString))
			{
				if (ValuePtr)
				{
					*static_cast<FName*>(ValuePtr) = FName(**static_cast<const FString*>(Source.Value));
				}
				return FString();
			}
			return Mismatch(Property, Source.TypeName);
		case EValueForm::Object:
		{
			FString Why = CheckObject(Property, Source.Object, Source.TypeName);
			if (Why.IsEmpty() && ValuePtr)
			{
				if (Kind == EPropertyKind::WeakObject)
				{
					*static_cast<FWeakObjectPtr*>(ValuePtr) = Source.Object;
				}
				else
				{
					// Object pointers and TSubclassOf both hold one pointer.
					*static_cast<UObject**>(ValuePtr) = Source.Object;
				}
			}
			return Why;
		}
		case EValueForm::Text:
			if (Kind == EPropertyKind::Str)
			{
				if (ValuePtr)
				{
					*static_cast<FString*>(ValuePtr) = Source.Text;
				}
				return FString();
			}
			if (Kind == EPropertyKind::Name)
			{
				if (ValuePtr)
				{
					*static_cast<FName*>(ValuePtr) = FName(*Source.Text);
				}
				return FString();
			}
			return Mismatch(Property, Source.TypeName);
	}
	return Mismatch(Property, Source.TypeName);
}
}

std::string ParseTypeName(const char* PrettyFunction)
{
	// g++: "... [with T = float]"; clang: "... [T = float]".
	const std::string Text(PrettyFunction);
	const size_t Start = Text.find("T = ");
	if (Start == std::string::npos)
	{
		return "a value of another type";
	}
	const size_t End = Text.find_first_of(";]", Start);
	return Text.substr(Start + 4, End == std::string::npos ? std::string::npos : End - Start - 4);
}

FString Store(const UProperty* Property, void* ValuePtr, const FValueSource& Source)
{
	check(ValuePtr);
	return CheckOrStore(Property, ValuePtr, Source);
}

FString CheckStore(const UProperty* Property, const FValueSource& Source)
{
	return CheckOrStore(Property, nullptr, Source);
}

FString Load(const UProperty* Property, const void* ValuePtr, FValueTarget& Target)
{
	if (Target.Form == EValueForm::Exact)
	{
		if (Target.Ops != Property->GetOps())
		{
			return Mismatch(Property, Target.TypeName);
		}
		Target.Ops->Copy(Target.Value, ValuePtr);
		return FString();
	}
	UClass* Referred = ReferredClass(Property);
	// Reading as a base class always fits; reading as a derived class would need a cast.
	if (!Referred || !Referred->IsChildOf(Target.ObjectClass))
	{
		return Mismatch(Property, Target.TypeName);
	}
	Target.Object = Property->GetKind() == EPropertyKind::WeakObject
	                    ? static_cast<const FWeakObjectPtr*>(ValuePtr)->Get()
	                    : *static_cast<UObject* const*>(ValuePtr);
	return FString();
}

const TCHAR* GetKindName(EPropertyKind Kind)
{
	switch (Kind)
	{
		case EPropertyKind::Bool:
			return TEXT("BoolProperty");
		case EPropertyKind::Byte:
			return TEXT("ByteProperty");
		case EPropertyKind::Int:
			return TEXT("IntProperty");
		case EPropertyKind::Float:
			return TEXT("FloatProperty");
		case EPropertyKind::Name:
			return TEXT("NameProperty");
		case EPropertyKind::Str:
			return TEXT("StrProperty");
		case EPropertyKind::Enum:
			return TEXT("EnumProperty");
		case EPropertyKind::Struct:
			return TEXT("StructProperty");
		case EPropertyKind::Object:
			return TEXT("ObjectProperty");
		case EPropertyKind::Class:
			return TEXT("ClassProperty");
		case EPropertyKind::WeakObject:
			return TEXT("WeakObjectProperty");
		case EPropertyKind::Array:
			return TEXT("ArrayProperty");
		case EPropertyKind::Map:
			return TEXT("MapProperty");
		case EPropertyKind::MulticastDelegate:
			return TEXT("MulticastDelegateProperty");
	}
	return TEXT("UnknownProperty");
}

FString DescribeType(const UProperty* Property)
{
	return FString::Printf(TEXT("%s (%s)"), *Property->GetCPPType(), GetKindName(Property->GetKind()));
}
}

FContentValue::FContentValue(const UProperty* InProperty) : Property(InProperty)
{
	Memory = ::operator new(size_t(Property->GetSize()), std::align_val_t(size_t(Property->GetMinAlignment())));
	Property->InitializeValue(Memory);
}

FContentValue::~FContentValue()
{
	Property->DestroyValue(Memory);
	::operator delete(Memory, std::align_val_t(size_t(Property->GetMinAlignment())));
}
