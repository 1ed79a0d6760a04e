#include "UObject/UObjectBaseUtility.h"

#include "UObject/Class.h"
#include "UObject/Package.h"

FString UObjectBaseUtility::GetName() const
{
	return GetFName().ToString();
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	const UObject* Outer = GetOuter();
	if (!Outer || Outer == StopOuter)
	{
		return GetName();
	}
	FString Result = Outer->GetPathName(StopOuter);
	// The first object below a package is followed by ':', as the engine writes sub-object paths.
	const UObject* OuterOuter = Outer->GetOuter();
	const bool bSubobjectOfTopLevel = !Outer->IsA<UPackage>() && OuterOuter && OuterOuter->IsA<UPackage>();
	Result += bSubobjectOfTopLevel ? TEXT(":") : TEXT(".");
	Result += GetName();
	return Result;
}

FString UObjectBaseUtility::GetFullName() const
{
	const UClass* Class = GetClass();
	return (Class ? Class->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

void UObjectBaseUtility::MarkPendingKill()
{
	checkf(!HasAnyFlags(RF_ClassDefaultObject), TEXT("MarkPendingKill: %s is a class default object"), *GetFullName());
	GetObjectItem()->SetFlags(EInternalObjectFlags::PendingKill);
}

void UObjectBaseUtility::ClearPendingKill()
{
	GetObjectItem()->ClearFlags(EInternalObjectFlags::PendingKill);
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	const UClass* Class = GetClass();
	return Class && Class->IsChildOf(SomeBase);
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return static_cast<UPackage*>(const_cast<UObjectBaseUtility*>(Top));
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}
