#pragma once

#include "CoreMinimal.h"

// A pointer on the screen. Positions are whole screen pixels, as platform cursors keep them.
class ICursor
{
public:
	virtual ~ICursor() = default;

	virtual FVector2D GetPosition() const = 0;
	virtual void SetPosition(const int32 X, const int32 Y) = 0;
};
