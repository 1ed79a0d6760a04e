#include "SignatureText.h"

std::string FSignatureText::Parameters(const std::vector<FParsedProperty>& Params)
{
	std::string Text;
	for (const FParsedProperty& Param : Params)
	{
		Text += (Text.empty() ? "" : ", ") + Param.Type.DeclaredText() + " " + Param.Name;
	}
	return Text;
}

std::string FSignatureText::ParameterTypes(const std::vector<FParsedProperty>& Params)
{
	std::string Text;
	for (const FParsedProperty& Param : Params)
	{
		Text += (Text.empty() ? "" : ", ") + Param.Type.DeclaredText();
	}
	return Text;
}

std::string FSignatureText::Arguments(const std::vector<FParsedProperty>& Params, const std::string& Prefix)
{
	std::string Text;
	for (const FParsedProperty& Param : Params)
	{
		Text += (Text.empty() ? "" : ", ") + Prefix + Param.Name;
	}
	return Text;
}

std::string FSignatureText::ReturnType(const FParsedFunction& Function)
{
	return Function.ReturnValue ? Function.ReturnValue->Type.DeclaredText() : "void";
}

std::string FSignatureText::RecordOneLine(const std::string& Name, const std::vector<const FParsedProperty*>& Members)
{
	std::string Text = "struct " + Name + " {";
	for (const FParsedProperty* Member : Members)
	{
		Text += " " + Member->Type.ValueText() + " " + Member->Name + ";";
	}
	return Text + " };";
}

std::vector<std::string> FSignatureText::PackRecord(const std::vector<FParsedProperty>& Params)
{
	std::vector<std::string> Lines;
	for (const FParsedProperty& Param : Params)
	{
		Lines.push_back("Parms." + Param.Name + " = " + Param.Name + ";");
	}
	return Lines;
}

std::vector<std::string> FSignatureText::UnpackOutParameters(const std::vector<FParsedProperty>& Params)
{
	std::vector<std::string> Lines;
	for (const FParsedProperty& Param : Params)
	{
		if (Param.Type.IsNonConstReference())
		{
			Lines.push_back(Param.Name + " = Parms." + Param.Name + ";");
		}
	}
	return Lines;
}

std::string FSignatureText::ZeroValue(const FParsedType& Type)
{
	if (Type.bPointer)
	{
		return "nullptr";
	}
	return Type.Kind == ETypeKind::Bool ? "false" : "{}";
}

std::string FSignatureText::ConstSuffix(const FParsedFunction& Function)
{
	return Function.bConst ? " const" : "";
}
