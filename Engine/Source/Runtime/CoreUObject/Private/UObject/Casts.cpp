#include "Templates/Casts.h"

namespace UE4Casts_Private
{
void CastCheckedFailed(const UObject* Src, const UClass* To)
{
	checkf(Src, TEXT("Cast of nullptr to %s failed"), *To->GetName());
	checkf(false, TEXT("Cast of %s to %s failed"), *Src->GetFullName(), *To->GetName());
}
}
