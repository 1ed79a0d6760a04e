#pragma once

// Curve assets (UCurveFloat) in content files:
//
//   { "type": "CurveFloat",
//     "keys": [ { "time": 0, "value": 0 },
//               { "time": 0.5, "value": 1, "interpMode": "RCIM_Cubic" },
//               { "time": 1, "value": 0, "interpMode": "RCIM_Constant", "arriveTangent": -2, "leaveTangent": 0 } ] }
//
// interpMode (RCIM_Linear by default, RCIM_Constant, RCIM_Cubic) shapes the segment that starts at
// the key. Tangents are values per second; a key that gives none gets them computed from its
// neighbours (tangentMode RCTM_Auto), a key that gives them keeps them (RCTM_User, or RCTM_Break
// when they differ). tangentMode may be given too.

#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"
#include "Content/ContentLocation.h"
#include "Curves/RichCurve.h"

struct ENGINE_API FCurveAssetReader
{
	// Root is the whole file. OutCurve is only written on success.
	static bool Read(const nlohmann::ordered_json& Root, const FContentLocation& Location, FRichCurve& OutCurve,
	                 FString& OutError);
};
