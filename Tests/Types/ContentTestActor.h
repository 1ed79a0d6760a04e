#pragma once

// The content loaders' subject: a property of every kind content can set, under each edit rule,
// and components behind Visible and DefaultsOnly references.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ContentTestActor.generated.h"

class UBoxComponent;
class UCurveFloat;
class USphereComponent;

UENUM()
enum class EContentTestMode : uint8
{
	VE_Off,
	VE_Slow,
	VE_Fast,
};

USTRUCT()
struct FContentTestSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FName Label;

	UPROPERTY(EditAnywhere)
	FVector Offset;

	UPROPERTY(EditAnywhere)
	TArray<int32> Steps;
};

UCLASS()
class AContentTestActor : public AActor
{
	GENERATED_BODY()

public:
	AContentTestActor();

	UPROPERTY(EditAnywhere)
	bool bEnabled;

	UPROPERTY(EditAnywhere)
	uint8 Level;

	UPROPERTY(EditAnywhere)
	int32 Count;

	UPROPERTY(EditAnywhere)
	float Speed;

	UPROPERTY(EditAnywhere)
	FName Tag;

	UPROPERTY(EditAnywhere)
	FString Title;

	UPROPERTY(EditAnywhere)
	EContentTestMode Mode;

	UPROPERTY(EditAnywhere)
	FContentTestSettings Settings;

	UPROPERTY(EditAnywhere)
	TArray<FName> Names;

	UPROPERTY(EditAnywhere)
	TMap<FName, float> Weights;

	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> SpawnClass;

	UPROPERTY(EditAnywhere)
	AActor* Partner;

	UPROPERTY(EditAnywhere)
	UCurveFloat* Curve;

	UPROPERTY(EditDefaultsOnly)
	float DefaultsOnly;

	UPROPERTY(EditInstanceOnly)
	float InstanceOnly;

	UPROPERTY(VisibleAnywhere)
	float Shown;

	UPROPERTY()
	float Hidden;

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* Box;

	UPROPERTY(VisibleDefaultsOnly)
	USphereComponent* DefaultsSphere;
};
