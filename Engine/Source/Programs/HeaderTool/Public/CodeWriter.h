#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds generated text line by line, indented with tabs.
class FCodeWriter
{
public:
	void Line(std::string_view Text = {});
	void Lines(const std::vector<std::string>& Texts);
	void Indent() { ++Depth; }
	void Unindent() { --Depth; }
	// `#define Name \` followed by Body, every line but the last continued with a backslash.
	void Macro(std::string_view Name, const std::vector<std::string>& Body);

	const std::string& GetText() const { return Text; }

private:
	std::string Text;
	int32_t Depth = 0;
};
