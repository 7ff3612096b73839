/*
 * Checks the kind of representative keys against a table, then checks that keys are compared,
 * built and hashed purely by name.
 */
#include "InputCoreTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Expected answers for one key. The analog and digital answers are not listed, because the
	// test derives them from the validity and axis columns.
	struct FKeyCase
	{
		FKey Key;
		bool bValid;
		bool bGamepad;
		bool bMouse;
		bool bModifier;
		bool bAxis1D;
		bool bAxis2D;
	};
}

TEST(KeyTests, KindsOfKeys)
{
	const FKeyCase Cases[] = {
		{EKeys::LeftMouseButton, true, false, true, false, false, false},
		{EKeys::MouseX, true, false, true, false, true, false},
		{EKeys::Enter, true, false, false, false, false, false},
		{EKeys::SpaceBar, true, false, false, false, false, false},
		{EKeys::LeftShift, true, false, false, true, false, false},
		{EKeys::Gamepad_LeftX, true, true, false, false, true, false},
		{EKeys::Gamepad_Left2D, true, true, false, false, false, true},
		{EKeys::Gamepad_FaceButton_Bottom, true, true, false, false, false, false},
		{EKeys::Gamepad_LeftStick_Up, true, true, false, false, false, false},
		{EKeys::Virtual_Accept, true, true, false, false, false, false},
		{EKeys::Invalid, false, false, false, false, false, false},
		{FKey(TEXT("NoSuchKey")), false, false, false, false, false, false},
	};
	for (const FKeyCase& Case : Cases)
	{
		// Adds the key's name to any failure message, as the expectations below are shared by all
		// cases.
		SCOPED_TRACE(std::string(TCHAR_TO_UTF8(*Case.Key.ToString())));
		EXPECT_EQ(Case.Key.IsValid(), Case.bValid);
		EXPECT_EQ(Case.Key.IsGamepadKey(), Case.bGamepad);
		EXPECT_EQ(Case.Key.IsMouseButton(), Case.bMouse);
		EXPECT_EQ(Case.Key.IsModifierKey(), Case.bModifier);
		EXPECT_EQ(Case.Key.IsAxis1D(), Case.bAxis1D);
		EXPECT_EQ(Case.Key.IsAxis2D(), Case.bAxis2D);
		EXPECT_EQ(Case.Key.IsAnalog(), Case.bAxis1D || Case.bAxis2D);
		// The validity term matters for Invalid and NoSuchKey, which have no axis and must still
		// not be digital.
		EXPECT_EQ(Case.Key.IsDigital(), Case.bValid && !Case.bAxis1D && !Case.bAxis2D);
		EXPECT_FALSE(Case.Key.IsTouch());
	}
}

TEST(KeyTests, KeysAreTheirNames)
{
	EXPECT_EQ(FKey(TEXT("Gamepad_LeftY")), EKeys::Gamepad_LeftY);
	// Also goes through the narrow-character constructor, unlike the line above.
	EXPECT_EQ(FKey("gamepad_lefty"), EKeys::Gamepad_LeftY) << "names ignore case";
	EXPECT_EQ(FKey(FName(TEXT("Virtual_Accept"))), EKeys::Virtual_Accept);
	EXPECT_NE(EKeys::Gamepad_LeftX, EKeys::Gamepad_LeftY);
	EXPECT_EQ(EKeys::Gamepad_FaceButton_Bottom.GetFName(), FName(TEXT("Gamepad_FaceButton_Bottom")));
	EXPECT_EQ(FKey().GetFName(), FName(NAME_None));

	TSet<FKey> Pressed;
	Pressed.Add(EKeys::LeftMouseButton);
	// A key built from text must hash and compare like the constant, so the second Add leaves the
	// set at one element.
	Pressed.Add(FKey(TEXT("LeftMouseButton")));
	EXPECT_EQ(Pressed.Num(), 1);
	EXPECT_TRUE(Pressed.Contains(EKeys::LeftMouseButton));
	EXPECT_FALSE(Pressed.Contains(EKeys::RightMouseButton));
}
