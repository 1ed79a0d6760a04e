#pragma once

// Everything a generated X.gen.cpp needs, in one include.

#include "CoreMinimal.h"
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/CodeGenParams.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UnrealType.h"
