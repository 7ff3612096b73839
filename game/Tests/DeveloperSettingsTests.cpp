/*
 * Loads the analog input curve of the developer settings from configuration text, once well formed
 * and once broken. The test works on the class default object and swaps the global configuration
 * for a local one, so both are put back at the end.
 */
#include "Misc/ConfigCacheIni.h"
#include "Settings/QV_DeveloperSettings.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

TEST(QVDeveloperSettings, CurveStartsEmptyAndLoadsFromTheClassSection)
{
	UQV_DeveloperSettings* Settings = GetMutableDefault<UQV_DeveloperSettings>();
	const FRuntimeFloatCurve Saved = Settings->AnalogInputCurve;
	// Starts from a freshly built curve, so the emptiness checks do not depend on what the
	// project's configuration had loaded.
	Settings->AnalogInputCurve = FRuntimeFloatCurve();
	EXPECT_FALSE(Settings->AnalogInputCurve.GetRichCurveConst()->HasAnyData());
	EXPECT_EQ(Settings->AnalogInputCurve.ExternalCurve, nullptr);

	// A configuration of the test's own, so that nothing reaches the project's files.
	FConfigCacheIni TestConfig;
	FConfigCacheIni* const SavedConfig = GConfig;
	const FString SavedGameIni = GGameIni;
	GConfig = &TestConfig;
	GGameIni = TEXT("QVDeveloperSettingsTestGame");
	TestConfig.LoadBranch(GGameIni, TEXT("/nonexistent/DefaultGame.ini"), TEXT("/nonexistent/Game.ini"));
	const FString Section = UQV_DeveloperSettings::StaticClass()->GetPathName();
	EXPECT_EQ(Section, FString(TEXT("/Script/Quorvane.QV_DeveloperSettings")));
	GConfig->SetString(*Section, TEXT("AnalogInputCurve"), TEXT("(EditorCurveData=(Keys=((Time=0.0,Value=0.0),(Time=1.0,Value=2.0))),ExternalCurve=None)"), GGameIni);
	// The class default object reads its section as it is made; read it again for the changed text.
	Settings->PostInitProperties();
	const FRichCurve& Curve = *Settings->AnalogInputCurve.GetRichCurveConst();
	ASSERT_EQ(Curve.GetNumKeys(), 2);
	// Halfway between the keys (0, 0) and (1, 2), linear interpolation gives 1.
	EXPECT_FLOAT_EQ(Curve.Eval(0.5f), 1.0f);

	GConfig->SetString(*Section, TEXT("AnalogInputCurve"), TEXT("(EditorCurveData=(Keys=((Time=oops"), GGameIni);
	Settings->PostInitProperties();
	// Text that cannot be parsed leaves the earlier curve in place, so the two keys are still
	// there.
	EXPECT_EQ(Settings->AnalogInputCurve.GetRichCurveConst()->GetNumKeys(), 2);

	// GConfig points at a local object, so it has to be set back before that object is destroyed
	// on return.
	GConfig = SavedConfig;
	GGameIni = SavedGameIni;
	Settings->AnalogInputCurve = Saved;
}
