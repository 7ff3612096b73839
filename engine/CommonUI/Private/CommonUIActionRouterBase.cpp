#include "Input/CommonUIActionRouterBase.h"

UCommonUIActionRouterBase::UCommonUIActionRouterBase()
{
}
