/*
 * Builds curves from their text form and checks what they evaluate to, inside the key range and
 * beyond it. One table pairs curve text with a time and an expected value; another lists text that
 * must be refused. The last test covers the runtime curve, which holds its own keys but prefers a
 * curve asset once one is set.
 */
#include "Curves/CurveFloat.h"
#include "Curves/RichCurve.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	// A failed import is reported with its text but does not stop the caller, which then evaluates
	// whatever the curve holds.
	FRichCurve Import(const TCHAR* Text)
	{
		FRichCurve Curve;
		const TCHAR* Buffer = Text;
		EXPECT_TRUE(Curve.ImportTextItem(Buffer, 0, nullptr, nullptr)) << TCHAR_TO_UTF8(Text);
		return Curve;
	}
}

TEST(RichCurve, EvaluatesKeysByInterpolationAndExtrapolation)
{
	FRichCurve Empty;
	// Without keys the second argument is returned, until the curve has a default of its own,
	// which then wins: 2.5 rather than 7.
	EXPECT_FLOAT_EQ(Empty.Eval(0.3f, 0.0f), 0.0f);
	EXPECT_FLOAT_EQ(Empty.Eval(0.3f, 7.0f), 7.0f);
	Empty.SetDefaultValue(2.5f);
	EXPECT_FLOAT_EQ(Empty.Eval(0.3f, 7.0f), 2.5f);

	struct FCase
	{
		const char* What;
		const TCHAR* Text;
		float Time;
		float Expected;
	};
	// The flat cubic at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. The cycle with offset at
	// 2.25 has finished two cycles that add 1 each, so 2 + 0.25. The oscillating curve at 1.25
	// runs back down from 1 to 0.75.
	const FCase Cases[] = {
		{"linear inside", TEXT("(Keys=((Time=0.0,Value=0.0),(Time=2.0,Value=4.0)))"), 0.5f, 1.0f},
		{"constant holds the left key", TEXT("(Keys=((InterpMode=RCIM_Constant,Time=0.0,Value=1.0),(Time=2.0,Value=4.0)))"), 1.9f, 1.0f},
		{"cubic with flat tangents eases", TEXT("(Keys=((InterpMode=RCIM_Cubic,Time=0.0,Value=0.0),(Time=1.0,Value=1.0)))"), 0.25f, 0.15625f},
		{"cubic follows its tangents", TEXT("(Keys=((InterpMode=RCIM_Cubic,Time=0.0,Value=0.0,LeaveTangent=1.0),(Time=1.0,Value=1.0,ArriveTangent=1.0)))"), 0.25f, 0.25f},
		{"constant before the first key", TEXT("(Keys=((Time=1.0,Value=3.0),(Time=2.0,Value=5.0)))"), 0.0f, 3.0f},
		{"linear after the last key", TEXT("(PostInfinityExtrap=RCCE_Linear,Keys=((Time=1.0,Value=3.0),(Time=2.0,Value=5.0)))"), 3.0f, 7.0f},
		{"linear before the first key", TEXT("(PreInfinityExtrap=RCCE_Linear,Keys=((Time=1.0,Value=3.0),(Time=2.0,Value=5.0)))"), 0.0f, 1.0f},
		{"cycle", TEXT("(PostInfinityExtrap=RCCE_Cycle,Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=1.0)))"), 1.25f, 0.25f},
		{"cycle with offset", TEXT("(PostInfinityExtrap=RCCE_CycleWithOffset,Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=1.0)))"), 2.25f, 2.25f},
		{"oscillate", TEXT("(PostInfinityExtrap=RCCE_Oscillate,Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=1.0)))"), 1.25f, 0.75f},
		{"a single key everywhere", TEXT("(Keys=((Time=1.0,Value=3.0)))"), -5.0f, 3.0f},
		{"keys out of order are sorted", TEXT("(Keys=((Time=2.0,Value=4.0),(Time=0.0,Value=0.0)))"), 1.0f, 2.0f},
		{"keys win over the default", TEXT("(DefaultValue=9.0,Keys=((Time=0.0,Value=1.0)))"), 0.0f, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_NEAR(Import(Case.Text).Eval(Case.Time, 0.0f), Case.Expected, 1e-5f);
	}
}

TEST(RichCurve, RejectsMalformedTextAndKeepsTheCurve)
{
	const TCHAR* Bad[] = {
		TEXT("(Keys=((Time=0.0,Value=0.0)"),
		TEXT("(Keys=((Time=abc,Value=0.0)))"),
		TEXT("(Keys=((InterpMode=RCIM_Wobbly,Time=0.0,Value=0.0)))"),
		TEXT("Keys=()"),
		TEXT(""),
	};
	for (const TCHAR* Text : Bad)
	{
		FRichCurve Curve;
		Curve.AddKey(1.0f, 5.0f);
		const TCHAR* Buffer = Text;
		EXPECT_FALSE(Curve.ImportTextItem(Buffer, 0, nullptr, nullptr)) << TCHAR_TO_UTF8(Text);
		// A refused import leaves the read position where it was, and the key added beforehand
		// must still be the only one.
		EXPECT_EQ(Buffer, Text);
		ASSERT_EQ(Curve.GetNumKeys(), 1);
		EXPECT_FLOAT_EQ(Curve.Eval(0.0f), 5.0f);
	}
}

TEST(RuntimeFloatCurve, ImportsTheEngineFormAndPrefersTheExternalCurve)
{
	FRuntimeFloatCurve Curve;
	const TCHAR* Text = TEXT("(EditorCurveData=(Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=1.0))),ExternalCurve=None)");
	const TCHAR* Buffer = Text;
	ASSERT_TRUE(Curve.ImportTextItem(Buffer, 0, nullptr, nullptr));
	EXPECT_EQ(*Buffer, 0);
	EXPECT_EQ(Curve.GetRichCurveConst(), &Curve.EditorCurveData);
	EXPECT_FLOAT_EQ(Curve.GetRichCurveConst()->Eval(0.5f), 0.5f);

	// The asset has no keys, so its default of 3 shows that it was evaluated and not the embedded
	// keys, which give 0.5.
	UCurveFloat* Asset = NewObject<UCurveFloat>(GetTransientPackage());
	Asset->FloatCurve.SetDefaultValue(3.0f);
	Curve.ExternalCurve = Asset;
	EXPECT_FLOAT_EQ(Curve.GetRichCurveConst()->Eval(0.5f), 3.0f);
}
