#include "TypeResolver.h"

#include "HeaderToolError.h"

namespace
{
struct FUnsupportedType
{
	std::string_view Name;
	std::string_view Hint;
};

const FUnsupportedType* FindUnsupported(std::string_view Name)
{
	static const FUnsupportedType Unsupported[] = {
	    {"TEnumAsByte", "use an enum class with the underlying type uint8"},
	    {"TSet", "use TArray or TMap"},
	    {"TScriptInterface", "use a UObject pointer"},
	    {"TSoftObjectPtr", "use a UObject pointer"},
	    {"TSoftClassPtr", "use TSubclassOf"},
	    {"TLazyObjectPtr", "use a UObject pointer"},
	    {"TSharedPtr", ""},
	    {"TSharedRef", ""},
	    {"TUniquePtr", ""},
	    {"TFunction", ""},
	    {"FText", "use FString"},
	    {"int8", "use uint8 or int32"},
	    {"int16", "use int32"},
	    {"int64", "use int32"},
	    {"uint16", "use int32"},
	    {"uint32", "use int32"},
	    {"uint64", "use int32"},
	    {"double", "use float"},
	};
	for (const FUnsupportedType& Type : Unsupported)
	{
		if (Type.Name == Name)
		{
			return &Type;
		}
	}
	return nullptr;
}

bool IsContainer(ETypeKind Kind)
{
	return Kind == ETypeKind::Array || Kind == ETypeKind::Map;
}
}

FTypeResolver::FTypeResolver(const FTypeManifest& InTypes, std::string InFileName)
    : Types(InTypes), FileName(std::move(InFileName))
{
}

void FTypeResolver::Resolve(FParsedHeader& Header) const
{
	for (FParsedClass& Class : Header.Classes)
	{
		ResolveClass(Class);
	}
	for (FParsedStruct& Struct : Header.Structs)
	{
		ResolveStruct(Struct);
	}
	for (FParsedDelegate& Delegate : Header.Delegates)
	{
		for (FParsedProperty& Param : Delegate.Params)
		{
			ResolveProperty(Param, EUsage::Parameter);
		}
	}
}

std::vector<FKnownType> FTypeResolver::DeclaredTypes(const FParsedHeader& Header, const std::string& ModuleName)
{
	std::vector<FKnownType> Declared;
	for (const FParsedClass& Class : Header.Classes)
	{
		const EKnownTypeKind Kind = Class.bInterface ? EKnownTypeKind::Interface : EKnownTypeKind::Class;
		Declared.push_back({Kind, Class.CppName, Class.NativeName, ModuleName, true, false, Class.Line});
	}
	for (const FParsedStruct& Struct : Header.Structs)
	{
		Declared.push_back({EKnownTypeKind::Struct, Struct.CppName, "", ModuleName, true, false, Struct.Line});
	}
	for (const FParsedEnum& Enum : Header.Enums)
	{
		Declared.push_back({EKnownTypeKind::Enum, Enum.CppName, "", ModuleName, Enum.bEnumClass, false, Enum.Line});
	}
	for (const FParsedDelegate& Delegate : Header.Delegates)
	{
		Declared.push_back({EKnownTypeKind::Delegate, Delegate.CppName, "", ModuleName, true, false, Delegate.Line});
	}
	return Declared;
}

void FTypeResolver::ResolveClass(FParsedClass& Class) const
{
	if (!Class.SuperName.empty())
	{
		const FKnownType* Super = FindClass(Class.SuperName);
		if (!Super)
		{
			Fail(Class.Line, "unknown super class '" + Class.SuperName + "' of '" + Class.CppName + "'");
		}
		Class.SuperModule = Super->Module;
	}
	else if (Class.CppName != "UObject")
	{
		Fail(Class.Line, "'" + Class.CppName + "' needs a reflected super class");
	}
	for (const std::string& Base : Class.BaseNames)
	{
		if (const FKnownType* Interface = Types.FindInterfaceByNativeName(Base))
		{
			Class.Interfaces.push_back({Interface->CppName, Interface->NativeName, Interface->Module});
		}
	}
	for (FParsedProperty& Property : Class.Properties)
	{
		ResolveProperty(Property, EUsage::Property);
	}
	for (FParsedFunction& Function : Class.Functions)
	{
		for (FParsedProperty& Param : Function.Params)
		{
			ResolveProperty(Param, EUsage::Parameter);
		}
		if (Function.ReturnValue)
		{
			ResolveProperty(*Function.ReturnValue, EUsage::Return);
		}
	}
}

void FTypeResolver::ResolveStruct(FParsedStruct& Struct) const
{
	if (!Struct.SuperName.empty())
	{
		const FKnownType* Super = Types.Find(Struct.SuperName);
		if (!Super || Super->Kind != EKnownTypeKind::Struct)
		{
			Fail(Struct.Line, "unknown super struct '" + Struct.SuperName + "' of '" + Struct.CppName + "'");
		}
	}
	for (FParsedProperty& Property : Struct.Properties)
	{
		ResolveProperty(Property, EUsage::Property);
	}
}

void FTypeResolver::ResolveProperty(FParsedProperty& Property, EUsage Usage) const
{
	if (Usage == EUsage::Property && Property.Type.bConst)
	{
		Fail(Property.Line, "const property '" + Property.Name + "' is not supported");
	}
	ResolveType(Property.Type, Property.Line, Usage);
	if (Usage == EUsage::Property)
	{
		CheckPropertyWords(Property);
	}
}

void FTypeResolver::ResolveType(FParsedType& Type, int32_t Line, EUsage Usage) const
{
	CheckUnsupported(Type, Line);
	if (Usage == EUsage::Element && (Type.bConst || Type.bReference))
	{
		Fail(Line, "container element type '" + Type.DeclaredText() + "' cannot be const or a reference");
	}
	if (Type.bPointer)
	{
		ResolvePointer(Type, Line);
	}
	else if (Type.Name == "TSubclassOf")
	{
		ResolveClassArgument(Type, ETypeKind::Class, Line);
	}
	else if (Type.Name == "TWeakObjectPtr")
	{
		ResolveClassArgument(Type, ETypeKind::WeakObject, Line);
	}
	else if (Type.Name == "TArray" || Type.Name == "TMap")
	{
		ResolveContainer(Type, Line);
	}
	else if (!ResolvePrimitive(Type))
	{
		ResolveNamedType(Type, Line, Usage);
	}
}

void FTypeResolver::ResolvePointer(FParsedType& Type, int32_t Line) const
{
	if (!Type.Args.empty())
	{
		Fail(Line, "pointers to '" + Type.Name + "<...>' are not supported");
	}
	if (Type.Name == "UClass")
	{
		Type.Kind = ETypeKind::Class;
		Type.RefType = "UObject";
		Type.RefModule = FindClass("UObject")->Module;
		return;
	}
	const FKnownType* Class = FindClass(Type.Name);
	if (!Class)
	{
		Fail(Line, "'" + Type.DeclaredText() + "' is not a pointer to a known reflected class");
	}
	Type.Kind = ETypeKind::Object;
	Type.RefType = Class->CppName;
	Type.RefModule = Class->Module;
}

void FTypeResolver::ResolveClassArgument(FParsedType& Type, ETypeKind Kind, int32_t Line) const
{
	const bool bOneName =
	    Type.Args.size() == 1 && !Type.Args[0].bPointer && !Type.Args[0].bConst && Type.Args[0].Args.empty();
	const FKnownType* Class = bOneName ? FindClass(Type.Args[0].Name) : nullptr;
	if (!Class)
	{
		Fail(Line, "'" + Type.DeclaredText() + "' needs a known reflected class as its argument");
	}
	Type.Kind = Kind;
	Type.RefType = Class->CppName;
	Type.RefModule = Class->Module;
}

void FTypeResolver::ResolveContainer(FParsedType& Type, int32_t Line) const
{
	const size_t Expected = Type.Name == "TArray" ? 1 : 2;
	if (Type.Args.size() != Expected)
	{
		Fail(Line, "'" + Type.DeclaredText() + "' needs " + std::to_string(Expected) + " type argument(s)");
	}
	for (FParsedType& Element : Type.Args)
	{
		ResolveType(Element, Line, EUsage::Element);
		if (IsContainer(Element.Kind) || Element.Kind == ETypeKind::MulticastDelegate)
		{
			Fail(Line, "'" + Type.DeclaredText() + "': containers of containers or delegates are not supported");
		}
	}
	Type.Kind = Type.Name == "TArray" ? ETypeKind::Array : ETypeKind::Map;
}

bool FTypeResolver::ResolvePrimitive(FParsedType& Type) const
{
	static const std::pair<std::string_view, ETypeKind> Primitives[] = {
	    {"bool", ETypeKind::Bool},   {"uint8", ETypeKind::Byte}, {"int32", ETypeKind::Int},
	    {"float", ETypeKind::Float}, {"FName", ETypeKind::Name}, {"FString", ETypeKind::Str},
	};
	for (const auto& [Name, Kind] : Primitives)
	{
		if (Type.Name == Name && Type.Args.empty())
		{
			Type.Kind = Kind;
			return true;
		}
	}
	return false;
}

void FTypeResolver::ResolveNamedType(FParsedType& Type, int32_t Line, EUsage Usage) const
{
	const FKnownType* Known = Type.Args.empty() ? Types.Find(Type.Name) : nullptr;
	if (!Known)
	{
		Fail(Line, "unknown type '" + Type.DeclaredText() +
		               "' (not a reflected type of this module or of the "
		               "modules it depends on)");
	}
	switch (Known->Kind)
	{
		case EKnownTypeKind::Enum:
			Type.Kind = ETypeKind::Enum;
			break;
		case EKnownTypeKind::Struct:
			Type.Kind = ETypeKind::Struct;
			break;
		case EKnownTypeKind::Delegate:
			if (Usage != EUsage::Property && Usage != EUsage::Element)
			{
				Fail(Line, "multicast delegate '" + Type.Name + "' can only be a property");
			}
			Type.Kind = ETypeKind::MulticastDelegate;
			break;
		case EKnownTypeKind::Class:
		case EKnownTypeKind::Interface:
			Fail(Line, "'" + Type.Name + "' is an object class: use a pointer, TSubclassOf or TWeakObjectPtr");
	}
	Type.RefType = Known->CppName;
	Type.RefModule = Known->Module;
}

void FTypeResolver::CheckPropertyWords(const FParsedProperty& Property) const
{
	const bool bDelegate = Property.Type.Kind == ETypeKind::MulticastDelegate;
	for (const char* Flag : {"CPF_BlueprintAssignable", "CPF_BlueprintCallable"})
	{
		if (Property.Flags.Has(Flag) && !bDelegate)
		{
			Fail(Property.Line, std::string(Flag + 4) + " is only valid on a multicast delegate property ('" +
			                        Property.Name + "' is not one)");
		}
	}
}

void FTypeResolver::CheckUnsupported(const FParsedType& Type, int32_t Line) const
{
	if (const FUnsupportedType* Unsupported = FindUnsupported(Type.Name))
	{
		const std::string Hint = Unsupported->Hint.empty() ? "" : "; " + std::string(Unsupported->Hint);
		Fail(Line, "type '" + Type.Name + "' is not supported" + Hint);
	}
}

const FKnownType* FTypeResolver::FindClass(std::string_view Name) const
{
	const FKnownType* Known = Types.Find(Name);
	const bool bClass = Known && (Known->Kind == EKnownTypeKind::Class || Known->Kind == EKnownTypeKind::Interface);
	return bClass ? Known : nullptr;
}

void FTypeResolver::Fail(int32_t Line, const std::string& Message) const
{
	throw FHeaderToolError(FileName, Line, Message);
}
