#include "ParsedModel.h"

#include <algorithm>
#include <cctype>

void FFlagSet::Add(std::string_view Flag)
{
	if (!Has(Flag))
	{
		Flags.emplace_back(Flag);
	}
}

bool FFlagSet::Has(std::string_view Flag) const
{
	return std::find(Flags.begin(), Flags.end(), Flag) != Flags.end();
}

std::string FFlagSet::Join(const std::vector<std::string_view>& CanonicalOrder, std::string_view EmptyText) const
{
	std::vector<std::string> Sorted = Flags;
	auto Rank = [&CanonicalOrder](const std::string& Flag)
	{
		return std::find(CanonicalOrder.begin(), CanonicalOrder.end(), Flag) - CanonicalOrder.begin();
	};
	std::stable_sort(Sorted.begin(), Sorted.end(),
	                 [&Rank](const std::string& A, const std::string& B) { return Rank(A) < Rank(B); });
	std::string Text;
	for (const std::string& Flag : Sorted)
	{
		Text += Text.empty() ? Flag : " | " + Flag;
	}
	return Text.empty() ? std::string(EmptyText) : Text;
}

std::string FParsedType::DeclaredText() const
{
	std::string Text = bConst ? "const " + Name : Name;
	if (!Args.empty())
	{
		Text += "<";
		for (size_t Index = 0; Index < Args.size(); ++Index)
		{
			Text += (Index > 0 ? ", " : "") + Args[Index].DeclaredText();
		}
		Text += ">";
	}
	Text += bPointer ? "*" : "";
	Text += bReference ? "&" : "";
	return Text;
}

std::string FParsedType::ValueText() const
{
	FParsedType Value = *this;
	Value.bReference = false;
	Value.bConst = bPointer && bConst;
	return Value.DeclaredText();
}

std::vector<const FParsedProperty*> FParsedFunction::RecordMembers() const
{
	std::vector<const FParsedProperty*> Members;
	for (const FParsedProperty& Param : Params)
	{
		Members.push_back(&Param);
	}
	if (ReturnValue)
	{
		Members.push_back(&*ReturnValue);
	}
	return Members;
}

std::string FModuleInfo::ApiMacro() const
{
	std::string Upper = Name;
	std::transform(Upper.begin(), Upper.end(), Upper.begin(),
	               [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
	return Upper + "_API";
}
