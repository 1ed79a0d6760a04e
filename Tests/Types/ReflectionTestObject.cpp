#include "ReflectionTestObject.h"

UReflectionTestObject::UReflectionTestObject()
{
	Configured = 7;
}

int32 UReflectionTestObject::Doubled_Implementation(int32 Input)
{
	return Input * 2;
}

void UReflectionTestObject::HandleValue(int32 Value)
{
	Received.Add(Value);
}

void UReflectionTestObject::HandleValueAgain(int32 Value)
{
	Received.Add(-Value);
}

void UReflectionTestObject::HandleFloat(float Value)
{
	Received.Add(int32(Value));
}

void UReflectionTestObject::HandlePair(const FVector& Where, FName What)
{
	Received.Add(int32(Where.X));
	Received.Add(What == FName(TEXT("Pair")) ? 1 : 0);
}

void UReflectionTestObject::HandlePing()
{
	Received.Add(0);
}

void UReflectionTestObject::HandleNotReflected(int32 Value)
{
	Received.Add(Value);
}

void UReflectionTestObject::PostInitProperties()
{
	Super::PostInitProperties();
	ConfiguredAtPostInit = Configured;
}
