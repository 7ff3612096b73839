/*
 * Tabulates, for each visibility kind, whether it is drawn, whether it and its children can be
 * hit, and which arranged-children filters accept it.
 */
#include "Layout/ArrangedChildren.h"
#include "Layout/Visibility.h"

#include <gtest/gtest.h>

#include <string>

TEST(VisibilityTests, DrawnAndHitTestableByKind)
{
	struct FCase
	{
		EVisibility Visibility;
		bool bVisible;
		bool bSelfHitTest;
		bool bChildrenHitTest;
		bool bPassesVisibleFilter;
	};
	const FCase Cases[] = {
		{EVisibility::Visible, true, true, true, true},
		{EVisibility::Collapsed, false, false, false, false},
		{EVisibility::Hidden, false, false, false, false},
		{EVisibility::HitTestInvisible, true, false, false, true},
		{EVisibility::SelfHitTestInvisible, true, false, true, true},
	};
	// The Visible filter follows drawing, not hit testing: both hit-test-invisible kinds pass it,
	// while Hidden and Collapsed do not.
	const FArrangedChildren VisibleOnly(EVisibility::Visible);
	const FArrangedChildren Everything(EVisibility::All);
	for (const FCase& Case : Cases)
	{
		// Names the failing row, since the same expectations run for all of them.
		SCOPED_TRACE(std::string(TCHAR_TO_UTF8(*Case.Visibility.ToString())));
		EXPECT_EQ(Case.Visibility.IsVisible(), Case.bVisible);
		EXPECT_EQ(Case.Visibility.IsHitTestVisible(), Case.bSelfHitTest);
		EXPECT_EQ(Case.Visibility.AreChildrenHitTestVisible(), Case.bChildrenHitTest);
		EXPECT_EQ(VisibleOnly.Accepts(Case.Visibility), Case.bPassesVisibleFilter);
		EXPECT_TRUE(Everything.Accepts(Case.Visibility));
	}
	EXPECT_EQ(EVisibility(), EVisibility::Visible);
}
