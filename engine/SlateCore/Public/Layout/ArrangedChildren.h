/*
 * Gathers the result of a widget's layout as a list in the order of adding. The filter is fixed at
 * construction and applied only by the two AddWidget calls; changes made through the internal
 * array bypass it. A widget that is filtered out leaves no gap, so an index here need not match
 * the child's index in its parent.
 */
#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Visibility.h"

// The children that a widget laid out, each with its geometry, keeping only those whose visibility
// passes the filter.
class SLATECORE_API FArrangedChildren
{
public:
	using FArrangedWidgetArray = TArray<FArrangedWidget>;

	explicit FArrangedChildren(EVisibility InVisibilityFilter)
		: VisibilityFilter(InVisibilityFilter)
	{
	}

	// Adds the widget if its own visibility passes the filter.
	void AddWidget(const FArrangedWidget& InWidgetGeometry);
	// Tests the given visibility in place of the widget's own, for callers that have already
	// decided; path building passes Visible this way.
	void AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry);

	EVisibility GetFilter() const { return VisibilityFilter; }
	// One shared bit is enough: a filter of binary 101 accepts 100 and refuses 010. A value of 0
	// on either side accepts nothing.
	bool Accepts(EVisibility InVisibility) const { return (InVisibility.Value & VisibilityFilter.Value) != 0; }

	int32 Num() const { return Array.Num(); }
	bool IsValidIndex(int32 Index) const { return Array.IsValidIndex(Index); }
	FArrangedWidget& operator[](int32 Index) { return Array[Index]; }
	const FArrangedWidget& operator[](int32 Index) const { return Array[Index]; }
	// Requires a non-empty list. The reference may dangle after the next AddWidget, which can
	// reallocate the array.
	FArrangedWidget& Last() { return Array.Last(); }
	const FArrangedWidget& Last() const { return Array.Last(); }
	// Later entries move down by Count, so indices and references to them held from before no
	// longer match.
	void Remove(int32 Index, int32 Count = 1) { Array.RemoveAt(Index, Count); }
	void Empty() { Array.Empty(); }

	FArrangedWidgetArray& GetInternalArray() { return Array; }
	const FArrangedWidgetArray& GetInternalArray() const { return Array; }

	auto begin() { return Array.begin(); }
	auto end() { return Array.end(); }
	auto begin() const { return Array.begin(); }
	auto end() const { return Array.end(); }

private:
	FArrangedWidgetArray Array;
	EVisibility VisibilityFilter;
};
