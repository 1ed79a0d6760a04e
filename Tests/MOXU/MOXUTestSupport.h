#pragma once

// The world of the game's tests: a floor, walls, fighters and the game's input mappings, with
// access to the character's protected state the way content reaches it (by reflected name).
//
//   class FMyTest : public FMOXUTest {};
//   TEST_F(FMyTest, Punches)
//   {
//   	AMOXUCharacter* Hero = SpawnFighter(TEXT("Hero"), FVector(0.f, 0.f, FighterZ));
//   	PlayAs(Hero);
//   	PressKey(EKeys::SpaceBar);
//   	TickFrames(2, StepSeconds);
//   	EXPECT_EQ(Field<EPunchingState>(Hero, TEXT("PunchingState")), EPunchingState::VE_LoadingPunch);
//   }

#include "BaseAbilityComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/Collision/CollisionTestWorld.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "MOXUCharacter.h"
#include "UObject/ContentClassBuilder.h"
#include "UObject/UnrealType.h"

// Reflected fields and functions, protected ones included, by name: what content reaches.

template <typename T>
T& Field(UObject* Object, const TCHAR* Name)
{
	UProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
	checkf(Property, TEXT("no property %s"), Name);
	checkf(Property->GetSize() == int32(sizeof(T)), TEXT("property %s is not of the type asked for"), Name);
	return *Property->ContainerPtrToValuePtr<T>(Object);
}

template <typename TParms>
void Call(UObject* Object, const TCHAR* Function, TParms& Parms)
{
	Object->ProcessEvent(Object->FindFunctionChecked(FName(Function)), &Parms);
}

inline void Call(UObject* Object, const TCHAR* Function)
{
	Object->ProcessEvent(Object->FindFunctionChecked(FName(Function)), nullptr);
}

// Readable failures for the containers the tests compare.
inline void PrintTo(const FString& String, std::ostream* Out)
{
	*Out << '"' << *String << '"';
}
inline void PrintTo(const TArray<FString>& Strings, std::ostream* Out)
{
	*Out << '{';
	for (int32 Index = 0; Index < Strings.Num(); ++Index)
	{
		*Out << (Index ? ", " : "") << '"' << *Strings[Index] << '"';
	}
	*Out << '}';
}

// The name content and the recorder know an object by.
inline std::string NameOf(const UObject* Object)
{
	return std::string(*Object->GetName());
}

class FMOXUTest : public FCollisionWorldTest
{
public:
	// A round step: flights move 100 per frame at 2000 units per second.
	static constexpr float StepSeconds = 0.05f;
	// A fighter's capsule (half height 96) resting on the floor, with the walking gap.
	static constexpr float FighterZ = 98.f;

protected:
	static void PunchInstantly(AMOXUCharacter* Character, const FVector& Direction, float Distance)
	{
		AMOXUCharacter::MOXUCharacter_eventPunchInstantly_Parms Parms{Direction, Distance};
		Call(Character, TEXT("PunchInstantly"), Parms);
	}

	static void Stun(AMOXUCharacter* Character, float Duration)
	{
		AMOXUCharacter::MOXUCharacter_eventStun_Parms Parms{Duration};
		Call(Character, TEXT("Stun"), Parms);
	}

	static void KnockBack(AMOXUCharacter* Character, const FVector& Direction, float Distance, bool bForce)
	{
		AMOXUCharacter::MOXUCharacter_eventStartBeingKnockedBack_Parms Parms{Direction, Distance, bForce};
		Call(Character, TEXT("StartBeingKnockedBack"), Parms);
	}

	// What was recorded, one line each, for failure messages.
	std::string Describe() const
	{
		std::string Text;
		for (const FString& Line : Recorder.Describe())
		{
			Text += std::string(*Line) + "\n";
		}
		return Text;
	}

	// The names recorded for Object, without the per-frame ReceiveTick of content classes.
	TArray<FString> NamesOf(const UObject* Object) const
	{
		TArray<FString> Names = Recorder.GetNames(Object);
		Names.RemoveAll([](const FString& Name) { return Name == TEXT("ReceiveTick"); });
		return Names;
	}

	// Shortcuts to the state every test looks at.

	static EPunchingState PunchingState(AMOXUCharacter* Character)
	{
		return Field<EPunchingState>(Character, TEXT("PunchingState"));
	}
	static EMOXUCharacterState CharacterState(AMOXUCharacter* Character)
	{
		return Field<EMOXUCharacterState>(Character, TEXT("CharacterState"));
	}
	static bool IsFlying(AMOXUCharacter* Character) { return Field<bool>(Character, TEXT("bIsFlying")); }
	static bool CanMove(AMOXUCharacter* Character) { return Field<bool>(Character, TEXT("bCanMove")); }
	static bool IsStunned(AMOXUCharacter* Character) { return Field<bool>(Character, TEXT("bIsStunned")); }
	static float FlightDistToTravel(AMOXUCharacter* Character)
	{
		return Field<float>(Character, TEXT("FlightDistToTravel"));
	}

	// The level.

	// A floor whose top is at Z = 0, from -3000 to 3000 on X and Y.
	UBoxComponent* SpawnFloor()
	{
		return SpawnBlock(TEXT("Floor"), FVector(0.f, 0.f, -50.f), FVector(3000.f, 3000.f, 50.f));
	}

	UBoxComponent* SpawnBlock(const TCHAR* Name, const FVector& Center, const FVector& Extent)
	{
		return SpawnShape<UBoxComponent>(Name, Center,
		                                 [&Extent](UBoxComponent& Box)
		                                 {
			                                 Box.InitBoxExtent(Extent);
			                                 Box.SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		                                 });
	}

	// A wall across the X axis whose near face is at X = NearX.
	UBoxComponent* SpawnWall(const TCHAR* Name, float NearX)
	{
		return SpawnBlock(Name, FVector(NearX + 50.f, 0.f, 200.f), FVector(50.f, 1000.f, 200.f));
	}

	// A blocking box of Extent at Center as the root of a new actor of Class.
	AActor* SpawnBlockActor(UClass* Class, const TCHAR* Name, const FVector& Center, const FVector& Extent)
	{
		FActorSpawnParameters Params;
		Params.Name = FName(Name);
		AActor* Actor = SpawnActor<AActor>(Class, Center, FRotator::ZeroRotator, Params);
		if (!Actor)
		{
			ADD_FAILURE() << "spawning " << Name;
			return nullptr;
		}
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor, FName(TEXT("Box")));
		Box->InitBoxExtent(Extent);
		Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
		Box->SetRelativeLocation(Center);
		Actor->SetRootComponent(Box);
		Box->RegisterComponent();
		return Actor;
	}

	AMOXUCharacter* SpawnFighter(const TCHAR* Name, const FVector& Location,
	                             const FRotator& Rotation = FRotator::ZeroRotator, UClass* Class = nullptr)
	{
		FActorSpawnParameters Params;
		Params.Name = FName(Name);
		AMOXUCharacter* Character =
		    SpawnActor<AMOXUCharacter>(Class ? Class : AMOXUCharacter::StaticClass(), Location, Rotation, Params);
		EXPECT_NE(Character, nullptr) << "spawning " << Name;
		return Character;
	}

	// The local player possesses Character, with keys of the tests' own mapped to the game's actions and
	// axes beside the project's: SpaceBar "BaseAttack", F1 to F4 "ActionSlot1" to "ActionSlot4",
	// Up/Down "MoveForward", Right/Left "MoveRight".
	void PlayAs(AMOXUCharacter* Character)
	{
		AddActionMapping(TEXT("BaseAttack"), EKeys::SpaceBar);
		AddActionMapping(TEXT("ActionSlot1"), EKeys::F1);
		AddActionMapping(TEXT("ActionSlot2"), EKeys::F2);
		AddActionMapping(TEXT("ActionSlot3"), EKeys::F3);
		AddActionMapping(TEXT("ActionSlot4"), EKeys::F4);
		AddAxisMapping(TEXT("MoveForward"), EKeys::Up, 1.f);
		AddAxisMapping(TEXT("MoveForward"), EKeys::Down, -1.f);
		AddAxisMapping(TEXT("MoveRight"), EKeys::Right, 1.f);
		AddAxisMapping(TEXT("MoveRight"), EKeys::Left, -1.f);
		PossessWithLocalPlayer(Character);
	}

	// Content classes: a unique name per test, and the class or a failure listing the refusals.

	FContentClassBuilder MakeBuilder(const TCHAR* BaseName, UClass* Parent) const
	{
		// Parameterised tests put '/' into the name.
		std::string Name(*MakeContentClassName(BaseName));
		for (char& Char : Name)
		{
			if (!FChar::IsAlnum(Char))
			{
				Char = '_';
			}
		}
		return FContentClassBuilder(FString(Name.c_str()), Parent);
	}

	static UClass* Register(FContentClassBuilder& Builder)
	{
		FString Error;
		UClass* Class = Builder.Register(Error);
		EXPECT_NE(Class, nullptr) << *Error;
		return Class;
	}

	// Holds "BaseAttack" for HoldFrames frames (the first of them starts the load), releases it
	// and runs the frame that throws the punch.
	void LoadAndThrowPunch(int32 HoldFrames, float DeltaSeconds = StepSeconds)
	{
		PressKey(EKeys::SpaceBar);
		TickFrames(HoldFrames, DeltaSeconds);
		ReleaseKey(EKeys::SpaceBar);
		TickFrames(1, DeltaSeconds);
	}
};
