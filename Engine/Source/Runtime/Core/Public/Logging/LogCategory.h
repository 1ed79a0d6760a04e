#pragma once

// A log category: its name and its runtime verbosity. Categories are constant-initialised, so
// logging works from any static initialiser.

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

struct CORE_API FLogCategoryBase
{
	constexpr FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity,
	                           ELogVerbosity::Type InCompileTimeVerbosity)
	    : CategoryName(InCategoryName), DefaultVerbosity(InDefaultVerbosity),
	      CompileTimeVerbosityLimit(InCompileTimeVerbosity), Verbosity(InDefaultVerbosity)
	{
	}

	FORCEINLINE bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		return (VerbosityLevel & ELogVerbosity::VerbosityMask) > Verbosity;
	}

	FName GetCategoryName() const;

	const TCHAR* GetCategoryNameText() const { return CategoryName; }

	ELogVerbosity::Type GetVerbosity() const { return Verbosity; }

	// Clamped to the compile-time verbosity, as the engine does.
	void SetVerbosity(ELogVerbosity::Type NewVerbosity);

	void ResetVerbosity() { Verbosity = DefaultVerbosity; }

private:
	const TCHAR* CategoryName;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosityLimit;
	ELogVerbosity::Type Verbosity;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	constexpr explicit FLogCategory(const TCHAR* InCategoryName)
	    : FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
