#include "RunConsoleReport.h"

#include <cstdio>

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

using json = nlohmann::ordered_json;

namespace
{
FString FormatNumber(double Value)
{
	FString Text = FString::Printf(TEXT("%.3f"), Value);
	while (Text.EndsWith(TEXT("0")))
	{
		Text = Text.LeftChop(1);
	}
	if (Text.EndsWith(TEXT(".")))
	{
		Text = Text.LeftChop(1);
	}
	return Text == TEXT("-0") ? FString(TEXT("0")) : Text;
}

void PrintLine(float Time, const FString& Text)
{
	std::printf("[%8.3f] %s\n", Time, *Text);
}
}

void FRunConsoleReport::Print(const FRunRecord& Record) const
{
	if (Record.Kind == FRunRecord::EKind::Message)
	{
		PrintLine(Record.Time,
		          FString(TEXT("message \"")) + FString(Record.Params["text"].get<std::string>()) + TEXT("\""));
		return;
	}
	if (Record.Kind == FRunRecord::EKind::Event && Record.Name == TEXT("ReceiveTick"))
	{
		return;
	}
	const FString Fields = FormatValue(Record.Params);
	const FString Owner = Record.Object.IsEmpty() ? FString(TEXT("(no owner)")) : Record.Object;
	PrintLine(Record.Time,
	          FString(FRunRecord::KindName(Record.Kind)) + TEXT(" ") + Owner + TEXT(".") + Record.Name + Fields);
}

void FRunConsoleReport::PrintPawns(const UWorld* World) const
{
	for (AActor* Actor : World->PersistentLevel->Actors)
	{
		const APawn* Pawn = Cast<APawn>(Actor);
		if (!Pawn || Pawn->IsPendingKillPending())
		{
			continue;
		}
		const FVector Location = Pawn->GetActorLocation();
		const FRotator Rotation = Pawn->GetActorRotation();
		PrintLine(World->GetTimeSeconds(),
		          FString::Printf(TEXT("pawn %s at (X=%s,Y=%s,Z=%s) facing (P=%s,Y=%s,R=%s)"), *Pawn->GetName(),
		                          *FormatNumber(Location.X), *FormatNumber(Location.Y), *FormatNumber(Location.Z),
		                          *FormatNumber(Rotation.Pitch), *FormatNumber(Rotation.Yaw),
		                          *FormatNumber(Rotation.Roll)));
	}
}

FString FRunConsoleReport::FormatValue(const json& Value)
{
	if (Value.is_object())
	{
		FString Text;
		for (auto It = Value.begin(); It != Value.end(); ++It)
		{
			Text += (Text.IsEmpty() ? FString() : FString(TEXT(","))) + FString(It.key()) + TEXT("=") +
			        FormatValue(It.value());
		}
		return FString(TEXT("(")) + Text + TEXT(")");
	}
	if (Value.is_array())
	{
		FString Text;
		for (const json& Element : Value)
		{
			Text += (Text.IsEmpty() ? FString() : FString(TEXT(","))) + FormatValue(Element);
		}
		return FString(TEXT("[")) + Text + TEXT("]");
	}
	if (Value.is_number_float())
	{
		return FormatNumber(Value.get<double>());
	}
	if (Value.is_string())
	{
		return FString(Value.get<std::string>());
	}
	return FString(Value.dump());
}
