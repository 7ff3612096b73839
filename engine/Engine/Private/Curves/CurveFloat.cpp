/*
 * Picks which curve a runtime float curve uses: the external asset if one is set, otherwise the
 * curve stored inline.
 */
#include "Curves/CurveFloat.h"

#include "CurveTextImport.h"

UCurveFloat::UCurveFloat()
{
}

// Edits through this pointer change the shared asset when ExternalCurve is set.
FRichCurve* FRuntimeFloatCurve::GetRichCurve()
{
	return ExternalCurve ? &ExternalCurve->FloatCurve : &EditorCurveData;
}

const FRichCurve* FRuntimeFloatCurve::GetRichCurveConst() const
{
	return ExternalCurve ? &ExternalCurve->FloatCurve : &EditorCurveData;
}

bool FRuntimeFloatCurve::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	return CurveTextImport::ImportRuntimeFloatCurve(Buffer, *this);
}
