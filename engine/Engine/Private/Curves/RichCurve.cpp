/*
 * Stores keys in time order and evaluates the curve between and beyond them. Eval first lets
 * RemapTimeValue fold a time outside the keys back into their range for the repeating modes, then
 * EvalInRange finds the segment and interpolates, or extends the curve at its ends. The
 * interpolation mode of a segment is that of its starting key. Ascending key times are an
 * invariant that AddKey and the text import keep and the binary search depends on.
 */
#include "Curves/RichCurve.h"

#include "CurveTextImport.h"

namespace
{
	// T0 and T1 are slopes per whole segment, not per unit of time. With both zero, P0 = 0 and P1
	// = 10, an Alpha of 0.5 gives 5.
	float CubicHermite(float P0, float T0, float P1, float T1, float Alpha)
	{
		const float A2 = Alpha * Alpha;
		const float A3 = A2 * Alpha;
		return (2.0f * A3 - 3.0f * A2 + 1.0f) * P0 + (A3 - 2.0f * A2 + Alpha) * T0 + (-2.0f * A3 + 3.0f * A2) * P1 + (A3 - A2) * T1;
	}

	// The slope with which a line leaves the curve at its end, from the segment next to that end.
	float EndSlope(const FRichCurveKey& Near, const FRichCurveKey& Far, bool bLeavingFirst)
	{
		// At the curve's start the near key begins the segment; at its end the far key does, and
		// that key's mode applies.
		const FRichCurveKey& SegmentStart = bLeavingFirst ? Near : Far;
		switch (SegmentStart.InterpMode)
		{
			case RCIM_Constant:
				return 0.0f;
			case RCIM_Cubic:
				return bLeavingFirst ? Near.LeaveTangent : Near.ArriveTangent;
			default:
			{
				const float DeltaTime = Far.Time - Near.Time;
				// Both differences change sign together, so the order does not matter: Near (2,
				// 10) and Far (0, 0) give -10 / -2 = 5.
				return FMath::IsNearlyZero(DeltaTime) ? 0.0f : (Far.Value - Near.Value) / DeltaTime;
			}
		}
	}
}

void FRichCurve::AddKey(float InTime, float InValue)
{
	int32 Index = 0;
	while (Index < Keys.Num() && Keys[Index].Time < InTime)
	{
		++Index;
	}
	// An exact match in time changes only the value; the key's mode and tangents stay.
	if (Index < Keys.Num() && Keys[Index].Time == InTime)
	{
		Keys[Index].Value = InValue;
		return;
	}
	Keys.Insert(FRichCurveKey(InTime, InValue), Index);
}

void FRichCurve::SetKeyInterpMode(int32 KeyIndex, ERichCurveInterpMode NewInterpMode)
{
	if (Keys.IsValidIndex(KeyIndex))
	{
		Keys[KeyIndex].InterpMode = NewInterpMode;
	}
}

// Folds InTime into the key range and returns the value offset to add afterwards. Other modes, and
// times already in range, leave InTime as it is and return 0.
float FRichCurve::RemapTimeValue(float& InTime) const
{
	const int32 NumKeys = Keys.Num();
	if (NumKeys < 2)
	{
		return 0.0f;
	}
	const FRichCurveKey& First = Keys[0];
	const FRichCurveKey& Last = Keys[NumKeys - 1];
	const float Duration = Last.Time - First.Time;
	if (!(Duration > 0.0f) || !FMath::IsFinite(InTime))
	{
		return 0.0f;
	}

	const bool bBefore = InTime < First.Time;
	const bool bAfter = InTime > Last.Time;
	const ERichCurveExtrapolation Extrap = bBefore ? PreInfinityExtrap.GetValue() : (bAfter ? PostInfinityExtrap.GetValue() : RCCE_Constant);
	if (Extrap != RCCE_Cycle && Extrap != RCCE_CycleWithOffset && Extrap != RCCE_Oscillate)
	{
		return 0.0f;
	}

	// Floor, not truncation, so times before the first key work too. With keys from 0 to 2, time 5
	// gives 2 cycles and Local 1; time -0.5 gives -1 cycle and Local 1.5.
	const float Cycles = FMath::FloorToFloat((InTime - First.Time) / Duration);
	float Local = InTime - First.Time - Cycles * Duration;
	// Odd cycles run backwards. The test is against zero because -1 % 2 is -1; time -0.5 above is
	// mirrored to 0.5.
	if (Extrap == RCCE_Oscillate && (static_cast<int64>(Cycles) % 2) != 0)
	{
		Local = Duration - Local;
	}
	InTime = First.Time + Local;
	return Extrap == RCCE_CycleWithOffset ? Cycles * (Last.Value - First.Value) : 0.0f;
}

// Needs at least one key, which Eval checks before calling.
float FRichCurve::EvalInRange(float InTime) const
{
	const int32 NumKeys = Keys.Num();
	const FRichCurveKey& First = Keys[0];
	const FRichCurveKey& Last = Keys[NumKeys - 1];
	if (NumKeys == 1)
	{
		return First.Value;
	}
	if (InTime <= First.Time)
	{
		if (PreInfinityExtrap == RCCE_Linear)
		{
			return First.Value + EndSlope(First, Keys[1], true) * (InTime - First.Time);
		}
		return First.Value;
	}
	if (InTime >= Last.Time)
	{
		if (PostInfinityExtrap == RCCE_Linear)
		{
			return Last.Value + EndSlope(Last, Keys[NumKeys - 2], false) * (InTime - Last.Time);
		}
		return Last.Value;
	}

	// Binary search for the segment [Keys[Low], Keys[Low + 1]) holding the time.
	int32 Low = 0;
	int32 High = NumKeys - 1;
	// Keeps Keys[Low].Time <= InTime < Keys[High].Time. With times 0, 1, 1, 2 and InTime 1, Low
	// ends at 2, the later of the equal keys.
	while (High - Low > 1)
	{
		const int32 Mid = (Low + High) / 2;
		if (Keys[Mid].Time <= InTime)
		{
			Low = Mid;
		}
		else
		{
			High = Mid;
		}
	}
	const FRichCurveKey& Key0 = Keys[Low];
	const FRichCurveKey& Key1 = Keys[Low + 1];
	const float Diff = Key1.Time - Key0.Time;
	if (!(Diff > 0.0f) || Key0.InterpMode == RCIM_Constant)
	{
		return Key0.Value;
	}
	const float Alpha = (InTime - Key0.Time) / Diff;
	if (Key0.InterpMode == RCIM_Cubic)
	{
		// Tangents are slopes per unit of time; multiplying by Diff turns them into slopes per
		// segment.
		return CubicHermite(Key0.Value, Key0.LeaveTangent * Diff, Key1.Value, Key1.ArriveTangent * Diff, Alpha);
	}
	return FMath::Lerp(Key0.Value, Key1.Value, Alpha);
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
	if (Keys.Num() == 0)
	{
		// MAX_flt marks a curve without a default of its own, so the caller's default applies.
		return DefaultValue == MAX_flt ? InDefaultValue : DefaultValue;
	}
	// A separate statement, because this call changes InTime and must finish before EvalInRange
	// reads it.
	const float CycleValueOffset = RemapTimeValue(InTime);
	return EvalInRange(InTime) + CycleValueOffset;
}

bool FRichCurve::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	return CurveTextImport::ImportRichCurve(Buffer, *this);
}
