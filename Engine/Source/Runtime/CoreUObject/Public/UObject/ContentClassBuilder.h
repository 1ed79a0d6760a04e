#pragma once

// Makes a content class (UBlueprintGeneratedClass) at run time, as compiling a Blueprint would:
//
//   FContentClassBuilder Builder(TEXT("BP_Fighter"), AMOXUCharacter::StaticClass());
//   Builder.SetDefault(TEXT("PunchMaxDistance"), 1600.f);
//   Builder.SetComponentDefault(TEXT("PunchArrow"), TEXT("ArrowSize"), 2.f);
//   Builder.SetDefaultFromJson(TEXT("Moves"), nlohmann::ordered_json::parse(R"(["Jab", "Hook"])"));
//   Builder.ImplementEvent(TEXT("OnStunned"), [](UObject* Self, FContentParms& Parms)
//   {
//   	const float Duration = Parms.Get<float>(TEXT("Duration"));
//   });
//   Builder.OverrideNativeEvent(TEXT("GotPunched"), [](UObject* Self, FContentParms& Parms)
//   {
//   	Parms.CallParent();                       // the native body
//   	Parms.SetReturn(true);
//   });
//   Builder.ImplementInterface(UReacts2PlayerAttack::StaticClass());   // its events: ImplementEvent
//   Builder.AddFunction(TEXT("HandleStun"), FOnStunned::StaticSignature(), Body);   // to bind to delegates
//   FString Error;
//   UClass* Class = Builder.Register(Error);    // null, with every refusal listed
//
// Each call checks what the Blueprint editor would: defaults only of properties editable in class
// defaults (CPF_Edit without CPF_DisableEditOnTemplate or CPF_EditConst; a Visible component
// reference still opens the component's own settings), values of the property's type, events that
// are Blueprint events of the parent or of an implemented interface. A refused call returns false,
// leaves the builder as it was (GetLastError says why) and makes Register fail, so a class is
// registered whole or not at all.
//
// The class is registered under its name in a package (by default /Game/ContentClasses), is found
// by that name like a native class (FindObject<UClass>(ANY_PACKAGE, Name)) and stays for the rest
// of the process. Its parent must be a class that is not an interface; an abstract parent is fine,
// the content class itself is abstract only when SetAbstract says so.

#include <nlohmann/json_fwd.hpp>

#include "CoreMinimal.h"
#include "UObject/BlueprintGeneratedClass.h"
#include "UObject/ContentParms.h"
#include "UObject/ContentValue.h"
#include "UObject/PropertyJson.h"

class UClass;
class UFunction;
class UPackage;
class UProperty;

class COREUOBJECT_API FContentClassBuilder
{
public:
	FContentClassBuilder(const FString& InName, UClass* InParent, UPackage* InPackage = nullptr);
	~FContentClassBuilder();
	FContentClassBuilder(const FContentClassBuilder&) = delete;
	FContentClassBuilder& operator=(const FContentClassBuilder&) = delete;

	const FString& GetName() const { return Name; }
	UClass* GetParent() const { return Parent; }
	// The refusal of the last call that was refused; empty when none was.
	const FString& GetLastError() const { return LastError; }

	void SetAbstract(bool bInAbstract) { bAbstract = bInAbstract; }

	template <typename T>
	bool SetDefault(const TCHAR* PropertyName, const T& Value)
	{
		return SetTypedDefault(nullptr, PropertyName, UE4ContentValue_Private::MakeSource(Value));
	}
	template <typename T>
	bool SetComponentDefault(const TCHAR* ComponentName, const TCHAR* PropertyName, const T& Value)
	{
		return SetTypedDefault(ComponentName, PropertyName, UE4ContentValue_Private::MakeSource(Value));
	}

	// From JSON as content files write values (FPropertyJson). A struct given in part keeps the
	// parent's values of the other fields. Location starts the error messages ("BP_Fighter.json:
	// defaults.Moves"); empty names the class and property.
	bool SetDefaultFromJson(const TCHAR* PropertyName, const nlohmann::ordered_json& Value,
	                        const FPropertyJsonContext& Context = FPropertyJsonContext(),
	                        const FString& Location = FString());
	bool SetComponentDefaultFromJson(const TCHAR* ComponentName, const TCHAR* PropertyName,
	                                 const nlohmann::ordered_json& Value,
	                                 const FPropertyJsonContext& Context = FPropertyJsonContext(),
	                                 const FString& Location = FString());

	// A BlueprintImplementableEvent of the parent (or of an interface; a BlueprintNativeEvent of an
	// interface implemented in content counts: it has no native body here).
	bool ImplementEvent(const TCHAR* EventName, FContentScriptBody Body);
	// A BlueprintNativeEvent with a native body; the body may run it with Parms.CallParent().
	bool OverrideNativeEvent(const TCHAR* EventName, FContentScriptBody Body);
	// Either of the two, whichever the event is (for content files, which name events only).
	bool ImplementOrOverrideEvent(const TCHAR* EventName, FContentScriptBody Body);
	// An interface the parent does not implement yet, implemented in content (no native part).
	bool ImplementInterface(UClass* InterfaceClass);
	// A function of the content class with the parameters of a delegate signature, for handlers that
	// the class binds to assignable delegates (FBlueprintAccess::BindDelegate). Content subclasses may
	// override it with ImplementEvent.
	bool AddFunction(const TCHAR* FunctionName, const UFunction* Signature, FContentScriptBody Body);

	// The class, or null with OutError listing every refusal.
	UClass* Register(FString& OutError);

	// Empty when content may set Property in class defaults, else why not.
	static FString WhyNotEditableInDefaults(const UProperty* Property);

private:
	struct FPendingFunction
	{
		FName Name;
		const UFunction* Signature;
		EFunctionFlags Flags;
		FContentScriptBody Body;
	};

	// Where a default goes: the property, and the component that holds it (none: the object).
	struct FDefaultTarget
	{
		const UProperty* ComponentProperty = nullptr;
		FName ComponentName;
		const UProperty* Property = nullptr;
		// The parent's current value, which a value given in part starts from.
		const void* ParentValue = nullptr;
	};

	bool SetTypedDefault(const TCHAR* ComponentName, const TCHAR* PropertyName,
	                     const UE4ContentValue_Private::FValueSource& Source);
	bool SetJsonDefault(const TCHAR* ComponentName, const TCHAR* PropertyName, const nlohmann::ordered_json& Value,
	                    const FPropertyJsonContext& Context, const FString& Location);
	bool FindDefaultTarget(const TCHAR* ComponentName, const TCHAR* PropertyName, FDefaultTarget& OutTarget,
	                       FString& OutWhy) const;
	void AddDefault(const FDefaultTarget& Target, TUniquePtr<FContentValue> Value);
	enum class EEventBody : uint8
	{
		Implement,
		Override,
		Either,
	};

	bool AddEvent(const TCHAR* EventName, FContentScriptBody Body, EEventBody Kind);
	// The function named so in the parent chain or the interfaces added here.
	const UFunction* FindInheritedFunction(FName FunctionName) const;
	bool ImplementsNatively(const UClass* InterfaceClass) const;
	bool HasPendingFunction(FName FunctionName) const;
	bool Refuse(const FString& Why);
	UFunction* MakeFunction(UClass* Class, const FPendingFunction& Pending) const;

	FString Name;
	UClass* Parent;
	UPackage* Package;
	bool bAbstract = false;
	bool bRegistered = false;
	TArray<FContentClassDefault> Defaults;
	TArray<FPendingFunction> Functions;
	TArray<UClass*> ContentInterfaces;
	TArray<FString> Refusals;
	FString LastError;
};
