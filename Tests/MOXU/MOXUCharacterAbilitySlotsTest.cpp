#include "MOXUTestSupport.h"

#include "CollisionTestActor.h"
#include "UObject/BlueprintAccess.h"
#include "UObject/ContentParms.h"

namespace
{
class MOXUCharacterAbilitySlotsTest : public FMOXUTest
{
protected:
	AMOXUCharacter* Hero = nullptr;

	void SetUp() override
	{
		FMOXUTest::SetUp();
		SpawnFloor();
		Hero = SpawnFighter(TEXT("Hero"), FVector(0.f, 0.f, FighterZ));
		ASSERT_NE(Hero, nullptr);
	}

	// An ability of content that answers to action slot SlotNo.
	UClass* MakeAbilityClass(const TCHAR* Name, int32 SlotNo)
	{
		FContentClassBuilder Builder = MakeBuilder(Name, UBaseAbilityComponent::StaticClass());
		EXPECT_TRUE(Builder.SetDefault(TEXT("AbilitySlotNo"), SlotNo)) << *Builder.GetLastError();
		return Register(Builder);
	}

	UBaseAbilityComponent* Pickup(UClass* AbilityClass)
	{
		const int32 Before = Hero->CarriedAbilities.Num();
		Hero->PickupAbility(AbilityClass);
		return Hero->CarriedAbilities.Num() > Before ? Hero->CarriedAbilities.Last() : nullptr;
	}

	UBaseAbilityComponent* InSlot(int32 SlotNo) const
	{
		UBaseAbilityComponent* const* Found = Hero->CarriedAbilitiesMap.Find(SlotNo);
		return Found ? *Found : nullptr;
	}

	int32& MaxAbilities() { return Field<int32>(Hero, TEXT("MaxAbilitiesNum")); }
};

TEST_F(MOXUCharacterAbilitySlotsTest, SlotKeysPressAndReleaseTheirAbility)
{
	const FKey Keys[] = {EKeys::F1, EKeys::F2, EKeys::F3, EKeys::F4};
	TArray<UBaseAbilityComponent*> Abilities;
	for (int32 SlotNo = 1; SlotNo <= 4; ++SlotNo)
	{
		UClass* AbilityClass = MakeAbilityClass(*FString::Printf(TEXT("BP_Slot%d"), SlotNo), SlotNo);
		ASSERT_NE(AbilityClass, nullptr);
		Abilities.Add(Pickup(AbilityClass));
		ASSERT_NE(Abilities.Last(), nullptr);
		EXPECT_EQ(Abilities.Last()->GetClass(), AbilityClass);
		EXPECT_EQ(Abilities.Last()->GetOwner(), Hero);
		EXPECT_EQ(InSlot(SlotNo), Abilities.Last());
	}
	PlayAs(Hero);

	for (int32 Index = 0; Index < 4; ++Index)
	{
		PressKey(Keys[Index]);
		TickFrames(1, StepSeconds);
		for (int32 Other = 0; Other < 4; ++Other)
		{
			EXPECT_EQ(Abilities[Other]->bIsPressed, Other == Index)
			    << "slot " << Index + 1 << ", ability " << Other + 1;
		}
		const FRecordedEvent* Pressed = Recorder.FindFirst(TEXT("OnAbilityPressedBP"), Abilities[Index]);
		ASSERT_NE(Pressed, nullptr);
		EXPECT_EQ(Pressed->Parameters["Owner"], NameOf(Hero));

		ReleaseKey(Keys[Index]);
		TickFrames(1, StepSeconds);
		EXPECT_FALSE(Abilities[Index]->bIsPressed);
		EXPECT_TRUE(Abilities[Index]->bIsOnCooldown);
		EXPECT_EQ(Recorder.Count(TEXT("OnAbilityReleasedBP"), Abilities[Index]), 1);
	}
}

TEST_F(MOXUCharacterAbilitySlotsTest, AnEmptySlotDoesNothing)
{
	UClass* AbilityClass = MakeAbilityClass(TEXT("BP_OnlySlot2"), 2);
	ASSERT_NE(AbilityClass, nullptr);
	UBaseAbilityComponent* Ability = Pickup(AbilityClass);
	Hero->PressAbilityInSlot(1);
	Call(Hero, TEXT("PressAbility3"));
	Hero->PressAbilityInSlot(-1);
	EXPECT_FALSE(Ability->bIsPressed);
	Call(Hero, TEXT("PressAbility2"));
	EXPECT_TRUE(Ability->bIsPressed);
	Call(Hero, TEXT("ReleaseAbility2"));
	EXPECT_FALSE(Ability->bIsPressed);
}

TEST_F(MOXUCharacterAbilitySlotsTest, PickupsStopAtTheLimit)
{
	UClass* AbilityClass = MakeAbilityClass(TEXT("BP_Stackable"), 1);
	ASSERT_NE(AbilityClass, nullptr);
	for (int32 Count = 0; Count < 4; ++Count)
	{
		EXPECT_TRUE(Hero->CanPickupAbility());
		EXPECT_NE(Pickup(AbilityClass), nullptr);
	}
	EXPECT_FALSE(Hero->CanPickupAbility());
	EXPECT_EQ(Pickup(AbilityClass), nullptr);
	EXPECT_EQ(Hero->CarriedAbilities.Num(), 4);
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityPickedEvent"), Hero), 4);

	// A lower limit removes nothing; a drop makes room only below it.
	MaxAbilities() = 2;
	EXPECT_EQ(Hero->CarriedAbilities.Num(), 4);
	Hero->DropLastAbility(FVector::ZeroVector);
	Hero->DropLastAbility(FVector::ZeroVector);
	EXPECT_FALSE(Hero->CanPickupAbility());
	Hero->DropLastAbility(FVector::ZeroVector);
	EXPECT_TRUE(Hero->CanPickupAbility());
}

TEST_F(MOXUCharacterAbilitySlotsTest, NoLimitAboveZeroTakesNothing)
{
	MaxAbilities() = 0;
	EXPECT_FALSE(Hero->CanPickupAbility());
	EXPECT_EQ(Pickup(UBaseAbilityComponent::StaticClass()), nullptr);
	MaxAbilities() = -3;
	EXPECT_EQ(Pickup(UBaseAbilityComponent::StaticClass()), nullptr);
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityPickedEvent")), 0);
}

TEST_F(MOXUCharacterAbilitySlotsTest, OnlyAbilityClassesArePickedUp)
{
	Hero->PickupAbility(nullptr);
	Hero->PickupAbility(ACollisionTestActor::StaticClass());
	Hero->PickupAbility(UArrowComponent::StaticClass());
	EXPECT_TRUE(Hero->CarriedAbilities.IsEmpty());
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityPickedEvent")), 0);
}

TEST_F(MOXUCharacterAbilitySlotsTest, ANewerAbilityTakesOverItsSlot)
{
	UClass* OldClass = MakeAbilityClass(TEXT("BP_OldJab"), 1);
	UClass* NewClass = MakeAbilityClass(TEXT("BP_NewJab"), 1);
	ASSERT_NE(OldClass, nullptr);
	ASSERT_NE(NewClass, nullptr);
	UBaseAbilityComponent* Older = Pickup(OldClass);
	UBaseAbilityComponent* Newer = Pickup(NewClass);
	EXPECT_EQ(InSlot(1), Newer);
	EXPECT_EQ(Hero->CarriedAbilities.Num(), 2);

	Call(Hero, TEXT("PressAbility1"));
	EXPECT_TRUE(Newer->bIsPressed);
	EXPECT_FALSE(Older->bIsPressed);

	// The older one still ticks, but its slot went with the newer one.
	const int32 Updates = Recorder.Count(TEXT("OnAbilityUpdateBP"), Older);
	TickFrames(2, StepSeconds);
	EXPECT_EQ(Recorder.Count(TEXT("OnAbilityUpdateBP"), Older), Updates + 2);
	Hero->DropLastAbility(FVector::ZeroVector);
	EXPECT_EQ(InSlot(1), nullptr);
	EXPECT_EQ(Hero->CarriedAbilities, TArray<UBaseAbilityComponent*>{Older});
}

TEST_F(MOXUCharacterAbilitySlotsTest, TheSlotIsReadAfterTheAbilityBeganPlay)
{
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_LateSlot"), UBaseAbilityComponent::StaticClass());
	EXPECT_TRUE(Builder.ImplementEvent(
	    TEXT("ReceiveBeginPlay"), [](UObject* Self, FContentParms&)
	    { EXPECT_TRUE(FBlueprintAccess::SetProperty(Self->GetClass(), Self, TEXT("AbilitySlotNo"), 3)); }))
	    << *Builder.GetLastError();
	UClass* AbilityClass = Register(Builder);
	ASSERT_NE(AbilityClass, nullptr);
	UBaseAbilityComponent* Ability = Pickup(AbilityClass);
	EXPECT_EQ(InSlot(3), Ability);
	EXPECT_EQ(InSlot(-1), nullptr);
}

TEST_F(MOXUCharacterAbilitySlotsTest, AChangedSlotNumberKeepsTheOldKey)
{
	UClass* AbilityClass = MakeAbilityClass(TEXT("BP_Wanderer"), 2);
	UClass* OtherClass = MakeAbilityClass(TEXT("BP_Resident"), 4);
	ASSERT_NE(AbilityClass, nullptr);
	ASSERT_NE(OtherClass, nullptr);
	UBaseAbilityComponent* Resident = Pickup(OtherClass);
	UBaseAbilityComponent* Wanderer = Pickup(AbilityClass);
	Wanderer->AbilitySlotNo = 4;
	EXPECT_EQ(InSlot(2), Wanderer);

	// Dropping it removes the entry of its current number: the other ability's.
	Hero->DropLastAbility(FVector::ZeroVector);
	EXPECT_EQ(InSlot(2), Wanderer);
	EXPECT_EQ(InSlot(4), nullptr);
	EXPECT_EQ(Hero->CarriedAbilities, TArray<UBaseAbilityComponent*>{Resident});
}

TEST_F(MOXUCharacterAbilitySlotsTest, APickupListenerFindsTheAbilityCarriedButNotYetSlotted)
{
	bool bCarried = false;
	bool bSlotted = true;
	FString PickedClass;
	FContentClassBuilder Builder = MakeBuilder(TEXT("BP_Collector"), AMOXUCharacter::StaticClass());
	EXPECT_TRUE(Builder.AddFunction(TEXT("HandlePicked"), FOnAbilityPicked::StaticSignature(),
	                                [&](UObject* Self, FContentParms& Parms)
	                                {
		                                AMOXUCharacter* Collector = CastChecked<AMOXUCharacter>(Self);
		                                UClass* Picked = Parms.Get<UClass*>(TEXT("AbilityClass"));
		                                PickedClass = Picked ? Picked->GetName() : FString();
		                                bCarried = !Collector->CarriedAbilities.IsEmpty() &&
		                                           Collector->CarriedAbilities.Last()->GetClass() == Picked;
		                                bSlotted = Collector->CarriedAbilitiesMap.Contains(2);
	                                }))
	    << *Builder.GetLastError();
	UClass* CollectorClass = Register(Builder);
	UClass* AbilityClass = MakeAbilityClass(TEXT("BP_Picked"), 2);
	ASSERT_NE(CollectorClass, nullptr);
	ASSERT_NE(AbilityClass, nullptr);
	AMOXUCharacter* Collector =
	    SpawnFighter(TEXT("Collector"), FVector(300.f, 0.f, FighterZ), FRotator::ZeroRotator, CollectorClass);
	FString Error;
	ASSERT_TRUE(FBlueprintAccess::BindDelegate(Collector, TEXT("OnAbilityPickedEvent"), Collector, TEXT("HandlePicked"),
	                                           &Error))
	    << *Error;

	Collector->PickupAbility(AbilityClass);
	EXPECT_EQ(PickedClass, AbilityClass->GetName());
	EXPECT_TRUE(bCarried);
	EXPECT_FALSE(bSlotted);
	EXPECT_TRUE(Collector->CarriedAbilitiesMap.Contains(2));
}
}
