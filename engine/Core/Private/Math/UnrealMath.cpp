/*
 * Supplies random numbers and a small parser for "Key=number" fields. Two separate generators
 * exist per thread: one starts from the clock and feeds most functions, the other starts from a
 * fixed seed and feeds only SRand. Seeding either one affects the calling thread alone.
 */
#include "Math/UnrealMath.h"

#include <chrono>
#include <random>

namespace
{
	std::mt19937& Generator()
	{
		thread_local std::mt19937 Engine(static_cast<uint32>(std::chrono::steady_clock::now().time_since_epoch().count()));
		return Engine;
	}

	std::mt19937& SeededGenerator()
	{
		// The fixed seed makes each thread's SRand sequence repeat from run to run until SRandInit
		// changes it.
		thread_local std::mt19937 Engine(0);
		return Engine;
	}
}

int32 FMath::Rand()
{
	// The mask keeps 15 bits, giving 0 to 32767.
	return static_cast<int32>(Generator()() & 0x7fff);
}

void FMath::RandInit(int32 Seed)
{
	Generator().seed(static_cast<uint32>(Seed));
}

float FMath::FRand()
{
	return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
}

void FMath::SRandInit(int32 Seed)
{
	SeededGenerator().seed(static_cast<uint32>(Seed));
}

float FMath::SRand()
{
	return std::uniform_real_distribution<float>(0.0f, 1.0f)(SeededGenerator());
}

int32 FMath::RandHelper(int32 A)
{
	// The distribution includes both ends, hence A - 1. Zero or negative A returns 0 without
	// advancing the generator.
	return A > 0 ? std::uniform_int_distribution<int32>(0, A - 1)(Generator()) : 0;
}

int64 FMath::RandHelper64(int64 A)
{
	return A > 0 ? std::uniform_int_distribution<int64>(0, A - 1)(Generator()) : 0;
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	// An empty or reversed range returns Min, because the distribution requires ordered bounds.
	return Max > Min ? std::uniform_int_distribution<int32>(Min, Max)(Generator()) : Min;
}

int64 FMath::RandRange(int64 Min, int64 Max)
{
	return Max > Min ? std::uniform_int_distribution<int64>(Min, Max)(Generator()) : Min;
}

double FMath::FRandRange(double InMin, double InMax)
{
	return InMin + (InMax - InMin) * std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

bool FMath::RandBool()
{
	return RandHelper(2) == 1;
}

namespace UE::Math::Private
{
	// Reads the number right after the first case-insensitive match of Key. OutValue is written
	// only on success, so callers can preset a default.
	bool ParseFloatField(const FString& Source, const TCHAR* Key, double& OutValue)
	{
		const int32 Index = Source.Find(Key, ESearchCase::IgnoreCase);
		if (Index == INDEX_NONE)
		{
			return false;
		}
		const TCHAR* Start = *Source + Index + FCString::Strlen(Key);
		const TCHAR* Cursor = Start;
		if (*Cursor == TEXT('-') || *Cursor == TEXT('+'))
		{
			++Cursor;
		}
		// Requires a digit, or a point followed by a digit, so "R=-.5" passes while "R= 5" and
		// "R=abc" fail instead of reading as 0.
		if (!FChar::IsDigit(*Cursor) && !(*Cursor == TEXT('.') && FChar::IsDigit(Cursor[1])))
		{
			return false;
		}
		// Parsing restarts at Start, before the sign, so the sign is kept.
		OutValue = FCString::Atod(Start);
		return true;
	}
}
