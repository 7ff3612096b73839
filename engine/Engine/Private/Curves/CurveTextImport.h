#pragma once

#include "CoreMinimal.h"

struct FRichCurve;
struct FRuntimeFloatCurve;

// Reads curves from the engine's property text form. On success the buffer points past the value
// and the target holds it; on failure the target is left as it was.
namespace CurveTextImport
{
	bool ImportRichCurve(const TCHAR*& Buffer, FRichCurve& OutCurve);
	bool ImportRuntimeFloatCurve(const TCHAR*& Buffer, FRuntimeFloatCurve& OutCurve);
}
