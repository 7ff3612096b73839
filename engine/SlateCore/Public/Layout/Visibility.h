/*
 * Packs each visibility state into flag bits, so that the queries are mask tests and not
 * comparisons with every named state. The constructor that takes bits is private, so other code
 * starts from the named constants or from the default, which is Visible. Equality compares the
 * whole bit set.
 */
#pragma once

#include "CoreMinimal.h"

// Whether a widget is drawn, whether it takes space, and whether it and its children can be hit by
// the pointer.
struct SLATECORE_API EVisibility
{
	static const EVisibility Visible;
	static const EVisibility Collapsed;
	static const EVisibility Hidden;
	static const EVisibility HitTestInvisible;
	static const EVisibility SelfHitTestInvisible;
	static const EVisibility All;

	constexpr EVisibility()
		: Value(VIS_Visible)
	{
	}

	bool operator==(const EVisibility& Other) const { return Value == Other.Value; }
	bool operator!=(const EVisibility& Other) const { return Value != Other.Value; }

	bool IsVisible() const { return (Value & VISPRIVATE_Visible) != 0; }
	bool IsHitTestVisible() const { return (Value & VISPRIVATE_SelfHitTestVisible) != 0; }
	bool AreChildrenHitTestVisible() const { return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0; }

	FString ToString() const;

private:
	// Grants access to the raw bits. The public queries cannot tell Collapsed from Hidden, since
	// both answer false to all three.
	friend class FArrangedChildren;

	enum Private : uint8
	{
		VISPRIVATE_Visible = 1 << 0,
		VISPRIVATE_Collapsed = 1 << 1,
		VISPRIVATE_Hidden = 1 << 2,
		VISPRIVATE_SelfHitTestVisible = 1 << 3,
		VISPRIVATE_ChildrenHitTestVisible = 1 << 4,

		// Visible is 1 + 8 + 16 = 25, HitTestInvisible keeps only 1, and SelfHitTestInvisible is 1
		// + 16 = 17, so its children can still be hit.
		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = VISPRIVATE_Collapsed,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		// With all five bits set (31), this shares a bit with every other state but equals none of
		// them.
		VIS_All = VISPRIVATE_Visible | VISPRIVATE_Collapsed | VISPRIVATE_Hidden | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
	};

	explicit constexpr EVisibility(Private InValue)
		: Value(InValue)
	{
	}

	Private Value;
};

// Constant-initialised, so that widgets made during static initialisation can use them.
inline constexpr EVisibility EVisibility::Visible{EVisibility::VIS_Visible};
inline constexpr EVisibility EVisibility::Collapsed{EVisibility::VIS_Collapsed};
inline constexpr EVisibility EVisibility::Hidden{EVisibility::VIS_Hidden};
inline constexpr EVisibility EVisibility::HitTestInvisible{EVisibility::VIS_HitTestInvisible};
inline constexpr EVisibility EVisibility::SelfHitTestInvisible{EVisibility::VIS_SelfHitTestInvisible};
inline constexpr EVisibility EVisibility::All{EVisibility::VIS_All};
