#include <gtest/gtest.h>

#include <vector>

#include "Engine/Engine.h"
#include "Fixture/WorldFixture.h"
#include "ReflectionTestObject.h"
#include "RunConsoleReport.h"
#include "RunRecorder.h"
#include "RunTraceWriter.h"
#include "UObject/PropertyJson.h"

namespace
{
class FRunRecorderTest : public FWorldFixture
{
protected:
	std::vector<std::string> Lines;
	FRunRecorder RunRecorder;

	void SetUp() override
	{
		FWorldFixture::SetUp();
		RunRecorder.AddListener([this](const FRunRecord& Record)
		                        { Lines.push_back(FRunTraceWriter::ToJson(Record).dump()); });
		RunRecorder.Start(World);
	}

	void TearDown() override
	{
		RunRecorder.Stop();
		FWorldFixture::TearDown();
	}
};
} // namespace

TEST_F(FRunRecorderTest, RecordsBroadcastsAndMessagesWithFrameTimeAndParameters)
{
	UReflectionTestObject* Object = NewObject<UReflectionTestObject>();
	TickFrames(2);
	GEngine->AddOnScreenDebugMessage(7, 1.5f, FColor::Red, TEXT("Ouch"));
	Object->OnPair.Broadcast(FVector(1.f, 2.5f, -3.f), FName(TEXT("Left")));

	const FString Frame = FString::Printf(TEXT("%llu"), (unsigned long long)GFrameCounter);
	const FString Time(FPropertyJson::FloatToJson(World->GetTimeSeconds()).dump());
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_EQ(Lines[0], *FString::Printf(TEXT(R"({"frame":%s,"time":%s,"kind":"message","params":{"text":"Ouch",)"
	                                          R"("key":7,"duration":1.5,"color":"%s"}})"),
	                                     *Frame, *Time, *FColor::Red.ToString()));
	EXPECT_EQ(Lines[1], *FString::Printf(TEXT(R"({"frame":%s,"time":%s,"kind":"broadcast","object":"%s",)"
	                                          R"("class":"ReflectionTestObject","name":"OnPair",)"
	                                          R"("params":{"Where":{"X":1.0,"Y":2.5,"Z":-3.0},"What":"Left"}})"),
	                                     *Frame, *Time, *Object->GetName()));

	RunRecorder.Stop();
	EXPECT_EQ(Recorder.Count(TEXT("OnPair"), Object), 1) << "the fixture's own recorder kept hearing";
}

TEST(RunConsoleReport, FormatsValuesCompactly)
{
	const nlohmann::ordered_json Value = nlohmann::ordered_json::parse(
	    R"({"Where": {"X": 1.5, "Y": -0.0, "Z": 100.25}, "Names": ["A", "B"], "Count": 3, "bOn": true, "Who": null})");
	EXPECT_EQ(FRunConsoleReport::FormatValue(Value),
	          TEXT("(Where=(X=1.5,Y=0,Z=100.25),Names=[A,B],Count=3,bOn=true,Who=null)"));
}
