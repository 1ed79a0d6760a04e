#include "Content/CurveAssetReader.h"

#include <nlohmann/json.hpp>

#include "Content/ContentJson.h"

using json = nlohmann::ordered_json;

namespace
{
bool ReadKey(const json& Value, const FContentLocation& Location, FRichCurveKey& Out, FString& OutError)
{
	if (!FContentJson::CheckObject(Value, Location,
	                               {"time", "value", "interpMode", "tangentMode", "arriveTangent", "leaveTangent"},
	                               {"time", "value"}, OutError) ||
	    !FContentJson::ReadNumber(Value["time"], Location.Member(TEXT("time")), Out.Time, OutError) ||
	    !FContentJson::ReadNumber(Value["value"], Location.Member(TEXT("value")), Out.Value, OutError))
	{
		return false;
	}
	FString Name;
	if (Value.contains("interpMode"))
	{
		const FContentLocation ModeLocation = Location.Member(TEXT("interpMode"));
		if (!FContentJson::ReadString(Value["interpMode"], ModeLocation, Name, OutError))
		{
			return false;
		}
		if (!FRichCurveKey::ParseInterpMode(Name, Out.InterpMode))
		{
			OutError = ModeLocation.Error(
			    FString::Printf(TEXT("unknown interpolation '%s' (RCIM_Linear, RCIM_Constant or RCIM_Cubic)"), *Name));
			return false;
		}
	}
	const bool bHasArrive = Value.contains("arriveTangent");
	const bool bHasLeave = Value.contains("leaveTangent");
	if ((bHasArrive && !FContentJson::ReadNumber(Value["arriveTangent"], Location.Member(TEXT("arriveTangent")),
	                                             Out.ArriveTangent, OutError)) ||
	    (bHasLeave && !FContentJson::ReadNumber(Value["leaveTangent"], Location.Member(TEXT("leaveTangent")),
	                                            Out.LeaveTangent, OutError)))
	{
		return false;
	}
	if (bHasArrive != bHasLeave)
	{
		// One tangent stands for both sides.
		Out.ArriveTangent = Out.LeaveTangent = bHasArrive ? Out.ArriveTangent : Out.LeaveTangent;
	}
	Out.TangentMode = !(bHasArrive || bHasLeave)              ? RCTM_Auto
	                  : Out.ArriveTangent == Out.LeaveTangent ? RCTM_User
	                                                          : RCTM_Break;
	if (Value.contains("tangentMode"))
	{
		const FContentLocation ModeLocation = Location.Member(TEXT("tangentMode"));
		if (!FContentJson::ReadString(Value["tangentMode"], ModeLocation, Name, OutError))
		{
			return false;
		}
		ERichCurveTangentMode Mode = RCTM_Auto;
		if (!FRichCurveKey::ParseTangentMode(Name, Mode))
		{
			OutError = ModeLocation.Error(
			    FString::Printf(TEXT("unknown tangent mode '%s' (RCTM_Auto, RCTM_User or RCTM_Break)"), *Name));
			return false;
		}
		if (Mode == RCTM_Auto && (bHasArrive || bHasLeave))
		{
			OutError = ModeLocation.Error(TEXT("RCTM_Auto computes the tangents: give no tangents with it"));
			return false;
		}
		if (Mode != RCTM_Auto && !(bHasArrive || bHasLeave))
		{
			OutError = ModeLocation.Error(TEXT("RCTM_User and RCTM_Break keep the tangents the key gives: give them"));
			return false;
		}
		Out.TangentMode = Mode;
	}
	return true;
}
}

bool FCurveAssetReader::Read(const json& Root, const FContentLocation& Location, FRichCurve& OutCurve,
                             FString& OutError)
{
	if (!FContentJson::CheckObject(Root, Location, {"type", "keys"}, {"type", "keys"}, OutError))
	{
		return false;
	}
	const FContentLocation KeysLocation = Location.Member(TEXT("keys"));
	const json& Keys = Root["keys"];
	if (!Keys.is_array())
	{
		OutError = KeysLocation.Error(TEXT("expected an array of keys"));
		return false;
	}
	TArray<FRichCurveKey> Parsed;
	for (size_t Index = 0; Index < Keys.size(); ++Index)
	{
		FRichCurveKey Key;
		if (!ReadKey(Keys[Index], KeysLocation.Element(int32(Index)), Key, OutError))
		{
			return false;
		}
		Parsed.Add(Key);
	}
	FRichCurve Curve;
	FString Error;
	if (!Curve.SetKeys(Parsed, Error))
	{
		OutError = KeysLocation.Error(Error);
		return false;
	}
	Curve.AutoSetTangents();
	OutCurve = MoveTemp(Curve);
	return true;
}
