/*
 * Defines the interface through which log text reaches a destination. The Log and Logf helpers
 * fill in a default verbosity or category where none is given, and end in the three-argument
 * Serialize, the one method a device must implement.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

// Receives log messages: the bare text, without the category and verbosity prefix.
class FOutputDevice
{
public:
	FOutputDevice() = default;
	virtual ~FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	// Drops the extra number unless overridden. A class that overrides only one Serialize hides
	// the other by name, and needs a using declaration to keep both callable.
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double) { Serialize(V, Verbosity, Category); }
	virtual void Flush() {}
	virtual void TearDown() {}
	virtual bool CanBeUsedOnAnyThread() const { return false; }
	virtual bool CanBeUsedOnMultipleThreads() const { return false; }

	void Log(const TCHAR* S) { Serialize(S, ELogVerbosity::Log, NAME_None); }
	void Log(ELogVerbosity::Type Verbosity, const TCHAR* S) { Serialize(S, Verbosity, NAME_None); }
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Str) { Serialize(Str, Verbosity, Category); }
	void Log(const FString& S) { Serialize(*S, ELogVerbosity::Log, NAME_None); }

	template<typename FmtType, typename... Types>
	void Logf(const FmtType& Fmt, Types... Args)
	{
		Log(FString::Printf(Fmt, Args...));
	}

	template<typename FmtType, typename... Types>
	void Logf(ELogVerbosity::Type Verbosity, const FmtType& Fmt, Types... Args)
	{
		// The formatted string is a temporary that lives until this call returns, so a device that
		// keeps the text for later must copy it.
		Log(Verbosity, *FString::Printf(Fmt, Args...));
	}
};
