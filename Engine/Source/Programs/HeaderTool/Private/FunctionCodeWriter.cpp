#include "FunctionCodeWriter.h"

#include "GeneratedNames.h"
#include "SignatureText.h"

FFunctionCodeWriter::FFunctionCodeWriter(const FParsedClass& InClass, FCodeWriter& InWriter)
    : Class(InClass), Writer(InWriter)
{
}

void FFunctionCodeWriter::WriteEventNames()
{
	bool bAny = false;
	for (const FParsedFunction& Function : Class.Functions)
	{
		if (Function.IsEvent())
		{
			Writer.Line("static const FName " + EventName(Function) + "(TEXT(\"" + Function.Name + "\"));");
			bAny = true;
		}
	}
	if (bAny)
	{
		Writer.Line();
	}
}

void FFunctionCodeWriter::WriteNativeEntries()
{
	for (const FParsedFunction& Function : Class.Functions)
	{
		if (!Function.HasNativeEntry())
		{
			continue;
		}
		if (Class.bInterface)
		{
			WriteInterfaceEntry(Function);
		}
		else
		{
			WriteClassEntry(Function);
		}
	}
}

void FFunctionCodeWriter::WriteEventStubs()
{
	for (const FParsedFunction& Function : Class.Functions)
	{
		if (Class.bInterface)
		{
			WriteInterfaceGuard(Function);
			WriteExecute(Function);
		}
		else if (Function.IsEvent())
		{
			WriteClassStub(Function);
		}
	}
}

void FFunctionCodeWriter::WriteClassEntry(const FParsedFunction& Function)
{
	Writer.Line(EntryHead(Function, !Function.bStatic));
	Writer.Line("{");
	Writer.Indent();
	if (Function.HasRecord())
	{
		Writer.Line("auto& P = *static_cast<" + RecordName(Function) + "*>(Parms);");
	}
	const std::string Target = Function.bStatic ? "ThisClass::" : "static_cast<ThisClass*>(Context)->";
	Writer.Line(ImplementationCall(Function, Target));
	Writer.Unindent();
	Writer.Line("}");
	Writer.Line();
}

void FFunctionCodeWriter::WriteInterfaceEntry(const FParsedFunction& Function)
{
	Writer.Line(EntryHead(Function, true));
	Writer.Line("{");
	Writer.Indent();
	if (Function.HasRecord())
	{
		Writer.Line("auto& P = *static_cast<" + RecordName(Function) + "*>(Parms);");
	}
	Writer.Line("auto* I = static_cast<" + Class.NativeName + "*>(Context->GetNativeInterfaceAddress(" + Class.CppName +
	            "::StaticClass()));");
	Writer.Line("check(I);");
	Writer.Line(ImplementationCall(Function, "I->"));
	Writer.Unindent();
	Writer.Line("}");
	Writer.Line();
}

void FFunctionCodeWriter::WriteClassStub(const FParsedFunction& Function)
{
	Writer.Line(FSignatureText::ReturnType(Function) + " " + Class.CppName + "::" + Function.Name + "(" +
	            FSignatureText::Parameters(Function.Params) + ")" + FSignatureText::ConstSuffix(Function));
	Writer.Line("{");
	Writer.Indent();
	const std::string Self = Function.bConst ? "const_cast<" + Class.CppName + "*>(this)->" : "";
	WriteRecordDeclaration(Function);
	WriteCall(Function, Self + "ProcessEvent(FindFunctionChecked(" + EventName(Function) + "), ");
	if (Function.ReturnValue)
	{
		Writer.Line("return Parms.ReturnValue;");
	}
	Writer.Unindent();
	Writer.Line("}");
	Writer.Line();
}

void FFunctionCodeWriter::WriteInterfaceGuard(const FParsedFunction& Function)
{
	Writer.Line(FSignatureText::ReturnType(Function) + " " + Class.NativeName + "::" + Function.Name + "(" +
	            FSignatureText::ParameterTypes(Function.Params) + ")" + FSignatureText::ConstSuffix(Function));
	Writer.Line("{");
	Writer.Indent();
	Writer.Line("check(0 && \"Do not directly call Event functions in Interfaces. Call Execute_" + Function.Name +
	            " instead.\");");
	if (Function.ReturnValue)
	{
		Writer.Line("return " + FSignatureText::ZeroValue(Function.ReturnValue->Type) + ";");
	}
	Writer.Unindent();
	Writer.Line("}");
	Writer.Line();
}

void FFunctionCodeWriter::WriteExecute(const FParsedFunction& Function)
{
	const std::string Params = FSignatureText::Parameters(Function.Params);
	const std::string Object = Function.bConst ? "const UObject* O" : "UObject* O";
	const std::string Mutable = Function.bConst ? "const_cast<UObject*>(O)" : "O";
	const bool bNativeStep = Function.Kind == EFunctionKind::NativeEvent;
	Writer.Line(FSignatureText::ReturnType(Function) + " " + Class.NativeName + "::Execute_" + Function.Name + "(" +
	            Object + (Params.empty() ? "" : ", " + Params) + ")");
	Writer.Line("{");
	Writer.Indent();
	Writer.Line("check(O != NULL);");
	Writer.Line("check(O->GetClass()->ImplementsInterface(" + Class.CppName + "::StaticClass()));");
	WriteRecordDeclaration(Function);
	Writer.Line("UFunction* const Func = O->FindFunction(" + EventName(Function) + ");");
	Writer.Line("if (Func)");
	Writer.Line("{");
	Writer.Indent();
	WriteCall(Function, Mutable + "->ProcessEvent(Func, ");
	if (Function.ReturnValue && bNativeStep)
	{
		Writer.Line("return Parms.ReturnValue;");
	}
	Writer.Unindent();
	Writer.Line("}");
	if (bNativeStep)
	{
		WriteNativeStep(Function, Mutable);
	}
	if (Function.ReturnValue)
	{
		// Without a native step the zero-initialised record answers when content has no body.
		Writer.Line(bNativeStep ? "return " + FSignatureText::ZeroValue(Function.ReturnValue->Type) + ";"
		                        : "return Parms.ReturnValue;");
	}
	Writer.Unindent();
	Writer.Line("}");
	Writer.Line();
}

void FFunctionCodeWriter::WriteNativeStep(const FParsedFunction& Function, const std::string& Object)
{
	Writer.Line("else if (auto* I = static_cast<" + Class.NativeName + "*>(" + Object + "->GetNativeInterfaceAddress(" +
	            Class.CppName + "::StaticClass())))");
	Writer.Line("{");
	Writer.Indent();
	const std::string Call =
	    "I->" + Function.Name + "_Implementation(" + FSignatureText::Arguments(Function.Params) + ");";
	Writer.Line(Function.ReturnValue ? "return " + Call : Call);
	Writer.Unindent();
	Writer.Line("}");
}

// The record is zero-initialised, so an event that nothing answers returns zero or false.
void FFunctionCodeWriter::WriteRecordDeclaration(const FParsedFunction& Function)
{
	if (Function.HasRecord())
	{
		Writer.Line(RecordName(Function) + " Parms{};");
	}
}

// Copies the arguments in, makes the call, and copies out parameters back to the caller.
void FFunctionCodeWriter::WriteCall(const FParsedFunction& Function, const std::string& Call)
{
	if (!Function.HasRecord())
	{
		Writer.Line(Call + "nullptr);");
		return;
	}
	Writer.Lines(FSignatureText::PackRecord(Function.Params));
	Writer.Line(Call + "&Parms);");
	Writer.Lines(FSignatureText::UnpackOutParameters(Function.Params));
}

std::string FFunctionCodeWriter::EntryHead(const FParsedFunction& Function, bool bUsesContext) const
{
	const std::string Context = bUsesContext ? "UObject* Context" : "UObject*";
	const std::string Parms = Function.HasRecord() ? "void* Parms" : "void*";
	return "void " + Owner() + "::exec" + Function.Name + "(" + Context + ", " + Parms + ")";
}

std::string FFunctionCodeWriter::RecordName(const FParsedFunction& Function) const
{
	return FGeneratedNames::FunctionRecord(Class.RegisteredName(), Function.Name);
}

std::string FFunctionCodeWriter::EventName(const FParsedFunction& Function) const
{
	return FGeneratedNames::EventName(Class.CppName, Function.Name);
}

std::string FFunctionCodeWriter::ImplementationCall(const FParsedFunction& Function, const std::string& Target) const
{
	const std::string Member =
	    Function.Kind == EFunctionKind::NativeEvent ? Function.Name + "_Implementation" : Function.Name;
	const std::string Call = Target + Member + "(" + FSignatureText::Arguments(Function.Params, "P.") + ");";
	return Function.ReturnValue ? "P.ReturnValue = " + Call : Call;
}

const std::string& FFunctionCodeWriter::Owner() const
{
	return Class.bInterface ? Class.NativeName : Class.CppName;
}
