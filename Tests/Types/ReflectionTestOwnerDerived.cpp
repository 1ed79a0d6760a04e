#include "ReflectionTestOwnerDerived.h"

#include "ReflectionTestSpecialPart.h"

UReflectionTestOwnerDerived::UReflectionTestOwnerDerived(const FObjectInitializer& ObjectInitializer)
    : Super(
          ObjectInitializer.SetDefaultSubobjectClass<UReflectionTestSpecialPart>(PartName).DoNotCreateDefaultSubobject(
              ExtraName))
{
}
