#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"

void FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object)
	{
		ObjectIndex = int32(Object->GetUniqueID());
		ObjectSerialNumber = GUObjectArray.IndexToObject(ObjectIndex)->SerialNumber;
	}
	else
	{
		Reset();
	}
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	if (!Item || Item->SerialNumber != ObjectSerialNumber || !Item->Object)
	{
		return nullptr;
	}
	if (!bEvenIfPendingKill && Item->IsPendingKill())
	{
		return nullptr;
	}
	return static_cast<UObject*>(Item->Object);
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
	return ObjectSerialNumber != 0 && Get(!bIncludingIfPendingKill) == nullptr;
}
