#include "Content/ContentJson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Misc/FileHelper.h"
#include "UObject/PropertyJson.h"

using json = nlohmann::ordered_json;

bool FContentJson::Parse(const FString& Text, const FContentLocation& File, json& Out, FString& OutError)
{
	// Keys seen in each open object, to refuse a key given twice (the parser would keep the last).
	std::vector<std::set<std::string>> OpenObjects;
	std::string Duplicate;
	const json::parser_callback_t Callback = [&](int, json::parse_event_t Event, json& Parsed)
	{
		if (Event == json::parse_event_t::object_start)
		{
			OpenObjects.emplace_back();
		}
		else if (Event == json::parse_event_t::object_end && !OpenObjects.empty())
		{
			OpenObjects.pop_back();
		}
		else if (Event == json::parse_event_t::key && !OpenObjects.empty() && Duplicate.empty())
		{
			if (!OpenObjects.back().insert(Parsed.get<std::string>()).second)
			{
				Duplicate = Parsed.get<std::string>();
			}
		}
		return true;
	};
	try
	{
		Out = json::parse(Text.ToStdString(), Callback);
	}
	catch (const json::parse_error& Error)
	{
		std::string Message = Error.what();
		const size_t Start = Message.find("] ");
		if (Start != std::string::npos)
		{
			Message = Message.substr(Start + 2);
		}
		OutError = File.Error(FString(TEXT("malformed JSON: ")) + FString(Message));
		return false;
	}
	if (!Duplicate.empty())
	{
		OutError = File.Error(FString::Printf(TEXT("key \"%s\" is given twice in one object"), Duplicate.c_str()));
		return false;
	}
	return true;
}

bool FContentJson::ReadTextFile(const FString& FileName, const FContentLocation& File, FString& OutText,
                                FString& OutError)
{
	if (!FFileHelper::LoadFileToString(OutText, *FileName))
	{
		OutError = File.Error(TEXT("file not found or not readable"));
		return false;
	}
	return true;
}

bool FContentJson::LoadFile(const FString& FileName, const FContentLocation& File, json& Out, FString& OutError)
{
	FString Text;
	return ReadTextFile(FileName, File, Text, OutError) && Parse(Text, File, Out, OutError);
}

bool FContentJson::CheckObject(const json& Value, const FContentLocation& Location,
                               std::initializer_list<const char*> Allowed, std::initializer_list<const char*> Required,
                               FString& OutError)
{
	if (!Value.is_object())
	{
		OutError = Location.Error(FString::Printf(TEXT("expected an object, got %s"), *FPropertyJson::Describe(Value)));
		return false;
	}
	for (auto It = Value.begin(); It != Value.end(); ++It)
	{
		bool bKnown = false;
		for (const char* Key : Allowed)
		{
			bKnown = bKnown || It.key() == Key;
		}
		if (!bKnown)
		{
			FString Keys;
			for (const char* Key : Allowed)
			{
				Keys += Keys.IsEmpty() ? FString(Key) : FString(TEXT(", ")) + Key;
			}
			OutError = Location.Member(FString(It.key()))
			               .Error(FString::Printf(TEXT("unknown key (expected one of: %s)"), *Keys));
			return false;
		}
	}
	for (const char* Key : Required)
	{
		if (!Value.contains(Key))
		{
			OutError = Location.Error(FString::Printf(TEXT("missing key \"%s\""), Key));
			return false;
		}
	}
	return true;
}

bool FContentJson::ReadString(const json& Value, const FContentLocation& Location, FString& Out, FString& OutError,
                              bool bAllowEmpty)
{
	if (!Value.is_string() || (!bAllowEmpty && Value.get<std::string>().empty()))
	{
		OutError = Location.Error(FString::Printf(TEXT("expected a%s string, got %s"),
		                                          bAllowEmpty ? TEXT("") : TEXT(" non-empty"),
		                                          *FPropertyJson::Describe(Value)));
		return false;
	}
	Out = FString(Value.get<std::string>());
	return true;
}

bool FContentJson::ReadNumber(const json& Value, const FContentLocation& Location, float& Out, FString& OutError)
{
	const double Number = Value.is_number() ? Value.get<double>() : 0.0;
	if (!Value.is_number() || !std::isfinite(Number) || std::fabs(Number) > double(MAX_flt))
	{
		OutError = Location.Error(FString::Printf(TEXT("expected a number, got %s"), *FPropertyJson::Describe(Value)));
		return false;
	}
	Out = float(Number);
	return true;
}
