#pragma once

// Base of the U side of a reflected interface. An interface is declared as a pair:
//
//   UINTERFACE(MinimalAPI)
//   class UPunchable : public UInterface { GENERATED_BODY() };      // what reflection sees
//   class MYGAME_API IPunchable                                       // what implementers inherit
//   {
//   	GENERATED_BODY()
//   public:
//   	UFUNCTION(BlueprintNativeEvent) bool GotPunched(float Strength);
//   };
//
// Raise its events through the generated IPunchable::Execute_GotPunched(Object, ...), after
// Object->GetClass()->ImplementsInterface(UPunchable::StaticClass()): the object may implement
// the interface natively or in content.

#include "CoreMinimal.h"
#include "UObject/Object.h"

class COREUOBJECT_API UInterface : public UObject
{
public:
	typedef UInterface ThisClass;
	typedef UObject Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<UInterface>(X); }

	UInterface() {}
	UInterface(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
};
