/*
 * Stores four edges and derives size, centre, area and containment from them. All four edges at -1
 * mark a rectangle that was never set, which is what default construction leaves. Nothing reorders
 * the edges, so corners passed the wrong way round stay that way and make IsValid false.
 */
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateVector2.h"

// An axis-aligned rectangle in Slate units; edges count as inside.
class SLATECORE_API FSlateRect
{
public:
	float Left = -1.0f;
	float Top = -1.0f;
	float Right = -1.0f;
	float Bottom = -1.0f;

	FSlateRect() = default;
	FSlateRect(float InLeft, float InTop, float InRight, float InBottom)
		: Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
	{
	}
	FSlateRect(const UE::Slate::FDeprecateVector2DParameter& InStartPos, const UE::Slate::FDeprecateVector2DParameter& InEndPos)
		: Left(InStartPos.X), Top(InStartPos.Y), Right(InEndPos.X), Bottom(InEndPos.Y)
	{
	}

	// Zero width or height is still valid: edges 5, 5, 5, 5 are both valid and empty.
	bool IsValid() const { return !(Left == -1.0f && Right == -1.0f && Bottom == -1.0f && Top == -1.0f) && Right >= Left && Bottom >= Top; }
	bool IsEmpty() const { return GetArea() <= 0.0f; }
	float GetArea() const { return (Right - Left) * (Bottom - Top); }

	UE::Slate::FDeprecateVector2DResult GetSize() const { return FVector2f(Right - Left, Bottom - Top); }
	UE::Slate::FDeprecateVector2DResult GetCenter() const { return FVector2f((Left + Right) * 0.5f, (Top + Bottom) * 0.5f); }
	UE::Slate::FDeprecateVector2DResult GetTopLeft() const { return FVector2f(Left, Top); }
	UE::Slate::FDeprecateVector2DResult GetBottomRight() const { return FVector2f(Right, Bottom); }

	// Two rectangles that share an edge both contain the points on it, so a caller choosing
	// between neighbours needs its own tie-break.
	bool ContainsPoint(const UE::Slate::FDeprecateVector2DParameter& Point) const { return Point.X >= Left && Point.X <= Right && Point.Y >= Top && Point.Y <= Bottom; }

	bool operator==(const FSlateRect& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FSlateRect& Other) const { return !(*this == Other); }
};
