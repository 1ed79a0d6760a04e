#pragma once

// Types shared across the engine: hit results, collision channels and responses, movement modes,
// teleport kinds, mobility and the flags of component moves.
//
// The channel, response and movement-mode enums are scoped (reflection needs `enum class`), and a
// `using enum` after each keeps the familiar unqualified spelling (`ECC_Pawn`, `ECR_Block`,
// `MOVE_Walking`) working for game code.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "EngineTypes.generated.h"

class AActor;
class UPrimitiveComponent;

UENUM(BlueprintType)
enum class ECollisionChannel : uint8
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,
	ECC_EngineTraceChannel1,
	ECC_EngineTraceChannel2,
	ECC_EngineTraceChannel3,
	ECC_EngineTraceChannel4,
	ECC_EngineTraceChannel5,
	ECC_EngineTraceChannel6,
	ECC_GameTraceChannel1,
	ECC_GameTraceChannel2,
	ECC_GameTraceChannel3,
	ECC_GameTraceChannel4,
	ECC_GameTraceChannel5,
	ECC_GameTraceChannel6,
	ECC_GameTraceChannel7,
	ECC_GameTraceChannel8,
	ECC_GameTraceChannel9,
	ECC_GameTraceChannel10,
	ECC_GameTraceChannel11,
	ECC_GameTraceChannel12,
	ECC_GameTraceChannel13,
	ECC_GameTraceChannel14,
	ECC_GameTraceChannel15,
	ECC_GameTraceChannel16,
	ECC_GameTraceChannel17,
	ECC_GameTraceChannel18,
	ECC_MAX
};
using enum ECollisionChannel;

// Ordered from weakest to strongest: the response of a pair is the smaller of the two.
UENUM(BlueprintType)
enum class ECollisionResponse : uint8
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX
};
using enum ECollisionResponse;

UENUM(BlueprintType)
enum class ECollisionEnabled : uint8
{
	NoCollision,
	QueryOnly,
	PhysicsOnly,
	QueryAndPhysics
};

UENUM(BlueprintType)
enum class EMovementMode : uint8
{
	MOVE_None,
	MOVE_Walking,
	MOVE_NavWalking,
	MOVE_Falling,
	MOVE_Swimming,
	MOVE_Flying,
	MOVE_Custom,
	MOVE_MAX
};
using enum EMovementMode;

UENUM()
enum class ETeleportType : uint8
{
	// A regular move: swept when asked, physics state follows smoothly.
	None,
	// Moved as a jump: velocity and physics history are kept but the path is not swept.
	TeleportPhysics,
	// Moved as a jump and physics state is reset.
	ResetPhysics
};

UENUM(BlueprintType)
enum class EComponentMobility : uint8
{
	Static,
	Stationary,
	Movable
};

UENUM(BlueprintType)
enum class EEndPlayReason : uint8
{
	Destroyed,
	LevelTransition,
	EndPlayInEditor,
	RemovedFromWorld,
	Quit
};

enum EMoveComponentFlags
{
	MOVECOMP_NoFlags = 0x0000,
	// Do not move components standing on this one.
	MOVECOMP_IgnoreBases = 0x0001,
	MOVECOMP_SkipPhysicsMove = 0x0002,
	MOVECOMP_NeverIgnoreBlockingOverlaps = 0x0004,
	// Report blocking hits through the hit result only, not through OnComponentHit.
	MOVECOMP_DisableBlockingOverlapDispatch = 0x0008
};

inline EMoveComponentFlags operator|(EMoveComponentFlags A, EMoveComponentFlags B)
{
	return EMoveComponentFlags(int32(A) | int32(B));
}

inline EMoveComponentFlags& operator|=(EMoveComponentFlags& A, EMoveComponentFlags B)
{
	return A = A | B;
}

inline EMoveComponentFlags operator&(EMoveComponentFlags A, EMoveComponentFlags B)
{
	return EMoveComponentFlags(int32(A) & int32(B));
}

enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	// The collision object is already where it must be (it caused the move): do not resync it.
	SkipPhysicsUpdate = 0x1,
	// The change came from an attach parent moving.
	PropagateFromParent = 0x2,
	OnlyUpdateIfUsingSocket = 0x4
};
ENUM_CLASS_FLAGS(EUpdateTransformFlags)

enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget
};

struct ENGINE_API FAttachmentTransformRules
{
	static FAttachmentTransformRules KeepRelativeTransform;
	static FAttachmentTransformRules KeepWorldTransform;
	static FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
	    : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule,
	                          EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
	    : LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule),
	      bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld
};

struct ENGINE_API FDetachmentTransformRules
{
	static FDetachmentTransformRules KeepRelativeTransform;
	static FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
	    : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
	{
	}

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;
};

// The response of a primitive to each collision channel.
struct ENGINE_API FCollisionResponseContainer
{
	// Every channel blocks, as a fresh body does in the engine.
	FCollisionResponseContainer();
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse);

	// Returns whether anything changed.
	bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	bool SetAllChannels(ECollisionResponse NewResponse);

	ECollisionResponse GetResponse(ECollisionChannel Channel) const;

	bool operator==(const FCollisionResponseContainer& Other) const;
	bool operator!=(const FCollisionResponseContainer& Other) const { return !(*this == Other); }

	ECollisionResponse EnumArray[int32(ECC_MAX)];
};

// What a trace or a swept move hit. An empty hit has Time 1 and everything else zero or null.
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	// The hit came from a blocking response (not an overlap).
	UPROPERTY()
	bool bBlockingHit;

	// The sweep started inside what it hit: Time is 0 and the normals point out of the penetration.
	UPROPERTY()
	bool bStartPenetrating;

	UPROPERTY()
	int32 FaceIndex;

	// Fraction along TraceStart -> TraceEnd where the hit happened; 1 when nothing was hit.
	UPROPERTY()
	float Time;

	// From TraceStart to Location.
	UPROPERTY()
	float Distance;

	// Where the swept shape's centre rests at the hit (TraceStart + Time * (TraceEnd - TraceStart)).
	UPROPERTY()
	FVector Location;

	// The contact point on the surface that was hit.
	UPROPERTY()
	FVector ImpactPoint;

	// Normal of the hit in the swept shape's frame (for a sphere: from the impact point to its centre).
	UPROPERTY()
	FVector Normal;

	// Normal of the surface that was hit.
	UPROPERTY()
	FVector ImpactNormal;

	UPROPERTY()
	FVector TraceStart;

	UPROPERTY()
	FVector TraceEnd;

	UPROPERTY()
	float PenetrationDepth;

	UPROPERTY()
	int32 Item;

	UPROPERTY()
	int32 MyItem;

	UPROPERTY()
	FName BoneName;

	UPROPERTY()
	FName MyBoneName;

	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	FHitResult() { Init(); }
	explicit FHitResult(float InTime)
	{
		Init();
		Time = InTime;
	}
	FHitResult(const FVector& Start, const FVector& End) { Init(Start, End); }

	void Init();
	void Init(const FVector& Start, const FVector& End);

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;

	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }

	// The same contact seen from the other body: normals flipped, own and other item swapped.
	static FHitResult GetReversedHit(const FHitResult& Hit);
};
