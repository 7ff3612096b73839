#include "CommonActivatableWidget.h"

UCommonActivatableWidget::UCommonActivatableWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
