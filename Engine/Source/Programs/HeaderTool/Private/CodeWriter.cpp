#include "CodeWriter.h"

void FCodeWriter::Line(std::string_view Line)
{
	// A text of several lines is indented line by line.
	for (;;)
	{
		const size_t Break = Line.find('\n');
		const std::string_view Part = Line.substr(0, Break);
		if (!Part.empty())
		{
			Text.append(static_cast<size_t>(Depth), '\t');
			Text += Part;
		}
		Text += '\n';
		if (Break == std::string_view::npos)
		{
			return;
		}
		Line.remove_prefix(Break + 1);
	}
}

void FCodeWriter::Lines(const std::vector<std::string>& Texts)
{
	for (const std::string& Line : Texts)
	{
		this->Line(Line);
	}
}

void FCodeWriter::Macro(std::string_view Name, const std::vector<std::string>& Body)
{
	Text += "#define " + std::string(Name) + (Body.empty() ? "\n" : " \\\n");
	for (size_t Index = 0; Index < Body.size(); ++Index)
	{
		Text += Body[Index];
		Text += Index + 1 < Body.size() ? " \\\n" : "\n";
	}
}
