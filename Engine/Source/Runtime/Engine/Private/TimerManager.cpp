#include "TimerManager.h"

#include <algorithm>

#include "Engine/Engine.h"
#include "UObject/Object.h"

namespace
{
struct FHeapOrder
{
	// std heaps keep the largest on top: "later" sorts lower.
	template <typename EntryType>
	bool operator()(const EntryType& A, const EntryType& B) const
	{
		return A.ExpireTime != B.ExpireTime ? A.ExpireTime > B.ExpireTime : A.Sequence > B.Sequence;
	}
};
}

FString FTimerHandle::ToString() const
{
	return FString::Printf(TEXT("%llu"), (unsigned long long)Handle);
}

bool FTimerManager::HasBeenTickedThisFrame() const
{
	return LastTickedFrame == GFrameCounter;
}

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, UObject* Object, TFunction<void()>&& Callback,
                                     float InRate, bool InbLoop, float InFirstDelay)
{
	if (FindTimerSlot(InOutHandle))
	{
		RemoveTimer(InOutHandle);
	}
	InOutHandle.Invalidate();
	if (!(InRate > 0.f))
	{
		return;
	}

	FTimerData Data;
	Data.Callback = MoveTemp(Callback);
	Data.Object = Object;
	Data.ObjectKey = Object;
	Data.bRequiresObject = Object != nullptr;
	Data.bLoop = InbLoop;
	Data.Rate = InRate;
	const double FirstDelay = InFirstDelay >= 0.f ? InFirstDelay : InRate;
	if (HasBeenTickedThisFrame())
	{
		Data.ExpireTime = InternalTime + FirstDelay;
		InOutHandle = AddTimer(MoveTemp(Data));
		PushActive(InOutHandle, *FindTimerSlot(InOutHandle));
	}
	else
	{
		Data.ExpireTime = FirstDelay;
		Data.Status = ETimerStatus::Pending;
		InOutHandle = AddTimer(MoveTemp(Data));
		PendingTimers.Add(InOutHandle);
	}
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	if (FindTimerSlot(InHandle))
	{
		RemoveTimer(InHandle);
	}
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const UObject* Object)
{
	if (!Object)
	{
		return;
	}
	for (int32 Index = 0; Index < Timers.Num(); ++Index)
	{
		FTimerData& Data = Timers[Index];
		if (Data.Status != ETimerStatus::Free && Data.ObjectKey == Object)
		{
			FTimerHandle Handle;
			Handle.SetIndexAndSerialNumber(Index, Data.SerialNumber);
			RemoveTimer(Handle);
		}
	}
}

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (!Data || Data->Status == ETimerStatus::Paused)
	{
		return;
	}
	switch (Data->Status)
	{
		case ETimerStatus::Active:
			Data->ExpireTime -= InternalTime;
			break;
		case ETimerStatus::Executing:
			// Pausing from its own callback: it resumes with a full period (it repeats only if looping).
			if (!Data->bLoop)
			{
				RemoveTimer(InHandle);
				return;
			}
			Data->ExpireTime = Data->Rate;
			CurrentlyExecutingTimer.Invalidate();
			break;
		default:
			// Pending: ExpireTime already holds the delay left.
			break;
	}
	Data->Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (!Data || Data->Status != ETimerStatus::Paused)
	{
		return;
	}
	if (HasBeenTickedThisFrame())
	{
		Data->ExpireTime += InternalTime;
		PushActive(InHandle, *Data);
	}
	else
	{
		Data->Status = ETimerStatus::Pending;
		PendingTimers.Add(InHandle);
	}
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data && Data->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data && Data->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data && Data->Status == ETimerStatus::Pending;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data ? Data->Rate : -1.f;
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	if (!Data)
	{
		return -1.f;
	}
	switch (Data->Status)
	{
		case ETimerStatus::Active:
			return float(Data->ExpireTime - InternalTime);
		case ETimerStatus::Executing:
			return 0.f;
		default:
			return float(Data->ExpireTime);
	}
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	if (!Data)
	{
		return -1.f;
	}
	return Data->Status == ETimerStatus::Executing ? Data->Rate : Data->Rate - GetTimerRemaining(InHandle);
}

void FTimerManager::Tick(float DeltaTime)
{
	if (HasBeenTickedThisFrame())
	{
		return;
	}
	InternalTime += DeltaTime;

	while (ActiveTimerHeap.Num() > 0)
	{
		const FHeapEntry Top = ActiveTimerHeap[0];
		FTimerData* Data = FindTimerSlot(Top.Handle);
		if (!Data || Data->Status != ETimerStatus::Active || Data->HeapSequence != Top.Sequence)
		{
			std::pop_heap(ActiveTimerHeap.GetData(), ActiveTimerHeap.GetData() + ActiveTimerHeap.Num(), FHeapOrder());
			ActiveTimerHeap.Pop();
			continue;
		}
		if (InternalTime < Data->ExpireTime)
		{
			break;
		}
		std::pop_heap(ActiveTimerHeap.GetData(), ActiveTimerHeap.GetData() + ActiveTimerHeap.Num(), FHeapOrder());
		ActiveTimerHeap.Pop();
		if (!IsObjectAlive(*Data))
		{
			RemoveTimer(Top.Handle);
			continue;
		}

		const int32 CallCount = Data->bLoop ? int32((InternalTime - Data->ExpireTime) / Data->Rate) + 1 : 1;
		Data->Status = ETimerStatus::Executing;
		CurrentlyExecutingTimer = Top.Handle;
		// The slot may move while the callback runs (it may set timers): run a local copy.
		TFunction<void()> Callback = MoveTemp(Data->Callback);
		for (int32 Call = 0; Call < CallCount; ++Call)
		{
			Callback();
			Data = FindTimerSlot(Top.Handle);
			if (!Data || Data->Status != ETimerStatus::Executing || !IsObjectAlive(*Data))
			{
				break;
			}
		}

		Data = FindTimerSlot(Top.Handle);
		if (Data)
		{
			if (Data->Status == ETimerStatus::Executing)
			{
				if (Data->bLoop && IsObjectAlive(*Data))
				{
					Data->Callback = MoveTemp(Callback);
					Data->ExpireTime += double(CallCount) * Data->Rate;
					PushActive(Top.Handle, *Data);
				}
				else
				{
					RemoveTimer(Top.Handle);
				}
			}
			else if (Data->Status == ETimerStatus::Paused)
			{
				// Paused by its own callback: keep it for UnPauseTimer.
				Data->Callback = MoveTemp(Callback);
			}
		}
		CurrentlyExecutingTimer.Invalidate();
	}

	LastTickedFrame = GFrameCounter;
	ActivatePendingTimers();
}

void FTimerManager::ActivatePendingTimers()
{
	const TArray<FTimerHandle> Pending = MoveTemp(PendingTimers);
	PendingTimers.Reset();
	for (const FTimerHandle& Handle : Pending)
	{
		FTimerData* Data = FindTimerSlot(Handle);
		if (Data && Data->Status == ETimerStatus::Pending)
		{
			Data->ExpireTime += InternalTime;
			PushActive(Handle, *Data);
		}
	}
}

FTimerManager::FTimerData* FTimerManager::FindTimerSlot(FTimerHandle InHandle)
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const int32 Index = InHandle.GetIndex();
	if (Index >= Timers.Num())
	{
		return nullptr;
	}
	FTimerData& Data = Timers[Index];
	if (Data.Status == ETimerStatus::Free || Data.SerialNumber != InHandle.GetSerialNumber())
	{
		return nullptr;
	}
	return &Data;
}

const FTimerManager::FTimerData* FTimerManager::FindTimerSlot(FTimerHandle InHandle) const
{
	return const_cast<FTimerManager*>(this)->FindTimerSlot(InHandle);
}

FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimerSlot(InHandle);
	return Data && IsObjectAlive(*Data) ? Data : nullptr;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	return const_cast<FTimerManager*>(this)->FindTimer(InHandle);
}

bool FTimerManager::IsObjectAlive(const FTimerData& Data) const
{
	return !Data.bRequiresObject || Data.Object.IsValid();
}

FTimerHandle FTimerManager::AddTimer(FTimerData&& Data)
{
	int32 Index;
	if (FreeSlots.Num() > 0)
	{
		Index = FreeSlots.Pop();
	}
	else
	{
		checkf(Timers.Num() < FTimerHandle::MaxIndex, TEXT("Too many timers"));
		Index = Timers.Emplace();
	}
	FTimerData& Slot = Timers[Index];
	const uint64 SerialNumber = Slot.SerialNumber + 1;
	if (Data.Status == ETimerStatus::Free)
	{
		Data.Status = ETimerStatus::Active;
	}
	Slot = MoveTemp(Data);
	Slot.SerialNumber = SerialNumber;
	++NumTimers;

	FTimerHandle Handle;
	Handle.SetIndexAndSerialNumber(Index, SerialNumber);
	return Handle;
}

void FTimerManager::RemoveTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimerSlot(InHandle);
	check(Data);
	if (CurrentlyExecutingTimer == InHandle)
	{
		CurrentlyExecutingTimer.Invalidate();
	}
	// The serial stays, so the handle reads stale until the slot's next occupant moves it on.
	const uint64 SerialNumber = Data->SerialNumber;
	*Data = FTimerData();
	Data->SerialNumber = SerialNumber;
	FreeSlots.Add(InHandle.GetIndex());
	--NumTimers;
}

void FTimerManager::PushActive(FTimerHandle InHandle, FTimerData& Data)
{
	Data.Status = ETimerStatus::Active;
	Data.HeapSequence = NextHeapSequence++;
	ActiveTimerHeap.Add({Data.ExpireTime, Data.HeapSequence, InHandle});
	std::push_heap(ActiveTimerHeap.GetData(), ActiveTimerHeap.GetData() + ActiveTimerHeap.Num(), FHeapOrder());
}
