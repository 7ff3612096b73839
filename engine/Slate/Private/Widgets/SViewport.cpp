/*
 * Wraps a single child widget; null content is replaced by the null widget.
 */
#include "Widgets/SViewport.h"

void SViewport::Construct(const FArguments& InArgs)
{
	ChildSlot.AttachWidget(InArgs._Content.Widget);
}

void SViewport::SetContent(TSharedPtr<SWidget> InContent)
{
	ChildSlot.AttachWidget(InContent.IsValid() ? InContent.ToSharedRef() : SNullWidget::NullWidget);
}
