#include "ReflectionTestOwner.h"

#include "ReflectionTestPart.h"

const FName UReflectionTestOwner::PartName(TEXT("Part"));
const FName UReflectionTestOwner::ExtraName(TEXT("Extra"));

UReflectionTestOwner::UReflectionTestOwner(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	Part = CreateDefaultSubobject<UReflectionTestPart>(PartName);
	Extra = ObjectInitializer.CreateOptionalDefaultSubobject<UReflectionTestPart>(this, ExtraName);
}
