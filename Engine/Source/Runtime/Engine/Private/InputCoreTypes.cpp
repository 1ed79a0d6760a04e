#include "InputCoreTypes.h"

namespace
{
enum EKeyFlags : uint8
{
	KF_None = 0,
	KF_Modifier = 1 << 0,
	KF_Gamepad = 1 << 1,
	KF_MouseButton = 1 << 2,
	KF_FloatAxis = 1 << 3,
};

// Every key the engine knows, with what kind of control it is. EKeys' members and the lookup
// table below both come from this list.
// clang-format off
#define MOXU_INPUT_KEYS(Key) \
	Key(MouseX, KF_FloatAxis) \
	Key(MouseY, KF_FloatAxis) \
	Key(MouseWheelAxis, KF_FloatAxis) \
	Key(LeftMouseButton, KF_MouseButton) \
	Key(RightMouseButton, KF_MouseButton) \
	Key(MiddleMouseButton, KF_MouseButton) \
	Key(BackSpace, KF_None) \
	Key(Tab, KF_None) \
	Key(Enter, KF_None) \
	Key(Escape, KF_None) \
	Key(SpaceBar, KF_None) \
	Key(Left, KF_None) \
	Key(Up, KF_None) \
	Key(Right, KF_None) \
	Key(Down, KF_None) \
	Key(Zero, KF_None) \
	Key(One, KF_None) \
	Key(Two, KF_None) \
	Key(Three, KF_None) \
	Key(Four, KF_None) \
	Key(Five, KF_None) \
	Key(Six, KF_None) \
	Key(Seven, KF_None) \
	Key(Eight, KF_None) \
	Key(Nine, KF_None) \
	Key(A, KF_None) \
	Key(B, KF_None) \
	Key(C, KF_None) \
	Key(D, KF_None) \
	Key(E, KF_None) \
	Key(F, KF_None) \
	Key(G, KF_None) \
	Key(H, KF_None) \
	Key(I, KF_None) \
	Key(J, KF_None) \
	Key(K, KF_None) \
	Key(L, KF_None) \
	Key(M, KF_None) \
	Key(N, KF_None) \
	Key(O, KF_None) \
	Key(P, KF_None) \
	Key(Q, KF_None) \
	Key(R, KF_None) \
	Key(S, KF_None) \
	Key(T, KF_None) \
	Key(U, KF_None) \
	Key(V, KF_None) \
	Key(W, KF_None) \
	Key(X, KF_None) \
	Key(Y, KF_None) \
	Key(Z, KF_None) \
	Key(F1, KF_None) \
	Key(F2, KF_None) \
	Key(F3, KF_None) \
	Key(F4, KF_None) \
	Key(F5, KF_None) \
	Key(F6, KF_None) \
	Key(F7, KF_None) \
	Key(F8, KF_None) \
	Key(F9, KF_None) \
	Key(F10, KF_None) \
	Key(F11, KF_None) \
	Key(F12, KF_None) \
	Key(LeftShift, KF_Modifier) \
	Key(RightShift, KF_Modifier) \
	Key(LeftControl, KF_Modifier) \
	Key(RightControl, KF_Modifier) \
	Key(LeftAlt, KF_Modifier) \
	Key(RightAlt, KF_Modifier) \
	Key(LeftCommand, KF_Modifier) \
	Key(RightCommand, KF_Modifier) \
	Key(Gamepad_LeftX, KF_Gamepad | KF_FloatAxis) \
	Key(Gamepad_LeftY, KF_Gamepad | KF_FloatAxis) \
	Key(Gamepad_RightX, KF_Gamepad | KF_FloatAxis) \
	Key(Gamepad_RightY, KF_Gamepad | KF_FloatAxis) \
	Key(Gamepad_LeftTriggerAxis, KF_Gamepad | KF_FloatAxis) \
	Key(Gamepad_RightTriggerAxis, KF_Gamepad | KF_FloatAxis) \
	Key(Gamepad_LeftThumbstick, KF_Gamepad) \
	Key(Gamepad_RightThumbstick, KF_Gamepad) \
	Key(Gamepad_Special_Left, KF_Gamepad) \
	Key(Gamepad_Special_Right, KF_Gamepad) \
	Key(Gamepad_FaceButton_Bottom, KF_Gamepad) \
	Key(Gamepad_FaceButton_Right, KF_Gamepad) \
	Key(Gamepad_FaceButton_Left, KF_Gamepad) \
	Key(Gamepad_FaceButton_Top, KF_Gamepad) \
	Key(Gamepad_LeftShoulder, KF_Gamepad) \
	Key(Gamepad_RightShoulder, KF_Gamepad) \
	Key(Gamepad_LeftTrigger, KF_Gamepad) \
	Key(Gamepad_RightTrigger, KF_Gamepad) \
	Key(Gamepad_DPad_Up, KF_Gamepad) \
	Key(Gamepad_DPad_Down, KF_Gamepad) \
	Key(Gamepad_DPad_Right, KF_Gamepad) \
	Key(Gamepad_DPad_Left, KF_Gamepad)
// clang-format on

struct FKeyEntry
{
	const TCHAR* Name;
	uint8 Flags;
};

#define MOXU_KEY_ENTRY(Name, Flags) {TEXT(#Name), uint8(Flags)},
const FKeyEntry KeyEntries[] = {MOXU_INPUT_KEYS(MOXU_KEY_ENTRY)};
#undef MOXU_KEY_ENTRY

// Built on first use from the names above, so it does not depend on the order in which static
// FKeys of other files are made.
const TMap<FName, uint8>& GetKeyFlagsTable()
{
	static const TMap<FName, uint8> Table = []
	{
		TMap<FName, uint8> Result;
		for (const FKeyEntry& Entry : KeyEntries)
		{
			Result.Add(FName(Entry.Name), Entry.Flags);
		}
		return Result;
	}();
	return Table;
}

bool HasFlag(FName KeyName, uint8 Flag)
{
	const uint8* Flags = GetKeyFlagsTable().Find(KeyName);
	return Flags && (*Flags & Flag) != 0;
}
} // namespace

#define MOXU_DEFINE_KEY(Name, Flags) const FKey EKeys::Name(TEXT(#Name));
MOXU_INPUT_KEYS(MOXU_DEFINE_KEY)
#undef MOXU_DEFINE_KEY
const FKey EKeys::Invalid;

bool FKey::IsValid() const
{
	return GetKeyFlagsTable().Contains(KeyName);
}

bool FKey::IsModifierKey() const
{
	return HasFlag(KeyName, KF_Modifier);
}

bool FKey::IsGamepadKey() const
{
	return HasFlag(KeyName, KF_Gamepad);
}

bool FKey::IsMouseButton() const
{
	return HasFlag(KeyName, KF_MouseButton);
}

bool FKey::IsFloatAxis() const
{
	return HasFlag(KeyName, KF_FloatAxis);
}

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	OutKeys.Reset();
	for (const FKeyEntry& Entry : KeyEntries)
	{
		OutKeys.Add(FKey(Entry.Name));
	}
}
