/*
 * Keeps a text block's style as a class and looks up its default object on request, giving null
 * when no class is set.
 */
#include "CommonTextBlock.h"

UCommonTextStyle::UCommonTextStyle()
{
}

UCommonTextBlock::UCommonTextBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCommonTextBlock::SetStyle(TSubclassOf<UCommonTextStyle> InStyle)
{
	Style = InStyle;
}

const UCommonTextStyle* UCommonTextBlock::GetStyleCDO() const
{
	UClass* StyleClass = Style.Get();
	return StyleClass ? Cast<UCommonTextStyle>(StyleClass->GetDefaultObject()) : nullptr;
}
