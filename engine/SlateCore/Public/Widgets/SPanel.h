#pragma once

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SWidget.h"

// The base of widgets that lay out any number of children in slots.
class SLATECORE_API SPanel : public SWidget
{
};
