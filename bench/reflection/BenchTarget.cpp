/*
 * Returns a plain sum, so little work that the call itself dominates.
 */
#include "BenchTarget.h"

FORCENOINLINE int32 UBenchTarget::Add(int32 A, int32 B) const
{
	return A + B;
}
