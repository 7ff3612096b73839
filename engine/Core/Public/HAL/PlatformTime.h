/*
 * Reads the steady clock and converts its readings; a cycle here is one nanosecond, which gives
 * the fixed factors 1e-9 and 1e-6.
 */
#pragma once

#include "CoreTypes.h"

#include <chrono>

struct FPlatformTime
{
	// Seconds on a steady clock; only differences between two readings mean anything.
	static double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
	static uint64 Cycles64() { return static_cast<uint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count()); }
	// Keeps the low 32 bits, which wrap about every 4.29 seconds; time longer spans with Cycles64.
	static uint32 Cycles() { return static_cast<uint32>(Cycles64()); }
	static double GetSecondsPerCycle() { return 1e-9; }
	static double GetSecondsPerCycle64() { return 1e-9; }
	// For example, 2500000 cycles give 2.5 milliseconds.
	static double ToMilliseconds(uint32 Cycles) { return Cycles * 1e-6; }
	static double ToMilliseconds64(uint64 Cycles) { return static_cast<double>(Cycles) * 1e-6; }
	static double ToSeconds(uint32 Cycles) { return Cycles * 1e-9; }
	static double ToSeconds64(uint64 Cycles) { return static_cast<double>(Cycles) * 1e-9; }
};
