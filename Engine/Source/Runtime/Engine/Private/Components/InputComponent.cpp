#include "Components/InputComponent.h"

FInputAxisBinding& UInputComponent::BindAxis(const FName AxisName)
{
	return AxisBindings.Add_GetRef(FInputAxisBinding(AxisName));
}

FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
	return ActionBindings.Add_GetRef(MoveTemp(Binding));
}

void UInputComponent::RemoveActionBinding(int32 BindingIndex)
{
	if (ActionBindings.IsValidIndex(BindingIndex))
	{
		ActionBindings.RemoveAt(BindingIndex);
	}
}

void UInputComponent::ClearActionBindings()
{
	ActionBindings.Reset();
}

float UInputComponent::GetAxisValue(const FName AxisName) const
{
	const FInputAxisBinding* Binding =
	    AxisBindings.FindByPredicate([AxisName](const FInputAxisBinding& B) { return B.AxisName == AxisName; });
	return Binding ? Binding->AxisValue : 0.f;
}
