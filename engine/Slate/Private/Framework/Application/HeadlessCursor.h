#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/ICursor.h"

// A cursor that exists only in memory: the stand-in has no platform pointer to move.
class FHeadlessCursor : public ICursor
{
public:
	virtual FVector2D GetPosition() const override { return Position; }
	virtual void SetPosition(const int32 X, const int32 Y) override { Position = FVector2D(X, Y); }

private:
	FVector2D Position = FVector2D(0.0, 0.0);
};
