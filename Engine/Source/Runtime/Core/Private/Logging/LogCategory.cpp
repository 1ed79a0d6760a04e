#include "Logging/LogCategory.h"

FName FLogCategoryBase::GetCategoryName() const
{
	return FName(CategoryName);
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	const ELogVerbosity::Type Requested = (ELogVerbosity::Type)(NewVerbosity & ELogVerbosity::VerbosityMask);
	Verbosity = Requested < CompileTimeVerbosityLimit ? Requested : CompileTimeVerbosityLimit;
}
