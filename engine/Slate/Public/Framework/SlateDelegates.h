/*
 * Declares the delegate for click handlers, which answer with an FReply.
 */
#pragma once

#include "CoreMinimal.h"
#include "Input/Reply.h"

DECLARE_DELEGATE_RetVal(FReply, FOnClicked)
