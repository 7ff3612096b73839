#include "UI/QV_ActionRouter.h"

UQV_ActionRouter::UQV_ActionRouter()
{
}
