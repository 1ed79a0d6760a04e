#pragma once

// Timers: calls made after a delay of game time, once or repeatedly.
//
//   FTimerManager& Timers = GetWorldTimerManager();
//   Timers.SetTimer(StunTimerHandle, this, &AMyCharacter::UnStun, 0.3f);           // once, in 0.3 s
//   Timers.SetTimer(PulseHandle, this, &AMyActor::Pulse, 1.f, true, 0.f);           // now, then every 1 s
//   Timers.SetTimer(Handle, [this]() { ... }, 2.f, false);                          // any callable
//   Timers.ClearTimer(StunTimerHandle);                                             // handle goes invalid
//
// Setting a timer on a handle whose timer is still pending replaces it: the old callback never
// runs. A timer bound to an object is dropped, uncalled, once that object is gone or pending kill.
//
// A handle names its timer by slot and generation, so a handle kept after its timer finished (or
// was cleared) is recognised as stale, even when the slot serves a newer timer.
//
// Time is game time: the timer manager's Tick receives the world's dilated delta. A timer set
// while a frame runs, before the timers of that frame have ticked, starts counting from the end of
// that frame's timer tick, so its delay counts from the game time of the frame that set it; a
// timer set later in the frame counts from the time already reached. It fires in the first tick
// at which its delay has fully elapsed.

#include <type_traits>

#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;

struct ENGINE_API FTimerHandle
{
	FTimerHandle() = default;

	// Set by the timer manager; a valid handle may still be stale (its timer gone).
	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	FString ToString() const;

	friend uint32 GetTypeHash(const FTimerHandle& InHandle)
	{
		return uint32(InHandle.Handle) ^ uint32(InHandle.Handle >> 32);
	}

private:
	friend class FTimerManager;

	static constexpr uint32 IndexBits = 24;
	static constexpr int32 MaxIndex = int32(1u << IndexBits);

	void SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber)
	{
		Handle = (SerialNumber << IndexBits) | uint64(Index);
	}
	int32 GetIndex() const { return int32(Handle & uint64(MaxIndex - 1)); }
	uint64 GetSerialNumber() const { return Handle >> IndexBits; }

	uint64 Handle = 0;
};

class ENGINE_API FTimerManager
{
public:
	FTimerManager() = default;
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Calls InObj's method after InFirstDelay seconds (InRate when InFirstDelay is negative), then,
	// when InbLoop, every InRate seconds. A rate of 0 or less only clears the handle's timer.
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj,
	              std::type_identity_t<void (UserClass::*)()> InTimerMethod, float InRate, bool InbLoop = false,
	              float InFirstDelay = -1.f)
	{
		static_assert(std::is_base_of_v<UObject, UserClass>, "Timers bind methods of UObjects");
		InternalSetTimer(
		    InOutHandle, InObj, [InObj, InTimerMethod]() { (InObj->*InTimerMethod)(); }, InRate, InbLoop, InFirstDelay);
	}
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj,
	              std::type_identity_t<void (UserClass::*)() const> InTimerMethod, float InRate, bool InbLoop = false,
	              float InFirstDelay = -1.f)
	{
		static_assert(std::is_base_of_v<UObject, UserClass>, "Timers bind methods of UObjects");
		InternalSetTimer(
		    InOutHandle, InObj, [InObj, InTimerMethod]() { (InObj->*InTimerMethod)(); }, InRate, InbLoop, InFirstDelay);
	}

	// A callable bound to no object: it runs whatever else has gone.
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop,
	              float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, nullptr, MoveTemp(Callback), InRate, InbLoop, InFirstDelay);
	}

	// Removes the handle's timer (its callback will not run) and invalidates the handle.
	void ClearTimer(FTimerHandle& InHandle);
	void ClearAllTimersForObject(const UObject* Object);

	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	// The handle's timer exists and is not paused.
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	// Set during this frame and not yet counting (see the top of this file).
	bool IsTimerPending(FTimerHandle InHandle) const;
	bool TimerExists(FTimerHandle InHandle) const;

	// -1 for a handle without a timer.
	float GetTimerRate(FTimerHandle InHandle) const;
	float GetTimerElapsed(FTimerHandle InHandle) const;
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// Fires the timers that are due, earliest expiry first (ties in the order they were set). A
	// looping timer overdue by several rates makes up for all of them in this tick, one call per
	// rate elapsed. Timers set by callbacks start counting after this tick. Runs once per frame.
	void Tick(float DeltaTime);

	bool HasBeenTickedThisFrame() const;
	// Timers that exist (pending, active, paused or running), for diagnostics.
	int32 GetNumTimers() const { return NumTimers; }

private:
	enum class ETimerStatus : uint8
	{
		Free,
		// Set this frame before the tick; ExpireTime holds the delay left.
		Pending,
		Active,
		// ExpireTime holds the delay left.
		Paused,
		Executing
	};

	struct FTimerData
	{
		TFunction<void()> Callback;
		TWeakObjectPtr<UObject> Object;
		// For identity only: never dereferenced.
		const UObject* ObjectKey = nullptr;
		bool bRequiresObject = false;
		bool bLoop = false;
		ETimerStatus Status = ETimerStatus::Free;
		float Rate = 0.f;
		double ExpireTime = 0.0;
		// The serial of this slot's current occupant.
		uint64 SerialNumber = 0;
		// Which heap entry is current for this timer.
		uint64 HeapSequence = 0;
	};

	struct FHeapEntry
	{
		double ExpireTime;
		uint64 Sequence;
		FTimerHandle Handle;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, UObject* Object, TFunction<void()>&& Callback, float InRate,
	                      bool InbLoop, float InFirstDelay);
	// The live timer of a handle: null for stale handles and for timers whose object is gone.
	FTimerData* FindTimer(FTimerHandle InHandle);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	// As FindTimer, whether or not the timer's object lives.
	FTimerData* FindTimerSlot(FTimerHandle InHandle);
	const FTimerData* FindTimerSlot(FTimerHandle InHandle) const;
	bool IsObjectAlive(const FTimerData& Data) const;
	FTimerHandle AddTimer(FTimerData&& Data);
	void RemoveTimer(FTimerHandle InHandle);
	void PushActive(FTimerHandle InHandle, FTimerData& Data);
	void ActivatePendingTimers();

	TArray<FTimerData> Timers;
	TArray<int32> FreeSlots;
	// A binary min-heap by expiry, then by sequence; entries of cleared or re-pushed timers stay
	// until they reach the top and are skipped there.
	TArray<FHeapEntry> ActiveTimerHeap;
	TArray<FTimerHandle> PendingTimers;
	FTimerHandle CurrentlyExecutingTimer;
	double InternalTime = 0.0;
	uint64 NextHeapSequence = 1;
	uint64 LastTickedFrame = ~uint64(0);
	int32 NumTimers = 0;
};
