/*
 * Stores a label's text, moving the by-value argument into place.
 */
#include "Components/TextBlock.h"

UTextBlock::UTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTextBlock::SetText(FText InText)
{
	Text = MoveTemp(InText);
}
