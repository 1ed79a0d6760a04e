#include "UObject/UObjectArray.h"
#include "UObject/UObjectBase.h"

#include <new>

FUObjectArray GUObjectArray;

int32 FUObjectArray::AllocateUObjectIndex(UObjectBase* Object, FName Name)
{
	int32 Index;
	if (FirstFree != INDEX_NONE)
	{
		Index = FirstFree;
		FirstFree = IndexToObject(Index)->NextFree;
		--NumFree;
	}
	else
	{
		if (NumElements == NumChunks * NumElementsPerChunk)
		{
			checkf(NumChunks < MaxChunks, TEXT("The object array is full (%d objects)"), NumElements);
			FUObjectItem* Chunk = static_cast<FUObjectItem*>(
			    FMemory::Malloc(sizeof(FUObjectItem) * NumElementsPerChunk, alignof(FUObjectItem)));
			for (int32 Slot = 0; Slot < NumElementsPerChunk; ++Slot)
			{
				::new (&Chunk[Slot]) FUObjectItem();
			}
			Chunks[NumChunks++] = Chunk;
		}
		Index = NumElements++;
	}
	FUObjectItem* Item = IndexToObject(Index);
	Item->Object = Object;
	Item->Flags = EInternalObjectFlags::None;
	Item->Name = Name;
	Item->NextFree = INDEX_NONE;
	return Index;
}

void FUObjectArray::FreeUObjectIndex(int32 Index)
{
	FUObjectItem* Item = IndexToObject(Index);
	check(Item && Item->Object);
	Item->Object = nullptr;
	Item->Flags = EInternalObjectFlags::None;
	Item->Name = NAME_None;
	// Serial 0 means "never set" to weak pointers, so skip it on wrap-around.
	Item->SerialNumber = Item->SerialNumber == MAX_int32 ? 1 : Item->SerialNumber + 1;
	Item->NextFree = FirstFree;
	FirstFree = Index;
	++NumFree;
}

int32 FUObjectArray::ObjectToIndex(const UObjectBase* Object) const
{
	return int32(Object->GetUniqueID());
}

bool FUObjectArray::IsValid(const UObjectBase* Object) const
{
	const FUObjectItem* Item = IndexToObject(ObjectToIndex(Object));
	return Item && Item->Object == Object;
}
