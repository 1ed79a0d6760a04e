#pragma once

// Typed dynamic multicast delegates.
//
// In a reflected header, at file scope:
//   DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnHealthChanged, float, NewHealth);
//   UPROPERTY(BlueprintAssignable) FOnHealthChanged OnHealthChanged;      // in a UCLASS
// HeaderTool writes the signature and the wrapper that Broadcast calls.
//
// Binding, to a UFUNCTION of a UObject (checked against the parameter types at compile time, and
// by name and signature when bound; a mismatch is fatal and names both):
//   OnHealthChanged.AddDynamic(this, &UMyListener::HandleHealthChanged);
//   OnHealthChanged.AddUniqueDynamic(this, &UMyListener::HandleHealthChanged);
//   OnHealthChanged.RemoveDynamic(this, &UMyListener::HandleHealthChanged);
//   OnHealthChanged.IsAlreadyBound(this, &UMyListener::HandleHealthChanged);
//   OnHealthChanged.Broadcast(42.f);

#include <type_traits>

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/PropertyOps.h"
#include "UObject/ScriptDelegates.h"

class UObject;
class UFunction;

namespace UE4Delegates_Private
{
// "&UMyClass::HandleThing" -> "HandleThing".
COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);

// The binding of Object's function FunctionName, after checking that the function exists and takes
// exactly the parameter types whose operations ParamOps lists (null-terminated); fatal otherwise.
COREUOBJECT_API FScriptDelegate MakeCheckedBinding(const FMulticastScriptDelegate* Delegate, UObject* Object,
                                                   FName FunctionName, const FPropertyOps* const* ParamOps,
                                                   int32 NumParams);
}

template <typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	template <class UserClass>
	using TMethodPtr = void (UserClass::*)(ParamTypes...);

	template <class UserClass>
	void __Internal_AddDynamic(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>> InFunc,
	                           FName InFunctionName)
	{
		this->Add(MakeBinding(InUserObject, InFunc, InFunctionName));
	}

	template <class UserClass>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>> InFunc,
	                                 FName InFunctionName)
	{
		this->AddUnique(MakeBinding(InUserObject, InFunc, InFunctionName));
	}

	template <class UserClass>
	void __Internal_RemoveDynamic(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>> InFunc,
	                              FName InFunctionName)
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		this->Remove(InUserObject, InFunctionName);
	}

	template <class UserClass>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>> InFunc,
	                               FName InFunctionName) const
	{
		check(InUserObject != nullptr && InFunc != nullptr);
		return this->Contains(InUserObject, InFunctionName);
	}

private:
	template <class UserClass>
	FScriptDelegate MakeBinding(UserClass* InUserObject, TMethodPtr<UserClass> InFunc, FName InFunctionName) const
	{
		static_assert(std::is_base_of_v<UObject, UserClass>, "Dynamic delegates bind UFUNCTIONs of UObjects");
		check(InUserObject != nullptr && InFunc != nullptr);
		static constexpr const FPropertyOps* ParamOps[] = {UE_PROPERTY_OPS(std::remove_cvref_t<ParamTypes>)...,
		                                                   nullptr};
		return UE4Delegates_Private::MakeCheckedBinding(this, InUserObject, InFunctionName, ParamOps,
		                                                int32(sizeof...(ParamTypes)));
	}
};

#define AddDynamic(UserObject, FuncName)                                                                               \
	__Internal_AddDynamic(UserObject, FuncName, UE4Delegates_Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName)                                                                         \
	__Internal_AddUniqueDynamic(UserObject, FuncName,                                                                  \
	                            UE4Delegates_Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName)                                                                            \
	__Internal_RemoveDynamic(UserObject, FuncName, UE4Delegates_Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName)                                                                           \
	__Internal_IsAlreadyBound(UserObject, FuncName, UE4Delegates_Private::GetTrimmedMemberFunctionName(TEXT(#FuncName)))

// The declaration words. Each pastes the wrapper HeaderTool wrote for this line (the parameter
// record and the call of ProcessMulticastDelegate), then declares the delegate type.
#define UE_DELEGATE_STRIP_PARENS(...) __VA_ARGS__
#define UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, ParamTypes, BroadcastParams, BroadcastArgs)                   \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE)                                                        \
	class DelegateName : public TBaseDynamicMulticastDelegate<UE_DELEGATE_STRIP_PARENS ParamTypes>                     \
	{                                                                                                                  \
	public:                                                                                                            \
		static UFunction* StaticSignature();                                                                           \
		void Broadcast BroadcastParams const { DelegateName##_DelegateWrapper BroadcastArgs; }                         \
	};

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)                                                               \
	UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, (), (), (*this))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1)                                              \
	UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, (T1), (T1 N1), (*this, N1))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2)                                     \
	UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, (T1, T2), (T1 N1, T2 N2), (*this, N1, N2))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3)                           \
	UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, (T1, T2, T3), (T1 N1, T2 N2, T3 N3), (*this, N1, N2, N3))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4)                    \
	UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, (T1, T2, T3, T4), (T1 N1, T2 N2, T3 N3, T4 N4),                   \
	                                   (*this, N1, N2, N3, N4))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5)            \
	UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, (T1, T2, T3, T4, T5), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5),        \
	                                   (*this, N1, N2, N3, N4, N5))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6)     \
	UE_DYNAMIC_MULTICAST_DELEGATE_BODY(DelegateName, (T1, T2, T3, T4, T5, T6),                                         \
	                                   (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6), (*this, N1, N2, N3, N4, N5, N6))
