#include "PhysicsEngine/BodyInstance.h"

#include "Engine/CollisionProfile.h"

// Spelled out rather than UCollisionProfile::CustomCollisionProfileName: bodies may be built while
// static names of other files are not yet made.
FBodyInstance::FBodyInstance()
    : CollisionProfileName(TEXT("Custom")), CollisionEnabled(ECollisionEnabled::QueryAndPhysics),
      ObjectType(ECC_WorldStatic), ResponseToChannels(ECR_Block), AppliedProfileName(TEXT("Custom"))
{
}

bool FBodyInstance::ApplyProfile(FName ProfileName)
{
	FCollisionResponseTemplate Template;
	if (!UCollisionProfile::Get()->GetProfileTemplate(ProfileName, Template))
	{
		return false;
	}
	CollisionProfileName = Template.Name;
	AppliedProfileName = Template.Name;
	CollisionEnabled = Template.CollisionEnabled;
	ObjectType = Template.ObjectType;
	ResponseToChannels = Template.ResponseToChannels;
	return true;
}
