#include <gtest/gtest.h>

#include "Engine/OnScreenMessages.h"

namespace
{
TArray<FString> Texts(const FOnScreenMessages& Messages)
{
	TArray<FString> Result;
	for (const FScreenMessageString& Message : Messages.GetMessages())
	{
		Result.Add(Message.ScreenMessage);
	}
	return Result;
}
} // namespace

TEST(OnScreenMessages, UnkeyedLinesStackNewestOnTopAboveKeyedLines)
{
	FOnScreenMessages Messages;
	Messages.Add(5, 10.f, FColor::White, TEXT("keyed"));
	Messages.Add(INDEX_NONE, 10.f, FColor::White, TEXT("first"));
	Messages.Add(INDEX_NONE, 10.f, FColor::White, TEXT("second"));
	Messages.Add(INDEX_NONE, 10.f, FColor::White, TEXT("appended"), false);
	EXPECT_EQ(Texts(Messages), (TArray<FString>{TEXT("second"), TEXT("first"), TEXT("appended"), TEXT("keyed")}));
}

TEST(OnScreenMessages, AKeyReplacesItsLineInPlaceAndRestartsItsTime)
{
	FOnScreenMessages Messages;
	Messages.Add(1, 2.f, FColor::White, TEXT("one"));
	Messages.Add(2, 2.f, FColor::White, TEXT("two"));
	Messages.Tick(1.5f);
	Messages.Add(1, 2.f, FColor::Red, TEXT("one again"));
	ASSERT_EQ(Messages.Num(), 2);
	EXPECT_EQ(Texts(Messages), (TArray<FString>{TEXT("one again"), TEXT("two")}));
	EXPECT_EQ(Messages.GetMessages()[0].DisplayColor, FColor::Red);

	Messages.Tick(1.f);
	EXPECT_EQ(Texts(Messages), (TArray<FString>{TEXT("one again")}));
	EXPECT_TRUE(Messages.Remove(1));
	EXPECT_FALSE(Messages.Remove(1));
	EXPECT_EQ(Messages.Num(), 0);
}

TEST(OnScreenMessages, LinesLastTheirTimeToDisplay)
{
	FOnScreenMessages Messages;
	Messages.Add(INDEX_NONE, 2.f, FColor::White, TEXT("two seconds"));
	Messages.Add(INDEX_NONE, 0.f, FColor::White, TEXT("this frame"));
	EXPECT_EQ(Messages.Num(), 2);

	Messages.Tick(1.f);
	EXPECT_EQ(Texts(Messages), (TArray<FString>{TEXT("two seconds")}));
	EXPECT_FLOAT_EQ(Messages.GetMessages()[0].CurrentTimeDisplayed, 1.f);
	Messages.Tick(0.5f);
	EXPECT_EQ(Messages.Num(), 1);
	Messages.Tick(0.5f);
	EXPECT_EQ(Messages.Num(), 0);
}

TEST(OnScreenMessages, ListenersHearEveryLineAsItAppears)
{
	FOnScreenMessages Messages;
	TArray<FString> Heard;
	const int32 Handle =
	    Messages.AddListener([&Heard](const FScreenMessageString& Message)
	                         { Heard.Add(FString::Printf(TEXT("%d:%s"), Message.Key, *Message.ScreenMessage)); });

	Messages.Add(INDEX_NONE, 1.f, FColor::White, TEXT("a"));
	Messages.Add(3, 1.f, FColor::White, TEXT("b"));
	Messages.Add(3, 1.f, FColor::White, TEXT("c"));
	Messages.RemoveListener(Handle);
	Messages.Add(INDEX_NONE, 1.f, FColor::White, TEXT("unheard"));
	EXPECT_EQ(Heard, (TArray<FString>{TEXT("-1:a"), TEXT("3:b"), TEXT("3:c")}));
}
