#include "MOXUTestSupport.h"
TEST(ZZProbe, Sizes)
{
	printf("UObject %zu AActor %zu APawn %zu ACharacter %zu AMOXU %zu UActorComponent %zu USceneComponent %zu\n", sizeof(UObject), sizeof(AActor), sizeof(APawn), sizeof(ACharacter), sizeof(AMOXUCharacter), sizeof(UActorComponent), sizeof(USceneComponent));
}
