/*
 * Gives layout code one indexed view of a widget's children, whether the parent keeps none, one
 * built-in slot or an array of slots. The panel list owns its slots through unique pointers, so a
 * slot keeps its address while the array grows or shifts. An index is only a position: removing an
 * earlier slot moves the later ones down.
 */
#pragma once

#include "CoreMinimal.h"
#include "SlotBase.h"

class SWidget;

// The children of a widget, in layout and paint order.
class SLATECORE_API FChildren
{
public:
	virtual ~FChildren() = default;

	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;
};

class SLATECORE_API FNoChildren : public FChildren
{
public:
	static FNoChildren NoChildrenInstance;

	virtual int32 Num() const override { return 0; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};

// The single child of a compound widget: slot and child list at once.
class SLATECORE_API FCompoundWidgetOneChildSlot : public TSlotBase<FCompoundWidgetOneChildSlot>, public FChildren
{
public:
	virtual int32 Num() const override { return 1; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};

template<typename SlotType>
class TPanelChildren : public FChildren
{
public:
	virtual int32 Num() const override { return Slots.Num(); }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[Index]->GetWidget(); }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[Index]->GetWidget(); }

	// StealSlot moves the slot out and leaves the arguments holding null, so each set of arguments
	// can be added once.
	int32 AddSlot(typename SlotType::FSlotArguments&& SlotArguments) { return Slots.Add(SlotArguments.StealSlot()); }

	// Taken by value because the arguments are move-only: the caller gives up its array.
	void AddSlots(TArray<typename SlotType::FSlotArguments> SlotArguments)
	{
		for (typename SlotType::FSlotArguments& Arguments : SlotArguments)
		{
			AddSlot(MoveTemp(Arguments));
		}
	}

	void RemoveAt(int32 Index) { Slots.RemoveAt(Index); }

	// Removes the slots that hold the widget and returns the index of the first, or INDEX_NONE.
	int32 Remove(const TSharedRef<SWidget>& SlotWidget)
	{
		int32 FirstIndex = INDEX_NONE;
		// Going backwards keeps a removal from shifting entries still to be visited, and makes the
		// last match written the lowest index. With the widget at 1 and 3, slot 3 goes first, then
		// 1, and 1 is returned.
		for (int32 Index = Slots.Num() - 1; Index >= 0; --Index)
		{
			if (Slots[Index]->GetWidget() == SlotWidget)
			{
				Slots.RemoveAt(Index);
				FirstIndex = Index;
			}
		}
		return FirstIndex;
	}

	void Empty() { Slots.Empty(); }

	SlotType& operator[](int32 Index) { return *Slots[Index]; }
	const SlotType& operator[](int32 Index) const { return *Slots[Index]; }

private:
	TArray<TUniquePtr<SlotType>> Slots;
};
