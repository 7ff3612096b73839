/*
 * Passes construction on to UUserWidget and adds no behaviour.
 */
#include "UI/QV_UserWidget.h"

UQV_UserWidget::UQV_UserWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
