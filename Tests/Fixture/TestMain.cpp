#include <gtest/gtest.h>

#include "TestEngine.h"

namespace
{
class FEngineEnvironment : public testing::Environment
{
public:
	void SetUp() override
	{
		FString Error;
		ASSERT_TRUE(FTestEngine::Boot(Error)) << *Error;
	}

	void TearDown() override { FTestEngine::Shutdown(); }
};
}

int main(int ArgC, char** ArgV)
{
	testing::InitGoogleTest(&ArgC, ArgV);
	testing::AddGlobalTestEnvironment(new FEngineEnvironment());
	return RUN_ALL_TESTS();
}
