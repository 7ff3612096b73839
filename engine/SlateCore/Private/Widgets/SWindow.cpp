/*
 * Sets a window's title, screen rectangle and content, and supplies the unscaled root geometry
 * from which its content is laid out.
 */
#include "Widgets/SWindow.h"

void SWindow::Construct(const FArguments& InArgs)
{
	Title = InArgs._Title;
	MoveWindowTo(InArgs._ScreenPosition);
	Resize(InArgs._ClientSize);
	ChildSlot.AttachWidget(InArgs._Content.Widget);
}

void SWindow::Resize(const UE::Slate::FDeprecateVector2DParameter& NewClientSize)
{
	// Negative extents become 0, so the rectangle cannot turn inside out: (-5, 20) gives (0, 20).
	Size = FVector2f(FMath::Max(NewClientSize.X, 0.0f), FMath::Max(NewClientSize.Y, 0.0f));
}

FSlateRect SWindow::GetRectInScreen() const
{
	return FSlateRect(ScreenPosition.X, ScreenPosition.Y, ScreenPosition.X + Size.X, ScreenPosition.Y + Size.Y);
}

FGeometry SWindow::GetWindowGeometryInScreen() const
{
	return FGeometry::MakeRoot(Size, FSlateLayoutTransform(1.0f, ScreenPosition));
}
