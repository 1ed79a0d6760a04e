#pragma once

// Records, in order, what content could observe: Blueprint events fired through ProcessEvent,
// broadcasts of dynamic multicast delegates, and on-screen messages as they appear.
//
//   FEventRecorder Recorder;
//   Recorder.Start();
//   ... step the world ...
//   EXPECT_EQ(Recorder.GetNames(Character), (TArray<FString>{TEXT("OnGotPunchedEvent"), TEXT("Ouch!")}));
//   const FRecordedEvent* Stun = Recorder.FindFirst(TEXT("OnStunned"));
//   EXPECT_FLOAT_EQ(Stun->Parameters["Duration"].get<float>(), 1.f);
//
// Parameters are those the event or broadcast received, by name, as JSON values (objects and
// classes by name, see UObject/PropertyJson.h). One recorder records at a time; an observer that
// was installed before Start keeps being called.

#include <nlohmann/json.hpp>

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;
struct FMulticastDelegateBroadcast;
struct FScreenMessageString;
class UFunction;

struct FRecordedEvent
{
	enum class EKind : uint8
	{
		BlueprintEvent,
		DelegateBroadcast,
		ScreenMessage
	};

	EKind Kind = EKind::BlueprintEvent;
	// The object the event fired on, or the owner of the delegate; none for a message.
	TWeakObjectPtr<UObject> Object;
	FString ObjectName;
	// The event, the delegate property, or the message's text.
	FString Name;
	nlohmann::ordered_json Parameters = nlohmann::ordered_json::object();
	uint64 Frame = 0;

	// "Object.Name(Param=Value, ...)", or the message text.
	FString ToString() const;
};

class FEventRecorder
{
public:
	FEventRecorder() = default;
	~FEventRecorder();
	FEventRecorder(const FEventRecorder&) = delete;
	FEventRecorder& operator=(const FEventRecorder&) = delete;

	void Start();
	void Stop();
	bool IsRecording() const { return bRecording; }
	void Clear() { Events.Reset(); }

	const TArray<FRecordedEvent>& GetEvents() const { return Events; }
	// The names of what was recorded, in order; only for Object when given (messages are always
	// included then, as they belong to no object).
	TArray<FString> GetNames(const UObject* Object = nullptr) const;
	// ToString of each record, in order.
	TArray<FString> Describe() const;
	int32 Count(const FString& Name, const UObject* Object = nullptr) const;
	const FRecordedEvent* FindFirst(const FString& Name, const UObject* Object = nullptr) const;
	TArray<const FRecordedEvent*> FindAll(const FString& Name, const UObject* Object = nullptr) const;

private:
	void RecordBlueprintEvent(UObject* Object, UFunction* Function, void* Parms);
	void RecordBroadcast(const FMulticastDelegateBroadcast& Broadcast);
	void RecordMessage(const FScreenMessageString& Message);
	bool Matches(const FRecordedEvent& Event, const FString& Name, const UObject* Object) const;

	TArray<FRecordedEvent> Events;
	TFunction<void(UObject*, UFunction*, void*)> PreviousEventObserver;
	TFunction<void(const FMulticastDelegateBroadcast&)> PreviousBroadcastObserver;
	int32 MessageListener = INDEX_NONE;
	bool bRecording = false;
};
