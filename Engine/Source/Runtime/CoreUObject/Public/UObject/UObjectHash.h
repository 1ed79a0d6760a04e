#pragma once

// Queries over the live objects.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

// Objects whose outer is Outer (and, nested, their inners in turn). Every object comes after its
// outer: direct inners first, then the next level, each level in slot order.
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results,
                                         bool bIncludeNestedObjects = true);
// Objects of Class (and its subclasses, by default) without any of the exclusion flags.
COREUOBJECT_API void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results,
                                       bool bIncludeDerivedClasses = true,
                                       EObjectFlags ExclusionFlags = RF_ClassDefaultObject);
