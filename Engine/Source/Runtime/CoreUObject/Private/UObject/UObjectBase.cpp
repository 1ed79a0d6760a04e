#include "UObject/UObjectBase.h"

#include "UObject/Class.h"

UObjectBase::~UObjectBase() {}

FName UObjectBase::GetFName() const
{
	return GetObjectItem()->Name;
}

bool UObjectBase::IsValidLowLevel() const
{
	return GUObjectArray.IsValid(this) && ClassPrivate != nullptr;
}
