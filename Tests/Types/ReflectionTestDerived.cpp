#include "ReflectionTestDerived.h"

int32 UReflectionTestDerived::WhoAnswers_Implementation()
{
	return 2;
}
