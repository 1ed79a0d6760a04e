#include "ReflectionTestBase.h"

int32 UReflectionTestBase::WhoAnswers_Implementation()
{
	return 1;
}
