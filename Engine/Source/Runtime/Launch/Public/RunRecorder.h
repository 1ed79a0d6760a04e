#pragma once

// Turns the engine's observer hooks (Blueprint events, delegate broadcasts, on-screen messages)
// into run records for the listeners of a headless run. Observers already set keep being called.
//
//   FRunRecorder Recorder;
//   Recorder.AddListener([&](const FRunRecord& Record) { Trace.Write(Record); });
//   Recorder.Start(World);
//   ... run frames ...
//   Recorder.Stop();

#include "CoreMinimal.h"
#include "RunRecord.h"

class UWorld;
class UFunction;
class UObject;
struct FMulticastDelegateBroadcast;

class LAUNCH_API FRunRecorder
{
public:
	using FListener = TFunction<void(const FRunRecord&)>;

	~FRunRecorder();

	void AddListener(FListener Listener);
	// Records are stamped with the world's frame and time.
	void Start(const UWorld* InWorld);
	void Stop();

	// Parameters of a function's record by name (the return value left out).
	static nlohmann::ordered_json ExportParms(const UFunction* Function, const void* Parms);

private:
	void Emit(FRunRecord& Record) const;

	const UWorld* World = nullptr;
	TArray<FListener> Listeners;
	TFunction<void(UObject*, UFunction*, void*)> PreviousEventObserver;
	TFunction<void(const FMulticastDelegateBroadcast&)> PreviousBroadcastObserver;
	int32 MessageListenerHandle = INDEX_NONE;
	bool bStarted = false;
};
