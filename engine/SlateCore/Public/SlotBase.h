#pragma once

#include "CoreMinimal.h"
#include "Widgets/SNullWidget.h"

class SWidget;

// The place of one child in its parent.
class SLATECORE_API FSlotBase
{
public:
	FSlotBase();
	explicit FSlotBase(const TSharedRef<SWidget>& InWidget);
	virtual ~FSlotBase();

	FSlotBase(const FSlotBase&) = delete;
	FSlotBase& operator=(const FSlotBase&) = delete;

	const TSharedRef<SWidget>& GetWidget() const { return Widget; }
	void AttachWidget(const TSharedRef<SWidget>& InWidget) { Widget = InWidget; }
	// Empties the slot and returns what it held, or null when it held nothing.
	const TSharedPtr<SWidget> DetachWidget();

private:
	TSharedRef<SWidget> Widget;
};

template<typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	using FSlotBase::FSlotBase;

	SlotType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return static_cast<SlotType&>(*this);
	}

	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = static_cast<SlotType*>(this);
		return static_cast<SlotType&>(*this);
	}

	// The declarative form of a slot: it is filled in before its panel exists and handed over whole.
	struct FSlotArguments
	{
		explicit FSlotArguments(TUniquePtr<SlotType> InSlot)
			: Slot(MoveTemp(InSlot))
		{
		}
		FSlotArguments(FSlotArguments&&) = default;
		FSlotArguments& operator=(FSlotArguments&&) = default;

		typename SlotType::FSlotArguments& operator[](const TSharedRef<SWidget>& InChildWidget)
		{
			Slot->AttachWidget(InChildWidget);
			return Me();
		}

		typename SlotType::FSlotArguments& Expose(SlotType*& OutVarToInit)
		{
			OutVarToInit = Slot.Get();
			return Me();
		}

		SlotType* GetSlot() const { return Slot.Get(); }
		TUniquePtr<SlotType> StealSlot() { return MoveTemp(Slot); }

	private:
		typename SlotType::FSlotArguments& Me() { return static_cast<typename SlotType::FSlotArguments&>(*this); }

		TUniquePtr<SlotType> Slot;
	};
};
