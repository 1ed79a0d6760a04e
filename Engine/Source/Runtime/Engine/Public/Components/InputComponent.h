#pragma once

// The bindings of one input receiver (a pawn, a controller) from action and axis names to its
// member functions. The player controller keeps a stack of these components; each frame its
// UPlayerInput walks the stack from the top and calls the bindings (see PlayerInput.h).
//
//   void AMyPawn::SetupPlayerInputComponent(UInputComponent* Input)
//   {
//       Input->BindAction("Jump", IE_Pressed, this, &AMyPawn::StartJump);
//       Input->BindAxis("MoveForward", this, &AMyPawn::MoveForward);   // called every frame
//   }
//
// Bindings are kept in the order they were made and fire in that order. A binding holds its
// object weakly: once the object is gone the binding stays but does nothing.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineBaseTypes.h"
#include "Templates/Function.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <type_traits>

#include "InputComponent.generated.h"

// A member function of a UObject taking ParamTypes, bound weakly.
template <typename... ParamTypes>
class TInputHandlerDelegate
{
public:
	template <class UserClass>
	void BindUObject(UserClass* Object, std::type_identity_t<void (UserClass::*)(ParamTypes...)> Func)
	{
		static_assert(std::is_base_of_v<UObject, UserClass>, "input handlers are members of UObjects");
		BoundObject = Object;
		Invoker = [Func](UObject* Target, ParamTypes... Params)
		{
			(static_cast<UserClass*>(Target)->*Func)(Params...);
		};
	}

	void Unbind()
	{
		BoundObject = nullptr;
		Invoker = nullptr;
	}

	bool IsBound() const { return Invoker && IsValid(BoundObject.Get()); }
	UObject* GetUObject() const { return BoundObject.Get(); }

	// False, calling nothing, when unbound or when the object is gone or pending kill.
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		UObject* Target = BoundObject.Get();
		if (!Invoker || !IsValid(Target))
		{
			return false;
		}
		Invoker(Target, Params...);
		return true;
	}

private:
	TWeakObjectPtr<UObject> BoundObject;
	TFunction<void(UObject*, ParamTypes...)> Invoker;
};

using FInputActionUnifiedDelegate = TInputHandlerDelegate<>;
using FInputAxisUnifiedDelegate = TInputHandlerDelegate<float>;

struct FInputBinding
{
	// Keys this binding uses are not seen by components lower in the stack in the same frame.
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
};

struct FInputActionBinding : public FInputBinding
{
	FInputActionBinding() = default;
	FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent)
	    : ActionName(InActionName), KeyEvent(InKeyEvent)
	{
	}

	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	FInputActionUnifiedDelegate ActionDelegate;
};

struct FInputAxisBinding : public FInputBinding
{
	FInputAxisBinding() = default;
	explicit FInputAxisBinding(const FName InAxisName) : AxisName(InAxisName) {}

	FName AxisName;
	FInputAxisUnifiedDelegate AxisDelegate;
	// The value of the last frame's input processing.
	float AxisValue = 0.f;
};

UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	// Higher first when the controller orders its stack.
	int32 Priority = 0;
	// Components below this one in the stack get no input at all.
	bool bBlockInput = false;

	TArray<FInputAxisBinding> AxisBindings;

	// The returned binding lives in this component's list: valid until the next binding is added
	// or removed.
	template <class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object,
	                                std::type_identity_t<void (UserClass::*)()> Func)
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.BindUObject(Object, Func);
		return AddActionBinding(MoveTemp(Binding));
	}

	template <class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object,
	                            std::type_identity_t<void (UserClass::*)(float)> Func)
	{
		FInputAxisBinding Binding(AxisName);
		Binding.AxisDelegate.BindUObject(Object, Func);
		return AxisBindings.Add_GetRef(MoveTemp(Binding));
	}

	// An axis that is only read, through GetAxisValue.
	FInputAxisBinding& BindAxis(const FName AxisName);

	FInputActionBinding& AddActionBinding(FInputActionBinding Binding);
	void RemoveActionBinding(int32 BindingIndex);
	void ClearActionBindings();
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	FInputActionBinding& GetActionBinding(int32 BindingIndex) { return ActionBindings[BindingIndex]; }
	const TArray<FInputActionBinding>& GetActionBindings() const { return ActionBindings; }

	// The value of the first binding of AxisName; 0 when there is none.
	float GetAxisValue(const FName AxisName) const;

	bool HasBindings() const { return ActionBindings.Num() > 0 || AxisBindings.Num() > 0; }

private:
	TArray<FInputActionBinding> ActionBindings;
};
