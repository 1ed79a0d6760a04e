#include "Engine/CollisionProfile.h"

#include "UObject/UObjectGlobals.h"

const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));
const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::Vehicle_ProfileName(TEXT("Vehicle"));

namespace
{
struct FResponseOverride
{
	ECollisionChannel Channel;
	ECollisionResponse Response;
};

FCollisionResponseTemplate MakeProfile(const TCHAR* Name, ECollisionEnabled Enabled, ECollisionChannel ObjectType,
                                       ECollisionResponse AllChannels,
                                       std::initializer_list<FResponseOverride> Overrides = {})
{
	FCollisionResponseTemplate Template;
	Template.Name = FName(Name);
	Template.CollisionEnabled = Enabled;
	Template.ObjectType = ObjectType;
	Template.ResponseToChannels.SetAllChannels(AllChannels);
	for (const FResponseOverride& Override : Overrides)
	{
		Template.ResponseToChannels.SetResponse(Override.Channel, Override.Response);
	}
	return Template;
}

// The engine's stock presets.
const TArray<FCollisionResponseTemplate>& GetProfiles()
{
	using ECE = ECollisionEnabled;
	static const TArray<FCollisionResponseTemplate> Profiles = {
	    MakeProfile(TEXT("NoCollision"), ECE::NoCollision, ECC_WorldStatic, ECR_Ignore),
	    MakeProfile(TEXT("BlockAll"), ECE::QueryAndPhysics, ECC_WorldStatic, ECR_Block),
	    MakeProfile(TEXT("OverlapAll"), ECE::QueryOnly, ECC_WorldStatic, ECR_Overlap),
	    MakeProfile(TEXT("BlockAllDynamic"), ECE::QueryAndPhysics, ECC_WorldDynamic, ECR_Block),
	    MakeProfile(TEXT("OverlapAllDynamic"), ECE::QueryOnly, ECC_WorldDynamic, ECR_Overlap),
	    MakeProfile(TEXT("IgnoreOnlyPawn"), ECE::QueryOnly, ECC_WorldDynamic, ECR_Block,
	                {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}}),
	    MakeProfile(TEXT("OverlapOnlyPawn"), ECE::QueryOnly, ECC_WorldDynamic, ECR_Ignore,
	                {{ECC_Pawn, ECR_Overlap}, {ECC_Vehicle, ECR_Overlap}, {ECC_Camera, ECR_Overlap}}),
	    MakeProfile(TEXT("Pawn"), ECE::QueryAndPhysics, ECC_Pawn, ECR_Block, {{ECC_Visibility, ECR_Ignore}}),
	    MakeProfile(TEXT("Spectator"), ECE::QueryOnly, ECC_Pawn, ECR_Ignore, {{ECC_WorldStatic, ECR_Block}}),
	    MakeProfile(TEXT("CharacterMesh"), ECE::QueryOnly, ECC_Pawn, ECR_Block,
	                {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}}),
	    MakeProfile(TEXT("PhysicsActor"), ECE::QueryAndPhysics, ECC_PhysicsBody, ECR_Block),
	    MakeProfile(TEXT("Trigger"), ECE::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Ignore}}),
	    MakeProfile(TEXT("Vehicle"), ECE::QueryAndPhysics, ECC_Vehicle, ECR_Block),
	};
	return Profiles;
}
} // namespace

UCollisionProfile* UCollisionProfile::Get()
{
	return GetMutableDefault<UCollisionProfile>();
}

bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const
{
	for (const FCollisionResponseTemplate& Template : GetProfiles())
	{
		if (Template.Name == ProfileName)
		{
			OutTemplate = Template;
			return true;
		}
	}
	return false;
}
