#pragma once

// Declaration words of reflected types and the flags they turn into.
//
// In a header:   UCLASS(...) class MODULE_API AMyActor : public AActor { GENERATED_BODY() ... };
//                UPROPERTY(EditAnywhere, BlueprintReadOnly) float Speed;
//                UFUNCTION(BlueprintCallable) void Jump();
//                UENUM() enum class EMyState : uint8 { VE_A, VE_B };
//                #include "MyActor.generated.h" as the last include.
// HeaderTool reads the words; to the compiler they are empty. GENERATED_BODY() pastes the body
// that HeaderTool wrote for the class, keyed on the file and the line it stands on.

#include <cstddef>

#include "CoreTypes.h"
#include "Misc/EnumClassFlags.h"

#define UCLASS(...)
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
#define GENERATED_UINTERFACE_BODY(...) GENERATED_BODY()
#define GENERATED_IINTERFACE_BODY(...) GENERATED_BODY()

// Offsets of reflected members. The classes are not standard-layout, but they use no virtual
// inheritance, so offsetof is well defined on both compilers we build with; generated sources
// silence -Winvalid-offsetof for it.
#define STRUCT_OFFSET(Struct, Member) int32(offsetof(Struct, Member))

// Offset of an interface's native part inside an implementing class (no object is touched).
#define VTABLE_OFFSET(Class, Interface)                                                                                \
	int32(reinterpret_cast<PTRINT>(static_cast<Interface*>(reinterpret_cast<Class*>(PTRINT(0x10000)))) -               \
	      PTRINT(0x10000))

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Native = 0x00000080u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,

	// Carried over from the super class when a class is built.
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_NotPlaceable | CLASS_Const |
	                CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced,
};

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};

enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_Static = 0x00002000u,
	FUNC_MulticastDelegate = 0x00010000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_Const = 0x40000000u,
};

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_CompiledIn = 0x00000010u,
};

enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000u,
	RF_Public = 0x00000001u,
	RF_Standalone = 0x00000002u,
	RF_Transactional = 0x00000008u,
	RF_ClassDefaultObject = 0x00000010u,
	RF_ArchetypeObject = 0x00000020u,
	RF_Transient = 0x00000040u,
	RF_BeginDestroyed = 0x00008000u,
	RF_FinishDestroyed = 0x00010000u,
	RF_DefaultSubObject = 0x00040000u,
};
ENUM_CLASS_FLAGS(EClassFlags)
ENUM_CLASS_FLAGS(EPropertyFlags)
ENUM_CLASS_FLAGS(EFunctionFlags)
ENUM_CLASS_FLAGS(EObjectFlags)
