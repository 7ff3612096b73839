/*
 * Reports failed conditions together with their source text, file and line. The check family ends
 * in an AssertFailed function that does not return, while the ensure family reports and then
 * yields false so that the caller can take another path. Formatted messages have their arguments
 * packed into an array of FPrintfArg by a small template, which passes them to one non-template
 * function. The slow variants test nothing.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/PrintfFormatter.h"

#include <atomic>

struct FDebug
{
	// Declared as never returning, so the compiler may treat the code after a failed check as
	// unreachable. An implementation that returned would be undefined behaviour.
	UE_NORETURN static CORE_API void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message = nullptr);
	static CORE_API void EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message = nullptr);

	template<typename... Types>
	UE_NORETURN static void AssertFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const Types&... Args)
	{
		// The extra zero argument keeps the array from having no elements when the message takes
		// no arguments. It is not counted: two arguments give an array of three and a NumArgs of
		// 2.
		const FPrintfArg Packed[] = {FPrintfArg::Make(Args)..., FPrintfArg::Make(0)};
		AssertFailedFormatted(Expr, File, Line, Format, Packed, sizeof...(Types));
	}

	template<typename... Types>
	static void EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const Types&... Args)
	{
		const FPrintfArg Packed[] = {FPrintfArg::Make(Args)..., FPrintfArg::Make(0)};
		EnsureFailedFormatted(Expr, File, Line, Format, Packed, sizeof...(Types));
	}

	UE_NORETURN static CORE_API void AssertFailedFormatted(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);
	static CORE_API void EnsureFailedFormatted(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);
};

#define DO_CHECK 1
#define DO_GUARD_SLOW 0
#define DO_ENSURE 1

// The do/while wrapper makes the macro one statement that takes a semicolon, so it can stand in an
// if/else without braces.
#define check(expr)                                                  \
	do                                                               \
	{                                                                \
		if (UNLIKELY(!(expr)))                                       \
		{                                                            \
			::FDebug::AssertFailed(#expr, __FILE__, __LINE__);       \
		}                                                            \
	} while (false)

#define checkf(expr, format, ...)                                                  \
	do                                                                             \
	{                                                                              \
		if (UNLIKELY(!(expr)))                                                     \
		{                                                                          \
			::FDebug::AssertFailedf(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__); \
		}                                                                          \
	} while (false)

// The expression is evaluated exactly once, so a call with side effects may be placed inside.
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
#define checkNoEntry() ::FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define unimplemented() ::FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)
#define checkCode(Code) \
	do                  \
	{                   \
		Code;           \
	} while (false)

// exchange returns the previous flag, so the first pass sees false and the second sees true and
// fails. The flag is never cleared: a later second call fails just like a nested one. The macro
// expands to two statements and needs an enclosing block.
#define checkNoReentry()                                                                           \
	static std::atomic<bool> PREPROCESSOR_JOIN(bBeenHere, __LINE__){false};                       \
	checkf(!PREPROCESSOR_JOIN(bBeenHere, __LINE__).exchange(true), TEXT("Enclosing block was called more than once"))

// The expression is discarded without being evaluated, so anything it would have changed does not
// happen. verifySlow is the form that still runs it.
#define checkSlow(expr) \
	do                  \
	{                   \
	} while (false)
#define checkfSlow(expr, format, ...) checkSlow(expr)
#define verifySlow(expr) \
	do                   \
	{                    \
		(void)(expr);    \
	} while (false)

// An ensure reports its first failure at each call site (ensureAlways every time) and lets the
// program go on; the expression's value is the condition.
#define UE_ENSURE_IMPL(bAlways, expr, ...)                                                       \
	(LIKELY(!!(expr)) || ([](const ANSICHAR* File, int32 Line, auto&&... Args) -> bool          \
		{                                                                                      \
			static std::atomic<bool> bExecuted{false};                                         \
			if ((bAlways) || !bExecuted.exchange(true))                                        \
			{                                                                                  \
				::FDebug::EnsureFailedf(#expr, File, Line, Args...);                           \
			}                                                                                  \
			return false;                                                                      \
		})(__FILE__, __LINE__, ##__VA_ARGS__))

// This is an expression and can be the condition of an if. Each expansion creates its own lambda
// type and so its own bExecuted flag, which is what limits reporting per call site. When the
// condition holds, the || skips the lambda and the message arguments are not evaluated.
#define ensure(expr) UE_ENSURE_IMPL(false, expr, TEXT(""))
#define ensureMsgf(expr, format, ...) UE_ENSURE_IMPL(false, expr, format, ##__VA_ARGS__)
#define ensureAlways(expr) UE_ENSURE_IMPL(true, expr, TEXT(""))
#define ensureAlwaysMsgf(expr, format, ...) UE_ENSURE_IMPL(true, expr, format, ##__VA_ARGS__)
