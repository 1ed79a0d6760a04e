#include "Launch.h"

int main(int ArgC, char* ArgV[])
{
	return GuardedMain(ArgC, ArgV);
}
