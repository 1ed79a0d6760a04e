#include "RunRecorder.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/PropertyJson.h"
#include "UObject/UnrealType.h"

using json = nlohmann::ordered_json;

FRunRecorder::~FRunRecorder()
{
	Stop();
}

void FRunRecorder::AddListener(FListener Listener)
{
	Listeners.Add(MoveTemp(Listener));
}

void FRunRecorder::Start(const UWorld* InWorld)
{
	check(!bStarted);
	World = InWorld;
	bStarted = true;
	// Observers that were set before (a test's recorder) keep hearing everything.
	PreviousEventObserver = FCoreUObjectDelegates::OnProcessBlueprintEvent;
	PreviousBroadcastObserver = FCoreUObjectDelegates::OnMulticastDelegateBroadcast;
	FCoreUObjectDelegates::OnProcessBlueprintEvent = [this](UObject* Object, UFunction* Function, void* Parms)
	{
		if (PreviousEventObserver)
		{
			PreviousEventObserver(Object, Function, Parms);
		}
		FRunRecord Record;
		Record.Kind = FRunRecord::EKind::Event;
		Record.Object = Object->GetName();
		Record.Class = Object->GetClass()->GetName();
		Record.Name = Function->GetName();
		Record.Params = ExportParms(Function, Parms);
		Emit(Record);
	};
	FCoreUObjectDelegates::OnMulticastDelegateBroadcast = [this](const FMulticastDelegateBroadcast& Broadcast)
	{
		if (PreviousBroadcastObserver)
		{
			PreviousBroadcastObserver(Broadcast);
		}
		FRunRecord Record;
		Record.Kind = FRunRecord::EKind::Broadcast;
		if (Broadcast.Owner)
		{
			Record.Object = Broadcast.Owner->GetName();
			Record.Class = Broadcast.Owner->GetClass()->GetName();
		}
		Record.Name = Broadcast.Property ? Broadcast.Property->GetName() : FString();
		Record.Params = Broadcast.Signature ? ExportParms(Broadcast.Signature, Broadcast.Parms) : json::object();
		Emit(Record);
	};
	if (GEngine)
	{
		MessageListenerHandle = GEngine->OnScreenMessages.AddListener(
		    [this](const FScreenMessageString& Message)
		    {
			    FRunRecord Record;
			    Record.Kind = FRunRecord::EKind::Message;
			    Record.Params = json::object();
			    Record.Params["text"] = Message.ScreenMessage.ToStdString();
			    Record.Params["key"] = Message.Key;
			    Record.Params["duration"] = Message.TimeToDisplay;
			    Record.Params["color"] = Message.DisplayColor.ToString().ToStdString();
			    Emit(Record);
		    });
	}
}

void FRunRecorder::Stop()
{
	if (!bStarted)
	{
		return;
	}
	FCoreUObjectDelegates::OnProcessBlueprintEvent = MoveTemp(PreviousEventObserver);
	FCoreUObjectDelegates::OnMulticastDelegateBroadcast = MoveTemp(PreviousBroadcastObserver);
	PreviousEventObserver = nullptr;
	PreviousBroadcastObserver = nullptr;
	if (GEngine && MessageListenerHandle != INDEX_NONE)
	{
		GEngine->OnScreenMessages.RemoveListener(MessageListenerHandle);
	}
	MessageListenerHandle = INDEX_NONE;
	bStarted = false;
}

json FRunRecorder::ExportParms(const UFunction* Function, const void* Parms)
{
	json Result = json::object();
	for (TFieldIterator<UProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Result[It->GetName().ToStdString()] =
			    FPropertyJson::ExportValue(*It, It->ContainerPtrToValuePtr<void>(Parms));
		}
	}
	return Result;
}

void FRunRecorder::Emit(FRunRecord& Record) const
{
	Record.Frame = GFrameCounter;
	Record.Time = World ? World->GetTimeSeconds() : 0.f;
	for (const FListener& Listener : Listeners)
	{
		Listener(Record);
	}
}
