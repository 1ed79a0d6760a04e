#include "EventRecorder.h"

#include "Engine/Engine.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/PropertyJson.h"
#include "UObject/UnrealType.h"

namespace
{
nlohmann::ordered_json ExportParameters(const UFunction* Signature, const void* Parms)
{
	nlohmann::ordered_json Parameters = nlohmann::ordered_json::object();
	if (!Signature || !Parms)
	{
		return Parameters;
	}
	for (const UProperty* Parameter : Signature->GetOwnProperties())
	{
		if (!Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Parameters[std::string(*Parameter->GetName())] =
			    FPropertyJson::ExportValue(Parameter, Parameter->ContainerPtrToValuePtr<void>(Parms));
		}
	}
	return Parameters;
}
}

FString FRecordedEvent::ToString() const
{
	if (Kind == EKind::ScreenMessage)
	{
		return Name;
	}
	FString Text = ObjectName + TEXT(".") + Name + TEXT("(");
	bool bFirst = true;
	for (const auto& [Key, Value] : Parameters.items())
	{
		Text += FString::Printf(TEXT("%s%s=%s"), bFirst ? TEXT("") : TEXT(", "), Key.c_str(), Value.dump().c_str());
		bFirst = false;
	}
	return Text + TEXT(")");
}

FEventRecorder::~FEventRecorder()
{
	Stop();
}

void FEventRecorder::Start()
{
	if (bRecording)
	{
		return;
	}
	bRecording = true;
	PreviousEventObserver = FCoreUObjectDelegates::OnProcessBlueprintEvent;
	PreviousBroadcastObserver = FCoreUObjectDelegates::OnMulticastDelegateBroadcast;
	FCoreUObjectDelegates::OnProcessBlueprintEvent = [this](UObject* Object, UFunction* Function, void* Parms)
	{
		RecordBlueprintEvent(Object, Function, Parms);
		if (PreviousEventObserver)
		{
			PreviousEventObserver(Object, Function, Parms);
		}
	};
	FCoreUObjectDelegates::OnMulticastDelegateBroadcast = [this](const FMulticastDelegateBroadcast& Broadcast)
	{
		RecordBroadcast(Broadcast);
		if (PreviousBroadcastObserver)
		{
			PreviousBroadcastObserver(Broadcast);
		}
	};
	if (GEngine)
	{
		MessageListener = GEngine->OnScreenMessages.AddListener([this](const FScreenMessageString& Message)
		                                                        { RecordMessage(Message); });
	}
}

void FEventRecorder::Stop()
{
	if (!bRecording)
	{
		return;
	}
	bRecording = false;
	FCoreUObjectDelegates::OnProcessBlueprintEvent = MoveTemp(PreviousEventObserver);
	FCoreUObjectDelegates::OnMulticastDelegateBroadcast = MoveTemp(PreviousBroadcastObserver);
	PreviousEventObserver = nullptr;
	PreviousBroadcastObserver = nullptr;
	if (GEngine && MessageListener != INDEX_NONE)
	{
		GEngine->OnScreenMessages.RemoveListener(MessageListener);
	}
	MessageListener = INDEX_NONE;
}

void FEventRecorder::RecordBlueprintEvent(UObject* Object, UFunction* Function, void* Parms)
{
	FRecordedEvent& Event = Events.Emplace_GetRef();
	Event.Kind = FRecordedEvent::EKind::BlueprintEvent;
	Event.Object = Object;
	Event.ObjectName = Object ? Object->GetName() : FString(TEXT("None"));
	Event.Name = Function ? Function->GetName() : FString(TEXT("None"));
	Event.Parameters = ExportParameters(Function, Parms);
	Event.Frame = GFrameCounter;
}

void FEventRecorder::RecordBroadcast(const FMulticastDelegateBroadcast& Broadcast)
{
	FRecordedEvent& Event = Events.Emplace_GetRef();
	Event.Kind = FRecordedEvent::EKind::DelegateBroadcast;
	Event.Object = Broadcast.Owner;
	Event.ObjectName = Broadcast.Owner ? Broadcast.Owner->GetName() : FString(TEXT("None"));
	Event.Name = Broadcast.Property ? Broadcast.Property->GetName() : FString(TEXT("None"));
	Event.Parameters = ExportParameters(Broadcast.Signature, Broadcast.Parms);
	Event.Frame = GFrameCounter;
}

void FEventRecorder::RecordMessage(const FScreenMessageString& Message)
{
	FRecordedEvent& Event = Events.Emplace_GetRef();
	Event.Kind = FRecordedEvent::EKind::ScreenMessage;
	Event.Name = Message.ScreenMessage;
	Event.Parameters["Key"] = Message.Key;
	Event.Parameters["TimeToDisplay"] = Message.TimeToDisplay;
	Event.Frame = GFrameCounter;
}

bool FEventRecorder::Matches(const FRecordedEvent& Event, const FString& Name, const UObject* Object) const
{
	if (!Name.IsEmpty() && Event.Name != Name)
	{
		return false;
	}
	return !Object || Event.Kind == FRecordedEvent::EKind::ScreenMessage || Event.Object.Get(true) == Object;
}

TArray<FString> FEventRecorder::GetNames(const UObject* Object) const
{
	TArray<FString> Names;
	for (const FRecordedEvent& Event : Events)
	{
		if (Matches(Event, FString(), Object))
		{
			Names.Add(Event.Name);
		}
	}
	return Names;
}

TArray<FString> FEventRecorder::Describe() const
{
	TArray<FString> Lines;
	for (const FRecordedEvent& Event : Events)
	{
		Lines.Add(Event.ToString());
	}
	return Lines;
}

int32 FEventRecorder::Count(const FString& Name, const UObject* Object) const
{
	return FindAll(Name, Object).Num();
}

const FRecordedEvent* FEventRecorder::FindFirst(const FString& Name, const UObject* Object) const
{
	for (const FRecordedEvent& Event : Events)
	{
		if (Matches(Event, Name, Object))
		{
			return &Event;
		}
	}
	return nullptr;
}

TArray<const FRecordedEvent*> FEventRecorder::FindAll(const FString& Name, const UObject* Object) const
{
	TArray<const FRecordedEvent*> Found;
	for (const FRecordedEvent& Event : Events)
	{
		if (Matches(Event, Name, Object))
		{
			Found.Add(&Event);
		}
	}
	return Found;
}
