#pragma once

// The fixture of the content-class tests: a world to spawn in, and content classes over the test
// fighter, named after the test so that every test registers its own.
//
//   FContentClassBuilder Builder(ClassName(TEXT("BP_Fighter")), AContentClassTestFighter::StaticClass());
//   Builder.SetDefault(TEXT("PunchMaxDistance"), 1600.f);
//   AContentClassTestFighter* Fighter = SpawnFighter(RegisterOrFail(Builder));

#include <gtest/gtest.h>

#include "ContentClassTestFighter.h"
#include "Fixture/WorldFixture.h"
#include "UObject/ContentClassBuilder.h"

class FContentClassTest : public FWorldFixture
{
protected:
	FString ClassName(const TCHAR* BaseName) const { return MakeContentClassName(BaseName); }

	static UClass* RegisterOrFail(FContentClassBuilder& Builder)
	{
		FString Error;
		UClass* Class = Builder.Register(Error);
		EXPECT_NE(Class, nullptr) << *Error;
		return Class;
	}

	AContentClassTestFighter* SpawnFighter(UClass* Class = AContentClassTestFighter::StaticClass())
	{
		AContentClassTestFighter* Fighter = SpawnActor<AContentClassTestFighter>(Class);
		EXPECT_NE(Fighter, nullptr) << "spawning a " << (Class ? *Class->GetName() : "null class");
		return Fighter;
	}
};

// Finds Fragment in Text, for messages whose wording around the fact is free.
inline testing::AssertionResult Mentions(const FString& Text, const char* Fragment)
{
	if (Text.ToStdString().find(Fragment) != std::string::npos)
	{
		return testing::AssertionSuccess();
	}
	return testing::AssertionFailure() << "'" << *Text << "' does not mention '" << Fragment << "'";
}
