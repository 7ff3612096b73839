/*
 * Stops the build unless TCHAR is two bytes wide.
 */
#include "CoreTypes.h"

static_assert(sizeof(TCHAR) == 2, "TCHAR holds one UTF-16 code unit");
