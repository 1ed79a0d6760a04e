#include "UObject/PropertyJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>

#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

using json = nlohmann::ordered_json;
using UE4CodeGen_Private::EPropertyKind;

namespace
{
bool Fail(const FString& Location, const FString& Message, FString& OutError)
{
	OutError = Location + TEXT(": ") + Message;
	return false;
}

bool FailType(const FString& Location, const TCHAR* Expected, const json& Json, FString& OutError)
{
	return Fail(Location, FString::Printf(TEXT("expected %s, got %s"), Expected, *FPropertyJson::Describe(Json)),
	            OutError);
}

// Memory for one value of the property's type, constructed and destroyed with it.
class FScratchValue
{
public:
	explicit FScratchValue(const UProperty* InProperty) : Property(InProperty)
	{
		Memory = ::operator new(size_t(Property->GetSize()), std::align_val_t(size_t(Property->GetMinAlignment())));
		Property->InitializeValue(Memory);
	}
	~FScratchValue()
	{
		Property->DestroyValue(Memory);
		::operator delete(Memory, std::align_val_t(size_t(Property->GetMinAlignment())));
	}
	FScratchValue(const FScratchValue&) = delete;
	FScratchValue& operator=(const FScratchValue&) = delete;

	void* Get() const { return Memory; }

private:
	const UProperty* Property;
	void* Memory;
};

bool ImportInteger(const json& Json, int64 Min, int64 Max, int64& Out)
{
	if (Json.is_number_unsigned())
	{
		const uint64 Value = Json.get<uint64>();
		if (Value > uint64(Max))
		{
			return false;
		}
		Out = int64(Value);
		return true;
	}
	if (Json.is_number_integer())
	{
		const int64 Value = Json.get<int64>();
		if (Value < Min || Value > Max)
		{
			return false;
		}
		Out = Value;
		return true;
	}
	return false;
}

void WriteEnumValue(void* ValuePtr, int32 Size, int64 Value)
{
	switch (Size)
	{
		case 1:
			*static_cast<uint8*>(ValuePtr) = uint8(Value);
			break;
		case 2:
			*static_cast<uint16*>(ValuePtr) = uint16(Value);
			break;
		case 4:
			*static_cast<uint32*>(ValuePtr) = uint32(Value);
			break;
		default:
			*static_cast<int64*>(ValuePtr) = Value;
			break;
	}
}

int64 ReadEnumValue(const void* ValuePtr, int32 Size)
{
	switch (Size)
	{
		case 1:
			return *static_cast<const uint8*>(ValuePtr);
		case 2:
			return *static_cast<const uint16*>(ValuePtr);
		case 4:
			return *static_cast<const uint32*>(ValuePtr);
		default:
			return *static_cast<const int64*>(ValuePtr);
	}
}

bool ImportInto(const UProperty* Property, const json& Json, void* ValuePtr, const FPropertyJsonContext& Context,
                const FString& Location, FString& OutError);

bool ImportReference(const UProperty* Property, const json& Json, const FPropertyJsonContext& Context,
                     const FString& Location, UObject*& OutObject, FString& OutError)
{
	OutObject = nullptr;
	if (Json.is_null())
	{
		return true;
	}
	if (!Json.is_string())
	{
		return FailType(Location, TEXT("a reference (string) or null"), Json, OutError);
	}
	const FString Reference(Json.get<std::string>());
	UClass* const Expected = Property->GetPropertyClass();
	FString Error;
	if (Property->GetKind() == EPropertyKind::Class)
	{
		UClass* Class =
		    Context.ResolveClass ? Context.ResolveClass(Reference, Error) : FPropertyJson::FindClassByName(Reference);
		if (!Class)
		{
			return Fail(Location, Error.IsEmpty() ? FString::Printf(TEXT("unknown class '%s'"), *Reference) : Error,
			            OutError);
		}
		if (Expected && !Class->IsChildOf(Expected))
		{
			return Fail(Location,
			            FString::Printf(TEXT("class '%s' is not a %s"), *Class->GetName(), *Expected->GetName()),
			            OutError);
		}
		OutObject = Class;
		return true;
	}
	if (!Context.ResolveObject)
	{
		return Fail(Location, FString::Printf(TEXT("cannot refer to object '%s' here"), *Reference), OutError);
	}
	UObject* Object = Context.ResolveObject(Reference, Expected, Error);
	if (!Object)
	{
		return Fail(Location, Error.IsEmpty() ? FString::Printf(TEXT("unknown object '%s'"), *Reference) : Error,
		            OutError);
	}
	if (Expected && !Object->GetClass()->IsChildOf(Expected))
	{
		return Fail(Location,
		            FString::Printf(TEXT("'%s' is a %s, not a %s"), *Reference, *Object->GetClass()->GetName(),
		                            *Expected->GetName()),
		            OutError);
	}
	OutObject = Object;
	return true;
}

bool ImportStructFields(const UScriptStruct* Struct, const json& Json, void* ValuePtr,
                        const FPropertyJsonContext& Context, const FString& Location, FString& OutError)
{
	if (!Json.is_object())
	{
		return FailType(Location, *FString::Printf(TEXT("an object of %s fields"), *Struct->GetName()), Json, OutError);
	}
	for (auto It = Json.begin(); It != Json.end(); ++It)
	{
		const FString FieldName(It.key());
		const FString FieldLocation = Location + TEXT(".") + FieldName;
		const UProperty* Field = Struct->FindPropertyByName(FName(*FieldName));
		if (!Field)
		{
			return Fail(FieldLocation, FString::Printf(TEXT("%s has no field %s"), *Struct->GetName(), *FieldName),
			            OutError);
		}
		if (!ImportInto(Field, It.value(), Field->ContainerPtrToValuePtr<void>(ValuePtr), Context, FieldLocation,
		                OutError))
		{
			return false;
		}
	}
	return true;
}

bool ImportArray(const UProperty* Property, const json& Json, void* ValuePtr, const FPropertyJsonContext& Context,
                 const FString& Location, FString& OutError)
{
	if (!Json.is_array())
	{
		return FailType(Location, TEXT("an array"), Json, OutError);
	}
	const FPropertyOps* Ops = Property->GetOps();
	const UProperty* Inner = Property->GetInner();
	Ops->Resize(ValuePtr, 0);
	Ops->Resize(ValuePtr, int32(Json.size()));
	for (int32 Index = 0; Index < int32(Json.size()); ++Index)
	{
		if (!ImportInto(Inner, Json[size_t(Index)], Ops->GetElement(ValuePtr, Index), Context,
		                Location + FString::Printf(TEXT("[%d]"), Index), OutError))
		{
			return false;
		}
	}
	return true;
}

bool ImportMap(const UProperty* Property, const json& Json, void* ValuePtr, const FPropertyJsonContext& Context,
               const FString& Location, FString& OutError)
{
	if (!Json.is_object())
	{
		return FailType(Location, TEXT("an object (a map keyed by text)"), Json, OutError);
	}
	const FPropertyOps* Ops = Property->GetOps();
	const UProperty* KeyProperty = Property->GetInner();
	Ops->Resize(ValuePtr, 0);
	for (auto It = Json.begin(); It != Json.end(); ++It)
	{
		const FString KeyLocation = Location + TEXT(".") + FString(It.key());
		json KeyJson = It.key();
		const EPropertyKind KeyKind = KeyProperty->GetKind();
		if (KeyKind == EPropertyKind::Int || KeyKind == EPropertyKind::Byte || KeyKind == EPropertyKind::Float ||
		    KeyKind == EPropertyKind::Bool)
		{
			KeyJson = json::parse(It.key(), nullptr, false);
			if (KeyJson.is_discarded())
			{
				return Fail(KeyLocation,
				            FString::Printf(TEXT("key '%s' is not a %s"), It.key().c_str(), *KeyProperty->GetCPPType()),
				            OutError);
			}
		}
		FScratchValue Key(KeyProperty);
		if (!ImportInto(KeyProperty, KeyJson, Key.Get(), Context, KeyLocation, OutError))
		{
			return false;
		}
		if (!ImportInto(Property->GetValueInner(), It.value(), Ops->FindOrAddMapValue(ValuePtr, Key.Get()), Context,
		                KeyLocation, OutError))
		{
			return false;
		}
	}
	return true;
}

bool ImportInto(const UProperty* Property, const json& Json, void* ValuePtr, const FPropertyJsonContext& Context,
                const FString& Location, FString& OutError)
{
	int64 Integer = 0;
	switch (Property->GetKind())
	{
		case EPropertyKind::Bool:
			if (!Json.is_boolean())
			{
				return FailType(Location, TEXT("true or false"), Json, OutError);
			}
			*static_cast<bool*>(ValuePtr) = Json.get<bool>();
			return true;
		case EPropertyKind::Byte:
			if (!ImportInteger(Json, 0, MAX_uint8, Integer))
			{
				return FailType(Location, TEXT("an integer from 0 to 255"), Json, OutError);
			}
			*static_cast<uint8*>(ValuePtr) = uint8(Integer);
			return true;
		case EPropertyKind::Int:
			if (!ImportInteger(Json, MIN_int32, MAX_int32, Integer))
			{
				return FailType(Location, TEXT("a 32-bit integer"), Json, OutError);
			}
			*static_cast<int32*>(ValuePtr) = int32(Integer);
			return true;
		case EPropertyKind::Float:
		{
			const double Value = Json.is_number() ? Json.get<double>() : 0.0;
			if (!Json.is_number() || !std::isfinite(Value) || std::fabs(Value) > double(MAX_flt))
			{
				return FailType(Location, TEXT("a number"), Json, OutError);
			}
			*static_cast<float*>(ValuePtr) = float(Value);
			return true;
		}
		case EPropertyKind::Name:
			if (!Json.is_string())
			{
				return FailType(Location, TEXT("a name (string)"), Json, OutError);
			}
			*static_cast<FName*>(ValuePtr) = FName(Json.get<std::string>().c_str());
			return true;
		case EPropertyKind::Str:
			if (!Json.is_string())
			{
				return FailType(Location, TEXT("a string"), Json, OutError);
			}
			*static_cast<FString*>(ValuePtr) = FString(Json.get<std::string>());
			return true;
		case EPropertyKind::Enum:
		{
			UEnum* Enum = Property->GetEnum();
			if (!Json.is_string())
			{
				return FailType(Location, *FString::Printf(TEXT("an enumerator of %s"), *Enum->GetName()), Json,
				                OutError);
			}
			const FString Name(Json.get<std::string>());
			int32 Index = 0;
			while (Index < Enum->NumEnums() &&
			       !Name.Equals(Enum->GetNameStringByIndex(Index), ESearchCase::IgnoreCase) &&
			       !Name.Equals(Enum->GetNameByIndex(Index).ToString(), ESearchCase::IgnoreCase))
			{
				++Index;
			}
			if (Index == Enum->NumEnums())
			{
				return Fail(Location, FString::Printf(TEXT("%s has no enumerator '%s'"), *Enum->GetName(), *Name),
				            OutError);
			}
			WriteEnumValue(ValuePtr, Property->GetSize(), Enum->GetValueByIndex(Index));
			return true;
		}
		case EPropertyKind::Struct:
			return ImportStructFields(Property->GetStruct(), Json, ValuePtr, Context, Location, OutError);
		case EPropertyKind::Object:
		case EPropertyKind::Class:
		case EPropertyKind::WeakObject:
		{
			UObject* Object = nullptr;
			if (!ImportReference(Property, Json, Context, Location, Object, OutError))
			{
				return false;
			}
			if (Property->GetKind() == EPropertyKind::WeakObject)
			{
				*static_cast<FWeakObjectPtr*>(ValuePtr) = Object;
			}
			else
			{
				*static_cast<UObject**>(ValuePtr) = Object;
			}
			return true;
		}
		case EPropertyKind::Array:
			return ImportArray(Property, Json, ValuePtr, Context, Location, OutError);
		case EPropertyKind::Map:
			return ImportMap(Property, Json, ValuePtr, Context, Location, OutError);
		case EPropertyKind::MulticastDelegate:
			return Fail(Location, TEXT("a delegate is bound by a content class, not set as a value"), OutError);
	}
	return Fail(Location, TEXT("a property of an unknown kind"), OutError);
}
}

bool FPropertyJson::ImportValue(const UProperty* Property, const json& Json, void* ValuePtr,
                                const FPropertyJsonContext& Context, const FString& Location, FString& OutError)
{
	FScratchValue Scratch(Property);
	Property->CopyCompleteValue(Scratch.Get(), ValuePtr);
	if (!ImportInto(Property, Json, Scratch.Get(), Context, Location, OutError))
	{
		return false;
	}
	Property->CopyCompleteValue(ValuePtr, Scratch.Get());
	return true;
}

bool FPropertyJson::ImportStruct(const UScriptStruct* Struct, const json& Json, void* StructPtr,
                                 const FPropertyJsonContext& Context, const FString& Location, FString& OutError)
{
	const int32 Alignment = Struct->GetStructOps()->Alignment;
	void* Scratch = ::operator new(size_t(Struct->GetStructOps()->Size), std::align_val_t(size_t(Alignment)));
	Struct->InitializeStruct(Scratch);
	Struct->CopyScriptStruct(Scratch, StructPtr);
	const bool bImported = ImportStructFields(Struct, Json, Scratch, Context, Location, OutError);
	if (bImported)
	{
		Struct->CopyScriptStruct(StructPtr, Scratch);
	}
	Struct->DestroyStruct(Scratch);
	::operator delete(Scratch, std::align_val_t(size_t(Alignment)));
	return bImported;
}

bool FPropertyJson::ValidateValue(const UProperty* Property, const json& Json, const FPropertyJsonContext& Context,
                                  const FString& Location, FString& OutError)
{
	FScratchValue Scratch(Property);
	return ImportInto(Property, Json, Scratch.Get(), Context, Location, OutError);
}

json FPropertyJson::ExportValue(const UProperty* Property, const void* ValuePtr)
{
	switch (Property->GetKind())
	{
		case EPropertyKind::Bool:
			return *static_cast<const bool*>(ValuePtr);
		case EPropertyKind::Byte:
			return *static_cast<const uint8*>(ValuePtr);
		case EPropertyKind::Int:
			return *static_cast<const int32*>(ValuePtr);
		case EPropertyKind::Float:
			return FPropertyJson::FloatToJson(*static_cast<const float*>(ValuePtr));
		case EPropertyKind::Name:
			return static_cast<const FName*>(ValuePtr)->ToString().ToStdString();
		case EPropertyKind::Str:
			return static_cast<const FString*>(ValuePtr)->ToStdString();
		case EPropertyKind::Enum:
		{
			const int64 Value = ReadEnumValue(ValuePtr, Property->GetSize());
			const FString Name = Property->GetEnum()->GetNameStringByValue(Value);
			return Name.IsEmpty() ? json(Value) : json(Name.ToStdString());
		}
		case EPropertyKind::Struct:
		{
			json Fields = json::object();
			for (TFieldIterator<UProperty> It(Property->GetStruct()); It; ++It)
			{
				Fields[It->GetName().ToStdString()] = ExportValue(*It, It->ContainerPtrToValuePtr<void>(ValuePtr));
			}
			return Fields;
		}
		case EPropertyKind::Object:
		case EPropertyKind::Class:
		{
			const UObject* Object = *static_cast<const UObject* const*>(ValuePtr);
			return Object ? json(Object->GetName().ToStdString()) : json(nullptr);
		}
		case EPropertyKind::WeakObject:
		{
			const UObject* Object = static_cast<const FWeakObjectPtr*>(ValuePtr)->Get();
			return Object ? json(Object->GetName().ToStdString()) : json(nullptr);
		}
		case EPropertyKind::Array:
		{
			json Elements = json::array();
			const FPropertyOps* Ops = Property->GetOps();
			void* Container = const_cast<void*>(ValuePtr);
			for (int32 Index = 0; Index < Ops->Num(Container); ++Index)
			{
				Elements.push_back(ExportValue(Property->GetInner(), Ops->GetElement(Container, Index)));
			}
			return Elements;
		}
		case EPropertyKind::Map:
		{
			json Pairs = json::object();
			const FPropertyOps* Ops = Property->GetOps();
			void* Container = const_cast<void*>(ValuePtr);
			for (int32 Index = 0; Index < Ops->Num(Container); ++Index)
			{
				const json Key = ExportValue(Property->GetInner(), Ops->GetElement(Container, Index));
				Pairs[Key.is_string() ? Key.get<std::string>() : Key.dump()] =
				    ExportValue(Property->GetValueInner(), Ops->GetMapValue(Container, Index));
			}
			return Pairs;
		}
		case EPropertyKind::MulticastDelegate:
			return nullptr;
	}
	return nullptr;
}

json FPropertyJson::FloatToJson(float Value)
{
	if (!std::isfinite(Value))
	{
		return nullptr;
	}
	// The shortest text that reads back as this float, so 1/60 is written 0.016666668.
	char Text[32];
	const std::to_chars_result Result = std::to_chars(Text, Text + sizeof(Text) - 1, Value);
	*Result.ptr = '\0';
	return std::strtod(Text, nullptr);
}

FString FPropertyJson::Describe(const json& Json)
{
	std::string Text = Json.dump();
	if (Text.size() > 60)
	{
		Text = Text.substr(0, 57) + "...";
	}
	return FString(Text);
}

UClass* FPropertyJson::FindClassByName(const FString& Reference)
{
	if (Reference.StartsWith(TEXT("/")))
	{
		return FindObject<UClass>(nullptr, *Reference);
	}
	return FindObject<UClass>(ANY_PACKAGE, *Reference);
}
