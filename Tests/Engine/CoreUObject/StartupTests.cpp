// Start-up: queued registrations are built by ProcessNewlyLoadedUObjects, default objects in package
// order. The classes here are registered by hand with the tables HeaderTool would write.

#include <gtest/gtest.h>

#include "CoreUObjectTestHelpers.h"
#include "UObject/CodeGenParams.h"

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

using namespace CoreUObjectTests;
using namespace UE4CodeGen_Private;

namespace
{
TArray<FString>& GetConstructionOrder()
{
	static TArray<FString> Order;
	return Order;
}

// Three classes that claim the three start-up ranks and record when their default objects are made.
template <int32 Rank>
class TStartupProbe : public UObject
{
public:
	typedef TStartupProbe ThisClass;
	typedef UObject Super;
	static UClass* StaticClass();
	static void __DefaultConstructor(const FObjectInitializer& X) { InternalConstructor<TStartupProbe>(X); }

	TStartupProbe()
	{
		if (HasAnyFlags(RF_ClassDefaultObject))
		{
			GetConstructionOrder().Add(GetClass()->GetName());
		}
	}

	int32 Value;
};

constexpr const char* ProbePackages[] = {"/Script/CoreUObject", "/Script/Engine", "/Script/MOXUTestsStartup"};
constexpr const char* ProbeNames[] = {"UStartupProbeCore", "UStartupProbeEngine", "UStartupProbeGame"};

template <int32 Rank>
UClass* ConstructProbe()
{
	static const FPropertyParams Properties[] = {
	    {"Value", EPropertyKind::Int, CPF_Edit, STRUCT_OFFSET(TStartupProbe<Rank>, Value), UE_PROPERTY_OPS(int32),
	     "int32", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
	};
	static const FClassParams Params = {ProbeNames[Rank],
	                                    ProbePackages[Rank],
	                                    &UObject::StaticClass,
	                                    CLASS_None,
	                                    nullptr,
	                                    int32(sizeof(TStartupProbe<Rank>)),
	                                    int32(alignof(TStartupProbe<Rank>)),
	                                    &TStartupProbe<Rank>::__DefaultConstructor,
	                                    nullptr,
	                                    Properties,
	                                    1,
	                                    nullptr,
	                                    0,
	                                    nullptr,
	                                    0};
	static UClass* Singleton = nullptr;
	return ConstructUClass(Singleton, Params);
}

template <int32 Rank>
UClass* TStartupProbe<Rank>::StaticClass()
{
	return ConstructProbe<Rank>();
}
}

TEST(StartupTest, LaterRegistrationsAreBuiltByALaterCallWithDefaultObjectsInPackageOrder)
{
	EnsureUObjectsLoaded();
	GetConstructionOrder().Empty();
	// Queued in the reverse of the order their default objects must be made in.
	UObjectCompiledInDefer(&ConstructProbe<2>, ProbePackages[2], ProbeNames[2], sizeof(TStartupProbe<2>), 0);
	UObjectCompiledInDefer(&ConstructProbe<1>, ProbePackages[1], ProbeNames[1], sizeof(TStartupProbe<1>), 0);
	UObjectCompiledInDefer(&ConstructProbe<0>, ProbePackages[0], ProbeNames[0], sizeof(TStartupProbe<0>), 0);
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("StartupProbeGame")), nullptr) << "queued, not built yet";

	ProcessNewlyLoadedUObjects();
	EXPECT_EQ(GetConstructionOrder(),
	          TArray<FString>({TEXT("StartupProbeCore"), TEXT("StartupProbeEngine"), TEXT("StartupProbeGame")}));
	UClass* Game = FindObject<UClass>(ANY_PACKAGE, TEXT("StartupProbeGame"));
	ASSERT_NE(Game, nullptr);
	EXPECT_EQ(Game->GetOuter()->GetName(), TEXT("/Script/MOXUTestsStartup"));
	EXPECT_NE(Game->FindPropertyByName(TEXT("Value")), nullptr);

	// Nothing new queued: a further call builds nothing again.
	ProcessNewlyLoadedUObjects();
	EXPECT_EQ(GetConstructionOrder().Num(), 3);
}

TEST(StartupTest, CompiledInClassesHaveDefaultObjectsAfterStartUp)
{
	EnsureUObjectsLoaded();
	for (const TCHAR* Name : {TEXT("Object"), TEXT("Class"), TEXT("Package"), TEXT("ReflectionTestObject"),
	                          TEXT("ITestMask"), TEXT("ReflectionTestAbstract")})
	{
		UClass* Class = FindObject<UClass>(ANY_PACKAGE, Name);
		ASSERT_NE(Class, nullptr) << Name;
		EXPECT_NE(Class->GetDefaultObject(false), nullptr) << Name;
	}
	EXPECT_TRUE(FindPackage(nullptr, TEXT("/Script/MOXUTests"))->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_TRUE(FindPackage(nullptr, TEXT("/Script/CoreUObject"))->HasAnyPackageFlags(PKG_CompiledIn));
}
