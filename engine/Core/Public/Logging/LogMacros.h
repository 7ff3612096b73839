/*
 * Logging statements pass through two filters before any formatting: a compile-time test against
 * the category's fixed limit, then a run-time test against its current level. What survives goes
 * to FMsg::Logf, which packs the arguments into a plain array for the non-template LogImpl. The
 * other macros create categories and read or change their levels.
 */
#pragma once

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "Misc/PrintfFormatter.h"

struct FMsg
{
	// Writes "<Category>: <Verbosity>: <text>" (no verbosity word for Log) to standard error and to
	// every output device of GLog. Fatal messages end the program.
	static CORE_API void LogImpl(const ANSICHAR* File, int32 Line, const TCHAR* Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);

	template<typename... Types>
	static void Logf(const ANSICHAR* File, int32 Line, const TCHAR* Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, const Types&... Args)
	{
		// The extra zero keeps the array from having no elements when a message takes no
		// arguments. It is not counted: two arguments make an array of three, while NumArgs is 2.
		const FPrintfArg Packed[] = {FPrintfArg::Make(Args)..., FPrintfArg::Make(0)};
		LogImpl(File, Line, Category, Verbosity, Format, Packed, sizeof...(Types));
	}
};

// Gives the category its own struct type and declares the object without creating it. The name is
// turned into a string for log output. One source file must supply the object with
// DEFINE_LOG_CATEGORY.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                             \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{                                                                                                                 \
		FORCEINLINE FLogCategory##CategoryName()                                                                      \
			: FLogCategory(TEXT(#CategoryName))                                                                       \
		{                                                                                                             \
		}                                                                                                             \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// Declares the type and creates the object in one step with static linkage, so each source file
// that expands it at file scope gets its own category with its own run-time level.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                            \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{                                                                                                               \
		FORCEINLINE FLogCategory##CategoryName()                                                                    \
			: FLogCategory(TEXT(#CategoryName))                                                                     \
		{                                                                                                           \
		}                                                                                                           \
	} CategoryName;

#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)

// Message arguments are evaluated only when both tests pass, so they must not carry side effects
// the program relies on. CategoryName must name the category object itself, since decltype on a
// reference would not give a class to look into. The do-while makes the macro a single statement,
// usable in an if without braces.
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                              \
	do                                                                                                                            \
	{                                                                                                                             \
		if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= decltype(CategoryName)::CompileTimeVerbosity)  \
		{                                                                                                                         \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))                                                             \
			{                                                                                                                     \
				::FMsg::Logf(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format, ##__VA_ARGS__); \
			}                                                                                                                     \
		}                                                                                                                         \
	} while (false)

// Condition is evaluated first, even when the category is suppressed, so a costly one is paid for
// every time.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...)    \
	do                                                              \
	{                                                               \
		if (Condition)                                              \
		{                                                           \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__); \
		}                                                           \
	} while (false)

// Only the run-time level is tested here, so ExecuteCode is compiled whatever the category's
// compile-time limit is.
#define UE_SUPPRESS(CategoryName, Verbosity, ExecuteCode)        \
	do                                                           \
	{                                                            \
		if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
		{                                                        \
			ExecuteCode;                                         \
		}                                                        \
	} while (false)

#define UE_GET_LOG_VERBOSITY(CategoryName) CategoryName.GetVerbosity()
// Verbosity is a bare level name such as Warning, since it is pasted after ELogVerbosity::, so a
// variable cannot be passed.
#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) CategoryName.SetVerbosity(ELogVerbosity::Verbosity)
