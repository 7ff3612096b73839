/*
 * Log categories hold a name and a verbosity level that can change at run time, under a limit
 * fixed at compile time. The base carries the state, and the template supplies its levels as
 * constants.
 */
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"

#include <atomic>

struct FLogCategoryBase
{
	CORE_API FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity);

	FORCEINLINE bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		// The mask strips extra flag bits before comparing. A higher number is more detailed, so a
		// category at Warning passes Error but suppresses Log. Relaxed order suffices because the
		// level guards no other data.
		return (VerbosityLevel & ELogVerbosity::VerbosityMask) > Verbosity.load(std::memory_order_relaxed);
	}

	const TCHAR* GetCategoryName() const { return CategoryName; }
	ELogVerbosity::Type GetVerbosity() const { return static_cast<ELogVerbosity::Type>(Verbosity.load(std::memory_order_relaxed)); }
	ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeVerbosity; }

	// The runtime level never rises above the level the category was compiled with.
	CORE_API void SetVerbosity(ELogVerbosity::Type NewVerbosity);
	void ResetVerbosity() { SetVerbosity(DefaultVerbosity); }

private:
	const TCHAR* CategoryName;
	std::atomic<uint8> Verbosity;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
};

template<ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	// A constant here lets UE_LOG test the level in if constexpr.
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	explicit FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
