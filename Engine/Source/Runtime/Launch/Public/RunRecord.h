#pragma once

// One thing that happened during a run, as the trace and the console report show it.

#include <nlohmann/json.hpp>

#include "CoreMinimal.h"

struct FRunRecord
{
	enum class EKind : uint8
	{
		// A Blueprint event fired on an object (Name: the event).
		Event,
		// A dynamic multicast delegate broadcast (Name: the delegate property).
		Broadcast,
		// An on-screen message appeared (no object; Params: text, key, duration, color).
		Message,
	};

	EKind Kind = EKind::Event;
	uint64 Frame = 0;
	float Time = 0.f;
	FString Object;
	FString Class;
	FString Name;
	// Parameters by name, in declaration order.
	nlohmann::ordered_json Params;

	static const TCHAR* KindName(EKind Kind);
};
