#include "UObject/Class.h"

#include "UObject/UnrealType.h"

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddCppProperty(UProperty* Property)
{
	check(Property);
	OwnProperties.Add(Property);
}

UProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<UProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}
