/*
 * Keeps a desktop position, a size and the shown and modal flags, and hosts one content widget in
 * the slot it inherits. Moving, showing and marking as modal only record state here, for the
 * getters to report. Window size and client size are one stored value, so no conversion between
 * them is needed.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/Geometry.h"
#include "Layout/SlateRect.h"
#include "Types/SlateVector2.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

// A top-level window on the desktop. Its content fills its client area, which here is the whole
// window: the stand-in draws no title bar or border.
class SLATECORE_API SWindow : public SCompoundWidget
{
public:
	// The vectors are zeroed explicitly, so a caller that leaves one out passes (0, 0).
	SLATE_BEGIN_ARGS(SWindow)
		: _Title()
		, _ScreenPosition(FVector2D::ZeroVector)
		, _ClientSize(FVector2D::ZeroVector)
	{
	}
		SLATE_ATTRIBUTE(FText, Title)
		SLATE_ARGUMENT(FVector2D, ScreenPosition)
		SLATE_ARGUMENT(FVector2D, ClientSize)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	FText GetTitle() const { return Title.Get(); }
	// Replaces the whole attribute, so a title that was bound to a function stops following it.
	void SetTitle(const FText& InTitle) { Title = InTitle; }

	// Takes the place of the previous content, which is destroyed if nothing else refers to it.
	void SetContent(TSharedRef<SWidget> InContent) { ChildSlot.AttachWidget(InContent); }
	TSharedRef<const SWidget> GetContent() const { return ChildSlot.GetWidget(); }

	UE::Slate::FDeprecateVector2DResult GetPositionInScreen() const { return ScreenPosition; }
	UE::Slate::FDeprecateVector2DResult GetSizeInScreen() const { return Size; }
	UE::Slate::FDeprecateVector2DResult GetClientSizeInScreen() const { return Size; }
	FSlateRect GetRectInScreen() const;
	FGeometry GetWindowGeometryInScreen() const;
	bool IsScreenspaceMouseWithin(const UE::Slate::FDeprecateVector2DParameter& ScreenspaceMouseCoordinate) const { return GetRectInScreen().ContainsPoint(ScreenspaceMouseCoordinate); }

	// Double-precision coordinates are narrowed to float by the parameter type.
	void MoveWindowTo(const UE::Slate::FDeprecateVector2DParameter& NewPosition) { ScreenPosition = NewPosition; }
	// Negative sizes are taken as zero.
	void Resize(const UE::Slate::FDeprecateVector2DParameter& NewClientSize);

	void ShowWindow() { bIsShown = true; }
	void HideWindow() { bIsShown = false; }
	// Separate from the inherited GetVisibility, which ShowWindow and HideWindow leave alone; the
	// flag starts out false.
	bool IsVisible() const { return bIsShown; }

	void SetAsModalWindow() { bIsModalWindow = true; }
	bool IsModalWindow() const { return bIsModalWindow; }

	virtual bool Advanced_IsWindow() const override { return true; }
	virtual bool SupportsKeyboardFocus() const override { return true; }

private:
	TAttribute<FText> Title;
	FVector2f ScreenPosition = FVector2f(0.0f, 0.0f);
	FVector2f Size = FVector2f(0.0f, 0.0f);
	bool bIsShown = false;
	bool bIsModalWindow = false;
};
