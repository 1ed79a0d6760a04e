#include "PropertyTableWriter.h"

#include "GeneratedNames.h"
#include "SpecifierTable.h"

namespace
{
std::string AddressOr(const std::string& Name)
{
	return Name.empty() ? "nullptr" : "&" + Name;
}

std::string Quoted(const std::string& Text)
{
	return "\"" + Text + "\"";
}
}

FPropertyTable FPropertyTableWriter::Build(const std::vector<const FParsedProperty*>& Properties,
                                           const std::string& OffsetOwner, const std::string& InnerPrefix)
{
	FPropertyTable Table;
	for (const FParsedProperty* Property : Properties)
	{
		std::string Inner;
		std::string ValueInner;
		const FParsedType& Type = Property->Type;
		if (Type.Kind == ETypeKind::Array || Type.Kind == ETypeKind::Map)
		{
			Inner = InnerPrefix + Property->Name + "_Inner";
			const std::string InnerName = Type.Kind == ETypeKind::Map ? Property->Name + "_Key" : Property->Name;
			Table.Inners.emplace_back(Inner, InnerRow(InnerName, Type.Args[0]));
		}
		if (Type.Kind == ETypeKind::Map)
		{
			ValueInner = InnerPrefix + Property->Name + "_ValueInner";
			Table.Inners.emplace_back(ValueInner, InnerRow(Property->Name, Type.Args[1]));
		}
		Table.Rows.push_back(Row(*Property, OffsetOwner, Inner, ValueInner));
	}
	return Table;
}

std::vector<const FParsedProperty*> FPropertyTableWriter::Pointers(const std::vector<FParsedProperty>& Properties)
{
	std::vector<const FParsedProperty*> Result;
	for (const FParsedProperty& Property : Properties)
	{
		Result.push_back(&Property);
	}
	return Result;
}

const char* FPropertyTableWriter::KindName(ETypeKind Kind)
{
	switch (Kind)
	{
		case ETypeKind::Bool:
			return "EPropertyKind::Bool";
		case ETypeKind::Byte:
			return "EPropertyKind::Byte";
		case ETypeKind::Int:
			return "EPropertyKind::Int";
		case ETypeKind::Float:
			return "EPropertyKind::Float";
		case ETypeKind::Name:
			return "EPropertyKind::Name";
		case ETypeKind::Str:
			return "EPropertyKind::Str";
		case ETypeKind::Enum:
			return "EPropertyKind::Enum";
		case ETypeKind::Struct:
			return "EPropertyKind::Struct";
		case ETypeKind::Object:
			return "EPropertyKind::Object";
		case ETypeKind::Class:
			return "EPropertyKind::Class";
		case ETypeKind::WeakObject:
			return "EPropertyKind::WeakObject";
		case ETypeKind::Array:
			return "EPropertyKind::Array";
		case ETypeKind::Map:
			return "EPropertyKind::Map";
		case ETypeKind::MulticastDelegate:
			return "EPropertyKind::MulticastDelegate";
		case ETypeKind::Unresolved:
			break;
	}
	return "EPropertyKind::Bool";
}

std::string FPropertyTableWriter::Row(const FParsedProperty& Property, const std::string& OffsetOwner,
                                      const std::string& Inner, const std::string& ValueInner)
{
	const std::string Flags = Property.Flags.Join(FSpecifierTable::PropertyFlagOrder(), "CPF_None");
	return "{" + Quoted(Property.Name) + ", " + KindName(Property.Type.Kind) + ", " + Flags + ", STRUCT_OFFSET(" +
	       OffsetOwner + ", " + Property.Name + "),\n\t" + TypeFields(Property.Type, Inner, ValueInner) + "}";
}

std::string FPropertyTableWriter::InnerRow(const std::string& Name, const FParsedType& Type)
{
	return "{" + Quoted(Name) + ", " + KindName(Type.Kind) + ", CPF_None, 0,\n\t" + TypeFields(Type, "", "") + "}";
}

std::string FPropertyTableWriter::TypeFields(const FParsedType& Type, const std::string& Inner,
                                             const std::string& ValueInner)
{
	const std::string CppType = Type.ValueText();
	const bool bClass =
	    Type.Kind == ETypeKind::Object || Type.Kind == ETypeKind::Class || Type.Kind == ETypeKind::WeakObject;
	const std::string ClassFn = bClass ? "&" + FGeneratedNames::ClassNoRegister(Type.RefType) : "nullptr";
	const std::string StructFn = Type.Kind == ETypeKind::Struct ? "&StaticStruct<" + Type.RefType + ">" : "nullptr";
	const std::string EnumFn =
	    Type.Kind == ETypeKind::Enum ? "&" + FGeneratedNames::EnumConstruct(Type.RefModule, Type.RefType) : "nullptr";
	const std::string SignatureFn = Type.Kind == ETypeKind::MulticastDelegate
	                                    ? "&" + FGeneratedNames::DelegateConstruct(Type.RefModule, Type.RefType)
	                                    : "nullptr";
	return "UE_PROPERTY_OPS(" + CppType + "), " + Quoted(CppType) + ", " + ClassFn + ", " + StructFn + ", " + EnumFn +
	       ", " + SignatureFn + ", " + AddressOr(Inner) + ", " + AddressOr(ValueInner);
}
