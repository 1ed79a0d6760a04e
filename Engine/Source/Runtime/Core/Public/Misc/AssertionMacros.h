#pragma once

// Assertions. The fatal ones print one line to stderr and abort:
//
//   Assertion failed: <expression> [<message>] [File:<file>] [Line: <line>]
//
//   check(Index >= 0);                         // fatal when false
//   checkf(Ptr, TEXT("no owner for %s"), *Name); // fatal, with a printf-style message
//   verify(Init());                            // like check; the expression always runs
//   if (ensure(Ptr)) { ... }                   // logs an error (once per call site), returns the value
//   checkNoEntry(); unimplemented();           // fatal when reached
//
// Checks stay on in every build of this runtime; expressions must not be relied on for side
// effects except in verify and ensure.

#include "CoreTypes.h"

struct CORE_API FDebug
{
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
	[[noreturn]] static void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format,
	                                       ...) __attribute__((format(printf, 4, 5)));
	static void EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line);
	static void EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
	    __attribute__((format(printf, 4, 5)));
	[[noreturn]] static void LowLevelFatalErrorf(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
	    __attribute__((format(printf, 3, 4)));
};

#define DO_CHECK 1
#define DO_GUARD_SLOW 1

#define check(Expr)                                                                                                    \
	do                                                                                                                 \
	{                                                                                                                  \
		if (UNLIKELY(!(Expr)))                                                                                         \
		{                                                                                                              \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__);                                                           \
		}                                                                                                              \
	} while (0)

#define checkf(Expr, Format, ...)                                                                                      \
	do                                                                                                                 \
	{                                                                                                                  \
		if (UNLIKELY(!(Expr)))                                                                                         \
		{                                                                                                              \
			FDebug::AssertFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__);                       \
		}                                                                                                              \
	} while (0)

#define verify(Expr) check(Expr)
#define verifyf(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)
#define checkSlow(Expr) check(Expr)
#define checkfSlow(Expr, Format, ...) checkf(Expr, Format __VA_OPT__(, ) __VA_ARGS__)

#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)

#define LowLevelFatalError(Format, ...)                                                                                \
	FDebug::LowLevelFatalErrorf(__FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__)

// An ensure reports its first failure at each call site only; the Always forms report every one.
#define UE_ENSURE_IMPL(bOnce, Expr, Report)                                                                            \
	(LIKELY(!!(Expr)) ||                                                                                               \
	 [&]()                                                                                                             \
	 {                                                                                                                 \
		 static bool bReported = false;                                                                                \
		 if (!(bOnce) || !bReported)                                                                                   \
		 {                                                                                                             \
			 bReported = true;                                                                                         \
			 Report;                                                                                                   \
		 }                                                                                                             \
		 return false;                                                                                                 \
	 }())

#define ensure(Expr) UE_ENSURE_IMPL(true, Expr, FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))
#define ensureMsgf(Expr, Format, ...)                                                                                  \
	UE_ENSURE_IMPL(true, Expr, FDebug::EnsureFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__))
#define ensureAlways(Expr) UE_ENSURE_IMPL(false, Expr, FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))
#define ensureAlwaysMsgf(Expr, Format, ...)                                                                            \
	UE_ENSURE_IMPL(false, Expr, FDebug::EnsureFailedf(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__))
