#include "UObject/Class.h"

#include "UObject/Class.h"

UClass* UField::GetOwnerClass() const
{
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA<UClass>())
		{
			return static_cast<UClass*>(const_cast<UObject*>(Object));
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Object = this; Object; Object = Object->GetOuter())
	{
		if (Object->IsA<UStruct>())
		{
			return static_cast<UStruct*>(const_cast<UObject*>(Object));
		}
	}
	return nullptr;
}
