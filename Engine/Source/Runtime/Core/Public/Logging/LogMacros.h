#pragma once

// Logging. Declare a category in a header and define it in one source, or define a file-local one:
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogMyThing, Log, All);   // header: name, default and compile-time verbosity
//   DEFINE_LOG_CATEGORY(LogMyThing);                     // one source file
//   DEFINE_LOG_CATEGORY_STATIC(LogLocal, Warning, All);  // or both at once, private to a source file
//
//   UE_LOG(LogMyThing, Warning, TEXT("%s is missing"), *Name);   // printf-style
//   UE_CLOG(Count > 3, LogMyThing, Log, TEXT("%d"), Count);
//
// Lines read "LogMyThing: Warning: Foo is missing" ("LogMyThing: text" at Log verbosity) and go
// through GLog (Misc/OutputDeviceRedirector.h). Lines above the category's verbosity are dropped;
// Fatal prints and then aborts.

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

#include <type_traits>

struct CORE_API FMsg
{
	static void Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity,
	                 const TCHAR* Format, ...) __attribute__((format(printf, 5, 6)));
	[[noreturn]] static void LogFatalf(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Format,
	                                   ...) __attribute__((format(printf, 4, 5)));
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                              \
	extern struct FLogCategory##CategoryName                                                                           \
	    : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
	{                                                                                                                  \
		constexpr FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                  \
	} CategoryName

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
	namespace                                                                                                          \
	{                                                                                                                  \
	struct FLogCategory##CategoryName                                                                                  \
	    : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
	{                                                                                                                  \
		constexpr FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                  \
	};                                                                                                                 \
	}                                                                                                                  \
	static FLogCategory##CategoryName CategoryName

#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
	do                                                                                                                 \
	{                                                                                                                  \
		if constexpr (ELogVerbosity::Verbosity == ELogVerbosity::Fatal)                                                \
		{                                                                                                              \
			FMsg::LogFatalf(__FILE__, __LINE__, CategoryName.GetCategoryName(), Format __VA_OPT__(, ) __VA_ARGS__);    \
		}                                                                                                              \
		else if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <=                                \
		                   std::remove_reference_t<decltype(CategoryName)>::CompileTimeVerbosity)                      \
		{                                                                                                              \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))                                                  \
			{                                                                                                          \
				FMsg::Logf(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity,               \
				           Format __VA_OPT__(, ) __VA_ARGS__);                                                         \
			}                                                                                                          \
		}                                                                                                              \
	} while (0)

#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...)                                                       \
	do                                                                                                                 \
	{                                                                                                                  \
		if (Condition)                                                                                                 \
		{                                                                                                              \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(, ) __VA_ARGS__);                                        \
		}                                                                                                              \
	} while (0)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))
